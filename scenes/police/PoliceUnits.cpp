// The police units: looks, bodies and designer values.
#include "scenes/police/PoliceUnits.h"

#include <memory>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "police/PoliceCarAI.h"
#include "police/PoliceCarHealth.h"
#include "police/PoliceVehicle.h"
#include "police/RotorSpinner.h"
#include "enemies/hunters/EnemyHelicopterAI.h"
#include "enemies/hunters/EnemyTankAI.h"
#include "platform/physics/Layers.h"
#include "population/AggressiveHitDetector.h"
#include "population/EnemyAI.h"
#include "enemies/EnemyHealth.h"
#include "scenes/CityBuilders.h"
#include "scenes/characters/CharacterBodies.h"
#include "scenes/forms/FormPieces.h"
#include "scenes/enemies/HunterPieces.h"
#include "session/SceneRefs.h"

using formscene::Shape;

namespace {
constexpr Color kPoliceBlue{0.1f, 0.16f, 0.42f}, kPoliceWhite{0.92f, 0.93f, 0.95f}, kTyre{0.08f, 0.08f, 0.09f};
constexpr Color kSirenRed{1, 0.1f, 0.1f}, kSirenBlue{0.15f, 0.35f, 1}, kGlass{0.25f, 0.35f, 0.45f};
constexpr Color kNavy{0.07f, 0.09f, 0.22f};
constexpr Color kSmoke{0.55f, 0.55f, 0.55f}, kDarkSmoke{0.15f, 0.15f, 0.15f}, kFire{1, 0.45f, 0.1f};
constexpr float kRangeRadius = 6;  // the player this near makes a car stop and let its officers out
constexpr int kOfficerLifeValue = 50;  // wanted points for an officer shot down
constexpr int kOfficerShotDamage = 1;  // a crew of four plinks; the tanks and robots hit harder
constexpr int kRobotHealth = 220, kRobotShotDamage = 4;
constexpr Color kTankGrey{0.42f, 0.47f, 0.55f};
constexpr float kHelicopterHeight = 23;  // over the mesh: the top level's units come in at 25.79
constexpr float kHelicopterScale = 1.4f;
// Measured aslant, not along the street: with the sensing sphere centred 1 above a root that is
// held 23 over the mesh, a player on the mesh is reached to about sqrt(42² - 24²) = 34 along the
// ground.
constexpr float kHelicopterRange = 42;   // it stops and fires with the player this near, below it
constexpr float kTankRange = 18;
constexpr int kTankShotDamage = 3, kTankMissileDamage = 6, kHelicopterMissileDamage = 5;
constexpr float kMissileSpeed = 30;

// Built once, on the first call, by the static's initialiser, and shared by every later caller: a
// change to the returned controller reaches each car that uses it.
std::shared_ptr<AnimatorController> PoliceCarController() {
    static std::shared_ptr<AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "PoliceCar";
        c->AddParameter("DoorOpen", AnimatorControllerParameterType::Trigger);
        c->AddParameter("TransformToRobot", AnimatorControllerParameterType::Trigger);
        c->AddState("Drive", 1, true);
        c->AddState("DoorOpen", 0.4f);
        c->AddState("Parked", 1, true);
        c->AddState("TransformToRobot", 0.5f);
        // Both triggers act only from Drive, and neither Parked nor TransformToRobot has a
        // transition out, so this graph never brings a car back to Drive by itself. A car
        // therefore either opens its doors or transforms, not one after the other.
        c->AddTransition("Drive", "DoorOpen").If("DoorOpen");
        c->AddTransition("DoorOpen", "Parked").ExitTime(1);
        c->AddTransition("Drive", "TransformToRobot").If("TransformToRobot");
        return c;
    }();
    return controller;
}

// A new material on each call, even for the same name, so the paint of one unit can change without
// recolouring the others.
std::shared_ptr<Material> Paint(const std::string& name, Color color) {
    auto m = std::make_shared<Material>("Standard", name);
    m->SetColor(color);
    return m;
}

// The tag is copied at this moment and is not kept in step, so the parent must be tagged before
// its children are made. The layer is not copied; a child that needs one must be given it.
GameObject& Child(const std::string& name, GameObject& parent, Vector3 localPosition) {
    GameObject& o = GameObject::Create(name, &parent.transform);
    o.transform.SetLocalPosition(localPosition);
    o.tag = parent.tag;
    return o;
}

// The damage smoke, the wreck's fire and the parts a wreck hides.
void AddWreckParts(GameObject& unit, PoliceCarHealth& health, Vector3 top, float range = kRangeRadius) {
    // All three effects sit at the same point, `top`, given in the unit's own space and not in
    // that of its Model, so the helicopter's model scale does not move it.
    health.LightSmoke = &ParticleBurst("LightSmoke", unit.transform, top, kSmoke);
    health.HeavySmoke = &ParticleBurst("HeavySmoke", unit.transform, top, kDarkSmoke);
    health.DeathExplosion = &ParticleBurst("DeathExplosion", unit.transform, top, kFire);
    health.DeathMaterial = Paint("PoliceWreck", Color(0.12f, 0.11f, 0.1f));
    health.EnemyRangeSphere = &hunters::SensingSphere(unit, range, {0, 1, 0});
}

// The painted hull under `model` whose material the wreck changes.
void PaintBody(GameObject& model, PoliceCarHealth& health, PrimitiveShape shape, Vector3 at, Vector3 size,
               const char* material, Color color) {
    // The size is this object's own scale, so anything hung under Body would be stretched with it;
    // the other pieces go under `model` instead.
    GameObject& body = Child("Body", model, at);
    body.transform.SetLocalScale(size);
    auto& paint = body.AddComponent<MeshRenderer>();
    paint.shape = shape;
    paint.SetSharedMaterial(Paint(material, color));
    health.BodyMesh = &paint;
}

// Positions are in the car's own space, with the front towards +z and the ground at y = 0. The
// boxes are stacked to touch: the body fills 0.35 to 1.15 in height, the cabin 1.15 to 1.75 and
// the sirens 1.75 to 1.91, so changing one height means moving those above it.
void CarLook(GameObject& car, PoliceCarHealth& health, bool transformer) {
    GameObject& model = Child("Model", car, Vec3::zero);
    PaintBody(model, health, PrimitiveShape::Box, {0, 0.75f, 0}, {2.0f, 0.8f, 4.4f}, "PoliceBody",
              transformer ? kNavy : kPoliceBlue);
    Shape("Cabin", model.transform, PrimitiveShape::Box, {0, 1.45f, -0.2f}, {1.8f, 0.6f, 2.2f}, kPoliceWhite);
    Shape("Windscreen", model.transform, PrimitiveShape::Box, {0, 1.45f, 0.92f}, {1.7f, 0.5f, 0.05f}, kGlass);
    Shape("SirenRed", model.transform, PrimitiveShape::Box, {-0.35f, 1.83f, -0.2f}, {0.6f, 0.16f, 0.3f}, kSirenRed);
    Shape("SirenBlue", model.transform, PrimitiveShape::Box, {0.35f, 1.83f, -0.2f}, {0.6f, 0.16f, 0.3f}, kSirenBlue);
    Shape("Stripe", model.transform, PrimitiveShape::Box, {0, 0.8f, 0}, {2.02f, 0.18f, 3.0f}, kPoliceWhite);

    GameObject& wheels = Child("Wheels", model, Vec3::zero);
    for (int i = 0; i < 4; ++i) {
        // The parity of `i` picks the side and its half picks the axle: 0 is front left, 1 front
        // right, 2 rear left, 3 rear right. The centre is 0.38 up, half the 0.76 diameter, so the
        // tyres just touch the ground.
        const Vector3 at{i % 2 ? 1.0f : -1.0f, 0.38f, i < 2 ? 1.4f : -1.4f};
        GameObject& wheel = Shape("Wheel" + std::to_string(i + 1), wheels.transform, PrimitiveShape::Cylinder, at,
                                  {0.76f, 0.14f, 0.76f}, kTyre);
        // A cylinder stands along its y axis, which is the thin one here; a quarter turn about z
        // lays that axis across the car, as an axle.
        wheel.transform.SetLocalEulerAngles({0, 0, 90});
    }
    health.Wheels = &wheels;
    GameObject& doors = Child("Doors", model, Vec3::zero);
    for (float side : {-1.0f, 1.0f})
        Shape(side < 0 ? "LeftDoor" : "RightDoor", doors.transform, PrimitiveShape::Box, {side * 1.01f, 0.95f, 0.2f},
              {0.04f, 0.7f, 1.3f}, kPoliceWhite);
    health.Doors = &doors;
}

// A pooled unit's root: its tag, layer, body and hull box.
GameObject& UnitRoot(const std::string& name, int layer, float mass, Vector3 hullSize, Vector3 hullCenter) {
    GameObject& unit = GameObject::Create(name);
    unit.tag = "Police";
    unit.layer = layer;
    auto& body = unit.AddComponent<Rigidbody>();
    body.mass = mass;
    body.isKinematic = true;  // the agent moves it until it parks or is wrecked
    auto& hull = unit.AddComponent<BoxCollider>();
    hull.size = hullSize;
    hull.center = hullCenter;
    return unit;
}

// Filled by position, so the order of the fields must not change: {13, 18, 270, 1.3f, 1.8f, 3}
// means speed 13, acceleration 18, turning 270, radius 1.3, height 1.8 and stopping 3 short. Only
// the helicopter gives the seventh value; the ground units leave baseOffset at 0.
struct Drive {
    float speed, acceleration, angularSpeed, radius, height, stoppingDistance, baseOffset = 0;
};
NavMeshAgent& AddDriver(GameObject& unit, const Drive& d) {
    auto& agent = unit.AddComponent<NavMeshAgent>();
    agent.speed = d.speed;
    agent.acceleration = d.acceleration;
    agent.angularSpeed = d.angularSpeed;
    agent.radius = d.radius;
    agent.height = d.height;
    agent.stoppingDistance = d.stoppingDistance;
    agent.baseOffset = d.baseOffset;
    return agent;
}

// The police vehicle's mark and its health, `life` wanted points when wrecked, back to pool `pool`.
PoliceCarHealth& UnitHealth(GameObject& unit, int health, int life, int pool) {
    unit.AddComponent<PoliceVehicle>();
    auto& h = unit.AddComponent<PoliceCarHealth>();
    h.Health = health;
    h.LifeValue = life;
    h.PoolNumber = pool;
    return h;
}
}  // namespace

// The crew is turned into flags. One leaves both DualPolice and TransformerPolice false, Two sets
// only the first, and Transformer only the second, along with the navy paint, the extra AI
// component and the larger scale.
GameObject& PatrolCar(const std::string& name, int pool, PatrolCrew crew) {
    const bool transformer = crew == PatrolCrew::Transformer;
    GameObject& car = UnitRoot(name, Layers::Default, 1200, {2.0f, 1.6f, 4.4f}, {0, 0.8f, 0});
    auto& body = *car.GetComponent<Rigidbody>();
    body.angularDrag = 1;
    // These matter once the body is no longer kinematic: the car can still be spun about its
    // upright axis but cannot tip onto its side or nose.
    body.constraints = RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ;
    AddDriver(car, {13, 18, 270, 1.3f, 1.8f, 3});
    auto& siren = car.AddComponent<AudioSource>();
    siren.loop = true;
    car.AddComponent<Animator>().runtimeAnimatorController = PoliceCarController();
    if (transformer) {
        car.AddComponent<PoliceTransformerAI>();
        // On the root, so all that hangs under the car grows as well: the 4.4 body becomes 5.06
        // long, and the officer's spot moves from 2.0 to 2.3 out.
        car.transform.SetLocalScale(Vector3(1.15f));
    }

    PoliceCarHealth& health = UnitHealth(car, 90, 150, pool);
    health.PoliceCar = !transformer;
    health.TransformerCar = transformer;
    CarLook(car, health, transformer);
    AddWreckParts(car, health, {0, 1.9f, 1.2f});

    auto& ai = car.AddComponent<PoliceCarAI>();
    ai.PoliceMan = PoliceOfficer(transformer);
    // The hull reaches 1.0 to each side, so an officer at 2.0 appears clear of it, level with the
    // door, which covers -0.45 to 0.85 along the car.
    ai.PoliceManSpot = &Child("PoliceManSpot", car, {-2.0f, 0, 0.4f});
    ai.PoliceManSpotB = &Child("PoliceManSpotB", car, {2.0f, 0, 0.4f});
    ai.DualPolice = crew == PatrolCrew::Two;
    ai.TransformerPolice = transformer;
    car.SetActive(false);
    return car;
}

GameObject& PoliceHelicopter(const std::string& name, int pool) {
    // The root itself stays at scale 1 and only Model is enlarged, so the hull box must be
    // multiplied by hand to fit: 6.0 long becomes 8.4, with the centre moved back from 0.8 to
    // 1.12. The gun's position below needs the same factor.
    GameObject& heli = UnitRoot(name, Layers::Enemy, 2000, Vector3(2.4f, 2.2f, 6.0f) * kHelicopterScale,
                                Vector3(0, 1.1f, -0.8f) * kHelicopterScale);
    auto& body = *heli.GetComponent<Rigidbody>();
    // With gravity off and x and z frozen, a body released from kinematic can travel only up or
    // down, and only when something pushes it.
    body.useGravity = false;
    body.angularDrag = 2;
    body.constraints = RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezePositionX;
    // It follows the streets' mesh, high above them.
    AddDriver(heli, {11, 8, 120, 1.5f, 2.5f, 6, kHelicopterHeight});
    PoliceCarHealth& health = UnitHealth(heli, 300, 300, pool);
    health.Helicopter = true;

    GameObject& model = Child("Model", heli, Vec3::zero);
    model.transform.SetLocalScale(Vector3(kHelicopterScale));  // big enough to tell apart high over the streets
    PaintBody(model, health, PrimitiveShape::Sphere, {0, 1.1f, 0}, {2.2f, 2.0f, 3.2f}, "PoliceHelicopterBody",
              kPoliceBlue);
    Shape("Tail", model.transform, PrimitiveShape::Box, {0, 1.3f, -3.2f}, {0.35f, 0.35f, 3.6f}, kPoliceWhite);
    Shape("Fin", model.transform, PrimitiveShape::Box, {0, 1.8f, -4.9f}, {0.08f, 1.0f, 0.6f}, kPoliceBlue);
    Shape("Skids", model.transform, PrimitiveShape::Box, {0, 0.05f, 0}, {1.8f, 0.08f, 2.8f}, kTyre);
    // Both blades are centred on this object, so spinning it alone turns them about the hub. They
    // cross at right angles, 8.0 long before the model's scale and 11.2 after.
    GameObject& rotor = Child("Rotor", model, {0, 2.25f, 0});
    Shape("BladeA", rotor.transform, PrimitiveShape::Box, Vec3::zero, {8.0f, 0.05f, 0.3f}, kTyre);
    Shape("BladeB", rotor.transform, PrimitiveShape::Box, Vec3::zero, {0.3f, 0.05f, 8.0f}, kTyre);
    health.HeliCopterRotator = &rotor.AddComponent<RotorSpinner>();
    Shape("Searchlight", model.transform, PrimitiveShape::Sphere, {0, 0.3f, 1.4f}, {0.35f, 0.35f, 0.35f},
          Color(1, 1, 0.8f));
    Shape("MissilePod", model.transform, PrimitiveShape::Box, {0, 0.9f, 1.8f}, {0.5f, 0.3f, 0.9f}, kTyre);
    AddWreckParts(heli, health, {0, 2.3f, -1.0f}, kHelicopterRange);

    auto& hunter = heli.AddComponent<EnemyHelicopterAI>();
    hunter.PoliceEnemy = true;
    // Above its axis: looking at the player's feet, the missile meets the body.
    hunters::ArmGun(hunter, heli.transform, Vector3(0, 0.9f, 2.6f) * kHelicopterScale, kSirenRed, 0);
    // The gun was armed just above with 0 in the place where the tank passes its shot damage, so
    // the harm is left to this missile and its 5.
    hunter.Missile = hunters::Missile("PoliceHelicopterMissile", kHelicopterMissileDamage, kMissileSpeed, kPoliceWhite);
    heli.SetActive(false);
    return heli;
}

GameObject& PoliceTank(const std::string& name, int pool) {
    GameObject& tank = UnitRoot(name, Layers::Enemy, 8000, {3.2f, 1.6f, 5.6f}, {0, 0.8f, 0});
    auto& body = *tank.GetComponent<Rigidbody>();
    body.angularDrag = 2;
    body.constraints = RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ;
    AddDriver(tank, {7, 6, 90, 1.8f, 2.4f, 6});
    PoliceCarHealth& health = UnitHealth(tank, 400, 250, pool);
    health.TankCar = true;

    GameObject& model = Child("Model", tank, Vec3::zero);
    PaintBody(model, health, PrimitiveShape::Box, {0, 0.85f, 0}, {3.0f, 0.9f, 5.4f}, "PoliceTankBody", kTankGrey);
    Shape("Turret", model.transform, PrimitiveShape::Box, {0, 1.65f, -0.3f}, {2.2f, 0.8f, 2.6f}, kPoliceBlue);
    Shape("TurretBand", model.transform, PrimitiveShape::Box, {0, 1.65f, -0.3f}, {2.24f, 0.2f, 2.64f}, kPoliceWhite);
    Shape("Barrel", model.transform, PrimitiveShape::Cylinder, {0, 1.2f, 2.2f}, {0.28f, 1.5f, 0.28f}, kTyre)
        .transform.SetLocalEulerAngles({90, 0, 0});
    // The body's side is at 1.5; a strip 0.04 thick centred on 1.51 runs from 1.49 to 1.53, partly
    // sunk and partly showing. From 0.875 up it also clears the tracks, which end at 0.8.
    Shape("StripeL", model.transform, PrimitiveShape::Box, {-1.51f, 1.0f, 0}, {0.04f, 0.25f, 4.0f}, kPoliceWhite);
    Shape("StripeR", model.transform, PrimitiveShape::Box, {1.51f, 1.0f, 0}, {0.04f, 0.25f, 4.0f}, kPoliceWhite);
    Shape("Siren", model.transform, PrimitiveShape::Box, {0, 2.05f, -0.3f}, {0.8f, 0.2f, 0.3f}, kSirenBlue);
    GameObject& tracks = Child("Wheels", model, Vec3::zero);
    for (float side : {-1.0f, 1.0f})
        Shape(side < 0 ? "TrackL" : "TrackR", tracks.transform, PrimitiveShape::Box, {side * 1.55f, 0.4f, 0},
              {0.6f, 0.8f, 5.6f}, kTyre);
    health.Wheels = &tracks;
    health.Doors = &Child("Doors", model, Vec3::zero);  // a tank has hatches, not doors
    AddWreckParts(tank, health, {0, 2.2f, 0}, kTankRange);

    // The muzzle is put 3.8 forward, while the hull box ends at 5.6 / 2 = 2.8, so a shot starts a
    // full metre outside the tank's own collider.
    auto& hunter = tank.AddComponent<EnemyTankAI>();
    hunter.PoliceEnemy = true;
    // The shot leaves level from the barrel's mouth, at the height of a standing robot's chest.
    hunters::ArmGun(hunter, tank.transform, {0, 1.2f, 3.8f}, kSirenBlue, kTankShotDamage);
    hunter.WeaponSwitchAfterShotsHit = 2;
    hunter.Missile = hunters::Missile("PoliceTankMissile", kTankMissileDamage, kMissileSpeed, kPoliceWhite);
    tank.SetActive(false);
    return tank;
}

// `robot` is captured by value because the function runs after this call has returned, when a
// reference to the parameter would be dangling.
Template PoliceOfficer(bool robot) {
    return {robot ? "PoliceRobot" : "PoliceOfficer", [robot]() -> GameObject& {
                // The city's gunman in a police body, out for the player at once.
                GameObject& officer = hunters::FightingGunman(robot ? "PoliceRobot" : "PoliceOfficer", nullptr,
                                                              robot ? BodyKind::Robot : BodyKind::Officer, 0);
                // The gunman must come with an EnemyAI, an EnemyHealth and an Animator, as all
                // three are used directly; only the agent may be absent.
                auto* gunman = officer.GetComponent<EnemyAI>();
                gunman->PoliceEnemy = true;
                gunman->ShootDamage = kOfficerShotDamage;
                // A robot wakes when its car has turned into it; a patrol officer is awake as it gets out.
                gunman->SetEnabled(!robot);
                // Agent and behaviour are switched together: an agent left running could move a
                // robot that is not awake yet.
                if (auto* agent = officer.GetComponent<NavMeshAgent>()) agent->SetEnabled(!robot);
                auto* health = officer.GetComponent<EnemyHealth>();
                health->PoolableEnemy = false;  // made for one arrival: removed after its death
                health->LifeValue = kOfficerLifeValue;
                auto* animator = officer.GetComponent<Animator>();
                animator->applyRootMotion = true;  // until the car's AIEnable hands it to its behaviour
                animator->SetEnabled(false);
                if (robot) officer.transform.SetLocalScale(Vector3(1.2f));
                return officer;
            }};
}

// Starts from the same gunman as the transformer's robot, but with its own health and damage and
// kept for reuse. It is put to sleep as a whole object, whereas PoliceOfficer switches off single
// components and leaves the figure active.
GameObject& PoliceRobotUnit(const std::string& name) {
    GameObject& robot = hunters::FightingGunman(name, nullptr, BodyKind::Robot, 1);
    robot.transform.SetLocalScale(Vector3(1.2f));
    robot.GetComponent<EnemyAI>()->PoliceEnemy = true;
    robot.GetComponent<EnemyAI>()->ShootDamage = kRobotShotDamage;
    auto* health = robot.GetComponent<EnemyHealth>();
    health->Health = kRobotHealth;
    health->LifeValue = kOfficerLifeValue;
    health->DeathPoints = 100;
    health->PoliceEnemy = true;       // back into the top level's pool after its death
    health->PoliceRobotEnemy = true;  // frees its dispatch slot
    robot.SetActive(false);
    return robot;
}

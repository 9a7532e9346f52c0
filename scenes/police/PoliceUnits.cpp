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
#include "population/EnemyAI.h"
#include "enemies/EnemyHealth.h"
#include "scenes/CityBuilders.h"
#include "scenes/characters/CharacterBodies.h"
#include "scenes/forms/FormPieces.h"
#include "scenes/population/MobPieces.h"
#include "session/SceneRefs.h"

using formscene::Shape;

namespace {
constexpr Color kPoliceBlue{0.1f, 0.16f, 0.42f}, kPoliceWhite{0.92f, 0.93f, 0.95f}, kTyre{0.08f, 0.08f, 0.09f};
constexpr Color kSirenRed{1, 0.1f, 0.1f}, kSirenBlue{0.15f, 0.35f, 1}, kGlass{0.25f, 0.35f, 0.45f};
constexpr Color kNavy{0.07f, 0.09f, 0.22f};
constexpr Color kSmoke{0.55f, 0.55f, 0.55f}, kDarkSmoke{0.15f, 0.15f, 0.15f}, kFire{1, 0.45f, 0.1f};
constexpr float kRangeRadius = 6;  // the player this near makes a car stop and let its officers out
constexpr int kOfficerLifeValue = 50;  // wanted points for an officer shot down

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
        c->AddTransition("Drive", "DoorOpen").If("DoorOpen");
        c->AddTransition("DoorOpen", "Parked").ExitTime(1);
        c->AddTransition("Drive", "TransformToRobot").If("TransformToRobot");
        return c;
    }();
    return controller;
}

std::shared_ptr<Material> Paint(const std::string& name, Color color) {
    auto m = std::make_shared<Material>("Standard", name);
    m->SetColor(color);
    return m;
}

GameObject& Child(const std::string& name, GameObject& parent, Vector3 localPosition) {
    GameObject& o = GameObject::Create(name, &parent.transform);
    o.transform.SetLocalPosition(localPosition);
    o.tag = parent.tag;
    return o;
}

// The damage smoke, the wreck's fire and the parts a wreck hides.
void AddWreckParts(GameObject& unit, PoliceCarHealth& health, Vector3 top) {
    health.LightSmoke = &ParticleBurst("LightSmoke", unit.transform, top, kSmoke);
    health.HeavySmoke = &ParticleBurst("HeavySmoke", unit.transform, top, kDarkSmoke);
    health.DeathExplosion = &ParticleBurst("DeathExplosion", unit.transform, top, kFire);
    health.DeathMaterial = Paint("PoliceWreck", Color(0.12f, 0.11f, 0.1f));
    GameObject& range = Child("EnemyRangeSphere", unit, {0, 1, 0});
    auto& sphere = range.AddComponent<SphereCollider>();
    sphere.isTrigger = true;
    sphere.radius = kRangeRadius;
    health.EnemyRangeSphere = &range;
}

void CarLook(GameObject& car, PoliceCarHealth& health, bool transformer) {
    GameObject& model = Child("Model", car, Vec3::zero);
    GameObject& body = Child("Body", model, {0, 0.75f, 0});
    body.transform.SetLocalScale({2.0f, 0.8f, 4.4f});
    auto& paint = body.AddComponent<MeshRenderer>();
    paint.shape = PrimitiveShape::Box;
    paint.SetSharedMaterial(Paint("PoliceBody", transformer ? kNavy : kPoliceBlue));
    health.BodyMesh = &paint;
    Shape("Cabin", model.transform, PrimitiveShape::Box, {0, 1.45f, -0.2f}, {1.8f, 0.6f, 2.2f}, kPoliceWhite);
    Shape("Windscreen", model.transform, PrimitiveShape::Box, {0, 1.45f, 0.92f}, {1.7f, 0.5f, 0.05f}, kGlass);
    Shape("SirenRed", model.transform, PrimitiveShape::Box, {-0.35f, 1.83f, -0.2f}, {0.6f, 0.16f, 0.3f}, kSirenRed);
    Shape("SirenBlue", model.transform, PrimitiveShape::Box, {0.35f, 1.83f, -0.2f}, {0.6f, 0.16f, 0.3f}, kSirenBlue);
    Shape("Stripe", model.transform, PrimitiveShape::Box, {0, 0.8f, 0}, {2.02f, 0.18f, 3.0f}, kPoliceWhite);

    GameObject& wheels = Child("Wheels", model, Vec3::zero);
    for (int i = 0; i < 4; ++i) {
        const Vector3 at{i % 2 ? 1.0f : -1.0f, 0.38f, i < 2 ? 1.4f : -1.4f};
        GameObject& wheel = Shape("Wheel" + std::to_string(i + 1), wheels.transform, PrimitiveShape::Cylinder, at,
                                  {0.76f, 0.14f, 0.76f}, kTyre);
        wheel.transform.SetLocalEulerAngles({0, 0, 90});
    }
    health.Wheels = &wheels;
    GameObject& doors = Child("Doors", model, Vec3::zero);
    for (float side : {-1.0f, 1.0f})
        Shape(side < 0 ? "LeftDoor" : "RightDoor", doors.transform, PrimitiveShape::Box, {side * 1.01f, 0.95f, 0.2f},
              {0.04f, 0.7f, 1.3f}, kPoliceWhite);
    health.Doors = &doors;
}

}  // namespace

GameObject& PatrolCar(const std::string& name, int pool, PatrolCrew crew) {
    const bool transformer = crew == PatrolCrew::Transformer;
    GameObject& car = GameObject::Create(name);
    car.tag = "Police";
    auto& body = car.AddComponent<Rigidbody>();
    body.mass = 1200;
    body.isKinematic = true;  // the agent drives it until it parks or is wrecked
    body.angularDrag = 1;
    body.constraints = RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ;
    auto& hull = car.AddComponent<BoxCollider>();
    hull.size = {2.0f, 1.6f, 4.4f};
    hull.center = {0, 0.8f, 0};
    auto& agent = car.AddComponent<NavMeshAgent>();
    agent.speed = 13;
    agent.acceleration = 18;
    agent.angularSpeed = 270;
    agent.radius = 1.3f;
    agent.height = 1.8f;
    agent.stoppingDistance = 3;
    auto& siren = car.AddComponent<AudioSource>();
    siren.loop = true;
    car.AddComponent<Animator>().runtimeAnimatorController = PoliceCarController();
    car.AddComponent<PoliceVehicle>();
    if (transformer) {
        car.AddComponent<PoliceTransformerAI>();
        car.transform.SetLocalScale(Vector3(1.15f));
    }

    auto& health = car.AddComponent<PoliceCarHealth>();
    health.Health = 90;
    health.LifeValue = 150;
    health.PoliceCar = !transformer;
    health.TransformerCar = transformer;
    health.PoolNumber = pool;
    CarLook(car, health, transformer);
    AddWreckParts(car, health, {0, 1.9f, 1.2f});

    auto& ai = car.AddComponent<PoliceCarAI>();
    ai.PoliceMan = PoliceOfficer(transformer);
    ai.PoliceManSpot = &Child("PoliceManSpot", car, {-2.0f, 0, 0.4f});
    ai.PoliceManSpotB = &Child("PoliceManSpotB", car, {2.0f, 0, 0.4f});
    ai.DualPolice = crew == PatrolCrew::Two;
    ai.TransformerPolice = transformer;
    car.SetActive(false);
    return car;
}

GameObject& PoliceHelicopter(const std::string& name, int pool) {
    GameObject& heli = GameObject::Create(name);
    heli.tag = "Police";
    auto& body = heli.AddComponent<Rigidbody>();
    body.mass = 2000;
    body.useGravity = false;
    body.angularDrag = 2;
    body.constraints = RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezePositionX;
    auto& hull = heli.AddComponent<BoxCollider>();
    hull.size = {2.4f, 2.2f, 6.0f};
    hull.center = {0, 1.1f, -0.8f};
    heli.AddComponent<PoliceVehicle>();
    auto& health = heli.AddComponent<PoliceCarHealth>();
    health.Health = 300;
    health.LifeValue = 300;
    health.Helicopter = true;
    health.PoolNumber = pool;

    GameObject& model = Child("Model", heli, Vec3::zero);
    GameObject& cabin = Child("Body", model, {0, 1.1f, 0});
    cabin.transform.SetLocalScale({2.2f, 2.0f, 3.2f});
    auto& paint = cabin.AddComponent<MeshRenderer>();
    paint.shape = PrimitiveShape::Sphere;
    paint.SetSharedMaterial(Paint("PoliceHelicopterBody", kPoliceBlue));
    health.BodyMesh = &paint;
    Shape("Tail", model.transform, PrimitiveShape::Box, {0, 1.3f, -3.2f}, {0.35f, 0.35f, 3.6f}, kPoliceWhite);
    Shape("Fin", model.transform, PrimitiveShape::Box, {0, 1.8f, -4.9f}, {0.08f, 1.0f, 0.6f}, kPoliceBlue);
    Shape("Skids", model.transform, PrimitiveShape::Box, {0, 0.05f, 0}, {1.8f, 0.08f, 2.8f}, kTyre);
    Shape("Rotor", model.transform, PrimitiveShape::Box, {0, 2.25f, 0}, {8.0f, 0.05f, 0.3f}, kTyre);
    Shape("Searchlight", model.transform, PrimitiveShape::Sphere, {0, 0.3f, 1.4f}, {0.35f, 0.35f, 0.35f},
          Color(1, 1, 0.8f));
    AddWreckParts(heli, health, {0, 2.3f, -1.0f});
    heli.SetActive(false);
    return heli;
}

Template PoliceOfficer(bool robot) {
    return {robot ? "PoliceRobot" : "PoliceOfficer", [robot]() -> GameObject& {
                // The city's gunman in a police body, out for the player at once.
                GameObject& officer = mobs::MakeGunman(robot ? "PoliceRobot" : "PoliceOfficer", nullptr,
                                                       robot ? BodyKind::Robot : BodyKind::Officer, 0);
                auto* gunman = officer.GetComponent<EnemyAI>();
                gunman->MobEnemy = false;
                gunman->PatrolMode = false;
                gunman->PoliceEnemy = true;
                // A robot wakes when its car has turned into it; a patrol officer is awake as it gets out.
                gunman->SetEnabled(!robot);
                if (auto* agent = officer.GetComponent<NavMeshAgent>()) agent->SetEnabled(!robot);
                mobs::Rouse(officer);  // it came for the player
                auto* health = officer.GetComponent<EnemyHealth>();
                health->MobsterEnemy = false;
                health->PoolableEnemy = false;  // made for one arrival: removed after its death
                health->LifeValue = kOfficerLifeValue;
                auto* animator = officer.GetComponent<Animator>();
                animator->applyRootMotion = true;  // until the car's AIEnable hands it to its behaviour
                animator->SetEnabled(false);
                if (robot) officer.transform.SetLocalScale(Vector3(1.2f));
                return officer;
            }};
}

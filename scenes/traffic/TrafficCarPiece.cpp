// The traffic car: its looks, its body and sensor, its walker and designer
// values. A city car stands at a uniform scale of 0.75 (its reset puts it
// back there), so its parts are laid out in metres divided by that scale; a
// police car in the traffic stands at 1.
#include <memory>

#include "common/Resetter.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "population/CharacterNavigationController.h"
#include "population/TrafficCarHealth.h"
#include "population/WayPointNavigator.h"
#include "scenes/combat/SpecialParts.h"
#include "scenes/forms/FormPieces.h"
#include "scenes/police/PoliceUnits.h"
#include "scenes/traffic/TrafficScene.h"
#include "traffic/CarArtificialIntelligence.h"
#include "traffic/TrafficCarBehavior.h"
#include "traffic/TrafficCarWheelRotator.h"

using formscene::Shape;

namespace {
constexpr float kCityCarScale = 0.75f;
constexpr float kMass = 1200;
constexpr int kHealth = 60, kLifeValue = 40;
constexpr int kPoliceHealth = 90, kPoliceLifeValue = 80;
// The sensor: the player nearer than this to it holds the car; its volume
// behind the car holds back a follower whose front comes within kQueueGap.
constexpr float kStoppingDistance = 4.5f;
constexpr float kSensorAhead = 1.0f;
// The length of the queue volume behind the car, in metres. Sensor places the volume from this,
// kSensorAhead and kHalfLength together, so changing one moves or resizes the zone.
constexpr float kQueueGap = 5.0f;
constexpr float kHalfLength = 2.1f;

constexpr Color kTyre{0.07f, 0.07f, 0.08f}, kHub{0.7f, 0.7f, 0.72f}, kGlass{0.35f, 0.48f, 0.58f};
constexpr Color kBrake{1, 0.05f, 0.05f}, kHeadlight{1, 0.97f, 0.8f};
constexpr Color kPoliceBlue{0.1f, 0.16f, 0.42f}, kPoliceWhite{0.92f, 0.93f, 0.95f};
constexpr Color kSmoke{0.6f, 0.6f, 0.6f, 0.7f}, kDarkSmoke{0.15f, 0.15f, 0.15f, 0.85f}, kFire{1, 0.5f, 0.1f, 1};

// A new material on each call, so recolouring one car's paint leaves the others as they are.
std::shared_ptr<Material> Paint(const std::string& name, Color color) {
    auto m = std::make_shared<Material>("Standard", name);
    m->SetColor(color);
    return m;
}

// A city car turns into the robot: it rises and its roof folds back. A police
// car opens its driver's door for the officer.
std::shared_ptr<AnimatorController> CarController(bool police) {
    auto make = [](bool forPolice) {
        auto c = std::make_shared<AnimatorController>();
        c->name = forPolice ? "PoliceTrafficCar" : "TrafficCar";
        if (forPolice) {
            auto clip = std::make_shared<AnimationClip>("DoorOpen", 0.5f, false);
            // Tracks find their parts by path, so "Model", "Model/LeftDoor" and "Model/Cabin" must
            // match the names that Model() gives its objects.
            clip->Track("Model/LeftDoor").Rotate(0, {0, 0, 0}).Rotate(0.5f, {0, -70, 0});
            c->AddState("DoorOpen", 0.5f).Motion(clip);
        } else {
            auto clip = std::make_shared<AnimationClip>("TransformToRobot", 0.9f, false);
            // The rise is in the car's local units: 1.2 at the city scale of 0.75 is 0.9 m in the
            // world. The roof has folded by 0.6 s, before the rise ends at 0.9.
            clip->Track("Model").Move(0, Vec3::zero).Move(0.9f, {0, 1.2f, 0});
            clip->Track("Model/Cabin").Rotate(0, {0, 0, 0}).Rotate(0.6f, {-75, 0, 0});
            c->AddState("TransformToRobot", 0.9f).Motion(clip);
        }
        return c;
    };
    // Both controllers are built on the first call and then shared by the cars of their kind, so a
    // change made to one through a car would reach the others.
    static const std::shared_ptr<AnimatorController> city = make(false), patrol = make(true);
    return police ? patrol : city;
}

// Sizes and centre heights in metres. The defaults serve the sedan, taxi and police car: the body
// spans 0.25 to 0.95 m above the ground and the cabin reaches 1.425.
struct Hull {
    Vector3 body{1.8f, 0.7f, 4.1f};
    float bodyY = 0.6f;
    Vector3 cabin{1.6f, 0.55f, 2.1f};
    float cabinY = 1.15f, cabinZ = -0.2f;
};

Hull HullOf(TrafficCarKind kind) {
    // The values follow Hull's member order. The van's body spans 0.25 to 1.75 m and its cabin,
    // moved forward to z 1.4, tops it by only 0.05.
    if (kind == TrafficCarKind::Van) return {{1.9f, 1.5f, 4.4f}, 1.0f, {1.85f, 0.5f, 1.2f}, 1.55f, 1.4f};
    return {};
}

// The look under "Model" (child 0); returns the brake lights.
GameObject& Model(GameObject& car, TrafficCarHealth& health, const TrafficCarLook& look, float k) {
    // Lengths below are multiplied by k, the inverse of the car's scale, to come out in metres: a
    // 1.8 m wide body is 2.4 local units at scale 0.75, and 1.8 again in the world.
    GameObject& model = GameObject::Create("Model", &car.transform);
    // The parts copy the car's tag, so the car must be tagged before this runs.
    model.tag = car.tag;
    const Hull h = HullOf(look.kind);
    const bool police = look.kind == TrafficCarKind::Police;

    GameObject& body = GameObject::Create("Body", &model.transform);
    body.tag = car.tag;
    body.transform.SetLocalPosition(Vector3(0, h.bodyY, 0) * k);
    body.transform.SetLocalScale(h.body * k);
    auto& paint = body.AddComponent<MeshRenderer>();
    paint.shape = PrimitiveShape::Box;
    // A police car keeps its own blue whatever paint the look carries.
    paint.SetSharedMaterial(Paint("TrafficCarBody", police ? kPoliceBlue : look.paint));
    health.BodyMesh = &paint;

    // White on a police car, body paint on a van, and glass on the sedan and taxi.
    const Color cabinColor = police ? kPoliceWhite : look.kind == TrafficCarKind::Van ? look.paint : kGlass;
    Shape("Cabin", model.transform, PrimitiveShape::Box, Vector3(0, h.cabinY, h.cabinZ) * k, h.cabin * k, cabinColor);
    const float front = h.body.z * 0.5f;
    // Stands 0.02 m beyond the cabin's front face, half its own 0.04 m thickness, so that its back
    // meets the cabin without sinking into it.
    Shape("Windscreen", model.transform, PrimitiveShape::Box,
          Vector3(0, h.cabinY, h.cabinZ + h.cabin.z * 0.5f + 0.02f) * k, Vector3(h.cabin.x - 0.1f, h.cabin.y - 0.1f, 0.04f) * k,
          kGlass);
    for (float x : {-0.6f, 0.6f})
        Shape("Headlight", model.transform, PrimitiveShape::Box, Vector3(x, h.bodyY, front + 0.01f) * k,
              Vector3(0.35f, 0.15f, 0.04f) * k, kHeadlight);
    if (look.kind == TrafficCarKind::Taxi)
        Shape("TaxiSign", model.transform, PrimitiveShape::Box, Vector3(0, 1.5f, -0.2f) * k, Vector3(0.7f, 0.2f, 0.3f) * k,
              Color(1, 0.95f, 0.6f, 1));
    if (police) {
        Shape("Stripe", model.transform, PrimitiveShape::Box, Vector3(0, h.bodyY + 0.05f, 0) * k,
              Vector3(h.body.x + 0.02f, 0.18f, 3.0f) * k, kPoliceWhite);
        Shape("SirenRed", model.transform, PrimitiveShape::Box, Vector3(-0.3f, 1.5f, -0.2f) * k,
              Vector3(0.5f, 0.15f, 0.3f) * k, Color(1, 0.1f, 0.1f, 1));
        Shape("SirenBlue", model.transform, PrimitiveShape::Box, Vector3(0.3f, 1.5f, -0.2f) * k,
              Vector3(0.5f, 0.15f, 0.3f) * k, Color(0.15f, 0.35f, 1, 1));
        // Made for police cars alone, and the part that the DoorOpen clip turns; without this name
        // the clip would have no door to move.
        Shape("LeftDoor", model.transform, PrimitiveShape::Box, Vector3(-h.body.x * 0.5f - 0.01f, 0.8f, 0.3f) * k,
              Vector3(0.04f, 0.6f, 1.2f) * k, kPoliceWhite);
    }

    // Both lamps hang under one object, so switching that object lights or darkens the pair. It
    // starts dark and goes to the sensor as BrakeLights.
    GameObject& brakes = GameObject::Create("BrakeLights", &model.transform);
    brakes.tag = car.tag;
    for (float x : {-0.65f, 0.65f})
        Shape("BrakeLight", brakes.transform, PrimitiveShape::Box, Vector3(x, h.bodyY + 0.1f, -front - 0.02f) * k,
              Vector3(0.35f, 0.18f, 0.05f) * k, kBrake);
    brakes.SetActive(false);
    return brakes;
}

// A wheel pivot (children 1 to 4) turned about its x axis, with a tyre and a
// hub bar that shows the turn.
GameObject& Wheel(GameObject& car, int index, Vector3 at, float k) {
    // The pivot stays unrotated and unscaled, so turning it about x rolls tyre and hub together
    // while the tyre keeps its own tilt.
    GameObject& pivot = GameObject::Create("Wheel" + std::to_string(index), &car.transform);
    pivot.tag = car.tag;
    pivot.transform.SetLocalPosition(at * k);
    // A cylinder stands along y, so a quarter turn about z lays it along the axle.
    Shape("Tyre", pivot.transform, PrimitiveShape::Cylinder, Vec3::zero, Vector3(0.7f, 0.12f, 0.7f) * k, kTyre)
        .transform.SetLocalEulerAngles({0, 0, 90});
    // Puts the hub bar on the outer face: a wheel at x -0.85 gets it at -0.13, one at 0.85 at
    // 0.13.
    const float side = at.x < 0 ? -1.0f : 1.0f;
    Shape("Hub", pivot.transform, PrimitiveShape::Box, Vector3(side * 0.13f, 0, 0) * k, Vector3(0.03f, 0.55f, 0.12f) * k,
          kHub);
    return pivot;
}

// The sensor (child 5): measured from a point a metre ahead of the car's
// centre, its volume the queue behind the car.
CarArtificialIntelligence& Sensor(GameObject& car, float k) {
    GameObject& sensor = GameObject::Create("CarAI", &car.transform);
    // Unlike the model and wheels, the sensor has a tag and a layer of its own, so collision rules
    // can treat it apart from the car's body.
    sensor.tag = "CarAI";
    sensor.layer = Layers::CarSensor;
    sensor.transform.SetLocalPosition(Vector3(0, 0.8f, kSensorAhead) * k);
    auto& volume = sensor.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    volume.size = Vector3(1.6f, 1.2f, kQueueGap) * k;
    // The centre lies 1.0 + 2.1 + 2.5 = 5.6 m behind the sensor, which is 4.6 m behind the car's
    // centre. The 5 m long volume thus runs from 2.1 m behind that centre, at the sedan's tail, to
    // 7.1 m.
    volume.center = Vector3(0, 0, -(kSensorAhead + kHalfLength + kQueueGap * 0.5f)) * k;
    auto& ai = sensor.AddComponent<CarArtificialIntelligence>();
    ai.StoppingDistance = kStoppingDistance;
    return ai;
}

Template PoliceTrafficOfficer() {
    // The officer is built when the template is used, not along with the car.
    return {"TrafficPoliceOfficer", []() -> GameObject& {
                // The patrol officer, out for the player as soon as it stands on the road.
                GameObject& officer = PoliceOfficer(false).build();
                if (auto* animator = officer.GetComponent<Animator>()) {
                    // With root motion off, the animation does not move the officer through the
                    // world.
                    animator->applyRootMotion = false;
                    animator->SetEnabled(true);
                }
                return officer;
            }};
}
}  // namespace

// Builds a complete car from its look. The order of creation sets the child indexes: the model is
// 0, the wheels 1 to 4 and the sensor 5. Anything new belongs after the sensor, or those indexes
// shift.
GameObject& MakeTrafficCar(const TrafficCarLook& look, const std::string& name) {
    const bool police = look.kind == TrafficCarKind::Police;
    const float scale = police ? 1.0f : kCityCarScale;
    const float k = 1.0f / scale;
    GameObject& car = GameObject::Create(name);
    car.tag = "TrafficCar";
    car.layer = Layers::Vehicle;
    car.transform.SetLocalScale(Vector3(scale));

    // Driven by its walker: the body follows the transform until a blow or a blast frees it.
    auto& body = car.AddComponent<Rigidbody>();
    body.mass = kMass;
    body.isKinematic = true;
    body.drag = 0.6f;
    body.angularDrag = 2;
    // Once freed, the body can spin about the vertical but cannot roll over or pitch.
    body.constraints = RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ;
    const Hull h = HullOf(look.kind);
    auto& hull = car.AddComponent<BoxCollider>();
    // One box from the ground to the cabin's top: 1.15 + 0.275 = 1.425 m for a sedan, 1.8 for a
    // van. Its centre is half that height up.
    const float hullHeight = h.cabinY + h.cabin.y * 0.5f;
    hull.size = Vector3(h.body.x + 0.1f, hullHeight, h.body.z + 0.1f) * k;
    hull.center = Vector3(0, hullHeight * 0.5f, 0) * k;

    auto& animator = car.AddComponent<Animator>();
    animator.runtimeAnimatorController = CarController(police);
    // Off while the car simply drives, since its one state is the transformation or the opening
    // door.
    animator.SetEnabled(false);

    auto& health = car.AddComponent<TrafficCarHealth>();
    health.Health = police ? kPoliceHealth : kHealth;
    health.LifeValue = police ? kPoliceLifeValue : kLifeValue;
    health.DeathMaterial = Paint("TrafficWreck", Color(0.12f, 0.11f, 0.1f, 1));
    health.PoliceTrafficCar = police;
    GameObject& brakes = Model(car, health, look, k);                                      // child 0
    auto& wheels = car.AddComponent<TrafficCarWheelRotator>();
    int index = 1;
    // Front axle first and left before right: 1 is front left, 2 front right, 3 rear left, 4 rear
    // right. The rotator and the health get the same wheels in the same order.
    for (float z : {1.3f, -1.3f})
        for (float x : {-0.85f, 0.85f}) {
            GameObject& wheel = Wheel(car, index++, {x, 0.35f, z}, k);                     // children 1-4
            wheels.Wheels.push_back(&wheel);
            health.Wheels.push_back(&wheel);
        }
    CarArtificialIntelligence& sensor = Sensor(car, k);                                    // child 5
    sensor.BrakeLights = &brakes;
    health.CarSensor = &sensor;
    health.LightSmoke = &CarSmoke(car.transform, "LightSmoke", kSmoke, 12, false);
    health.HeavySmoke = &CarSmoke(car.transform, "HeavySmoke", kDarkSmoke, 25, false);
    health.DeathExplosion = &CarSmoke(car.transform, "DeathExplosion", kFire, 0, true);
    if (police) {
        GameObject& spot = GameObject::Create("PoliceManSpot", &car.transform);
        // Not multiplied by k, because a police car stands at scale 1. The spot is 2.2 m to the
        // left, level with the driver's door at z 0.3.
        spot.transform.SetLocalPosition({-2.2f, 0, 0.3f});
        health.PoliceManSpot = &spot;
        health.PoliceMan = PoliceTrafficOfficer();
    }

    auto& temper = car.AddComponent<TrafficCarBehavior>();
    temper.Hostile = look.hostile;
    // Picks the colour as Model does for the body, so the robot matches the car it came from.
    temper.RobotMaterialColor = police ? kPoliceBlue : look.paint;

    auto& walker = car.AddComponent<CharacterNavigationController>();
    walker.MovementSpeed = look.speed;
    walker.StartingSpeed = 1;
    walker.RotationSpeed = 150;
    walker.StopDistance = 2.5f;
    walker.StopToMaxSpeedAccelaerationDelay = 45;
    // The navigator steers through this walker on the same car, so the walker has to be added
    // first.
    car.AddComponent<WayPointNavigator>().Controller = &walker;
    car.AddComponent<Resetter>();
    return car;
}

std::vector<Template> TrafficCarTemplates() {
    // One cruising speed for every car: a faster car would catch a slower one
    // up and, cutting in at a corner where the queue volume swings away, end
    // up inside it.
    const std::vector<std::pair<std::string, TrafficCarLook>> looks = {
        {"RedSedan", {TrafficCarKind::Sedan, Color(0.75f, 0.12f, 0.12f, 1), true}},
        {"BlueSedan", {TrafficCarKind::Sedan, Color(0.18f, 0.32f, 0.72f, 1), true}},
        {"SilverSedan", {TrafficCarKind::Sedan, Color(0.78f, 0.78f, 0.8f, 1), false}},
        {"GreenSedan", {TrafficCarKind::Sedan, Color(0.15f, 0.5f, 0.28f, 1), true}},
        {"Taxi", {TrafficCarKind::Taxi, Color(0.95f, 0.78f, 0.1f, 1), true}},
        {"WhiteVan", {TrafficCarKind::Van, Color(0.9f, 0.9f, 0.88f, 1), false}},
        {"PoliceTrafficCar", {TrafficCarKind::Police, kPoliceBlue, false}},
    };
    std::vector<Template> templates;
    // The builder captures copies of name and look, because the looks list is gone once this
    // function returns. Each use of a template makes a new car.
    for (const auto& [name, look] : looks)
        templates.push_back({name, [name, look]() -> GameObject& { return MakeTrafficCar(look, name); }});
    return templates;
}

// The form objects beside the robot: the car, the flying car, the tiger, the
// bike and the rickshaw, each hidden until a transformation brings it out,
// with its follow camera and its front camera.
#include "cameras/CustomCharacterCamera.h"
#include "cameras/FrontCamera.h"
#include "cameras/KeepClearOfWalls.h"
#include "forms/animals/BullController.h"
#include "forms/flying/DroneCamera.h"
#include "forms/flying/DronePropelers.h"
#include "forms/flying/MobileDroneMovement.h"
#include "forms/vehicles/VehicleInputDisable.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/packages/drone/DroneMovement.h"
#include "platform/packages/vehicle/CarController.h"
#include "platform/packages/vehicle/VehicleCamera.h"
#include "platform/physics/Layers.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "scenes/forms/FormPieces.h"
#include "scenes/forms/FormScene.h"
#include "session/GameManager.h"

namespace formscene {
namespace {
constexpr float kFarClip = 1000;
constexpr float kWheelClearance = 0.35f;  // the bodies on wheels clear a kerb by this much

GameObject& FormObject(const std::string& name) {
    GameObject& o = GameObject::Create(name);
    o.tag = "Player";
    o.layer = Layers::Player;
    return o;
}

void EngineSound(GameObject& vehicle, float hertz) {
    GameObject& sounds = GameObject::Create("All Audio Sources", &vehicle.transform);
    auto& engine = sounds.AddComponent<AudioSource>();
    engine.clip = AudioClip::Tone(vehicle.name + "Engine", hertz, 2, 0.08f);
    engine.loop = true;
    engine.volume = 0.5f;
}

GameObject& MakeCar(GameManager& hub) {
    GameObject& car = FormObject("CarPlayer");
    AddHull(car, 1200, {1.9f, 1.1f, 4.3f}, false, kWheelClearance);
    CarModel(car, hub);
    car.AddComponent<CarController>();  // its wheel rays under the model's wheels
    car.AddComponent<VehicleInputDisable>();  // InputActive(0) cuts the throttle
    EngineSound(car, 70);
    hub.CarCamera = &FollowCamera("CarCamera", car, 6.5f, 2.2f);
    hub.CarFrontCamera = &FrontCamera("CarFrontCamera", car, {0, 1.4f, 5});
    ArmCar(car, hub.CarCamera);
    return car;
}

GameObject& MakeFlyingCar(GameManager& hub) {
    GameObject& flyer = FormObject("FlyingCarPlayer");
    AddHull(flyer, 900, {1.8f, 1.0f, 4.0f}, true);
    std::vector<Ref<GameObject>> rotors;
    GameObject& model = FlyingCarModel(flyer, hub, rotors);
    flyer.AddComponent<DroneMovement>().tiltModel = &model;
    flyer.AddComponent<MobileDroneMovement>();  // the on-screen keys fly it
    flyer.AddComponent<DronePropelers>().propellers = rotors;
    AddTailRotor(flyer);
    EngineSound(flyer, 140);

    // The flying car's Camera sits on its camera object itself.
    GameObject& camera = GameObject::Create("FlyingCarCamera");
    camera.tag = "MainCamera";
    camera.AddComponent<Camera>().farClipPlane = kFarClip;
    camera.AddComponent<DroneCamera>().drone = &flyer;
    camera.SetActive(false);
    hub.FlyingCarCamera = &camera;
    hub.FlyingFrontCamera = &FrontCamera("FlyingFrontCamera", flyer, {0, 1.4f, 5});
    return flyer;
}

// The tiger's orbit camera: the camera stick turns it, and it swings round
// behind the running tiger by itself once the stick has been left for a while.
// Its Camera sits on a child "Camera" of the object the transformations show.
GameObject& OrbitCamera(const std::string& name, GameObject& animal) {
    GameObject& focus = GameObject::Create("CameraFocus", &animal.transform);
    focus.transform.SetLocalPosition({0, 1.3f, 0});
    GameObject& rig = GameObject::Create(name);
    GameObject& o = GameObject::Create("Camera", &rig.transform);
    o.tag = "MainCamera";
    auto& view = o.AddComponent<Camera>();
    view.farClipPlane = kFarClip;
    view.nearClipPlane = 0.2f;
    auto& orbit = o.AddComponent<CustomCharacterCamera>();
    orbit.Focus = &focus;
    orbit.Distance = 6;
    orbit.OrbitAngles = {15, 0};
    orbit.MinVerticalAngle = -10;
    orbit.StartBehindFocus = true;
    orbit.ObstructionMask = ~(LayerMask::Of(Layers::Player) | LayerMask::Of(Layers::IgnoreRaycast));
    rig.SetActive(false);
    return rig;
}

GameObject& MakeTiger(GameManager& hub) {
    GameObject& tiger = FormObject("TigerPlayer");
    AddAnimalBody(tiger, 220, 0.45f, 2.2f, 0.45f);
    TigerModel(tiger);
    auto& run = tiger.AddComponent<AudioSource>();
    run.playOnAwake = false;
    run.loop = true;
    auto& mover = tiger.AddComponent<BullController>();
    mover.speed = 9;
    mover.turnSpeed = 1.2f;  // 120 degrees a second at a full sideways push
    mover.RunningClip = AudioClip::Tone("TigerRun", 110, 1.2f, 0.1f);
    ArmTiger(tiger, mover);
    hub.TigerCamera = &OrbitCamera("TigerCamera", tiger);
    hub.AnimalFrontCamera = &FrontCamera("AnimalFrontCamera", tiger, {0, 1.4f, 4});
    return tiger;
}

// A small vehicle ridden by the robot: the car controller at a gentler pace,
// with the robot drawn sitting on it.
struct Ride {
    const char* name;
    float mass;
    Vector3 hull;
    float wheelHalfTrack, wheelHalfBase;
    float topSpeed;
    GameObject& (*model)(GameObject&);
    Vector3 rider;  // where the robot sits
    float engineHertz;
    const char *camera, *frontCamera;
    float cameraDistance, cameraHeight;
    Vector3 frontCameraAt;
};

GameObject& MakeRide(const Ride& r, Ref<GameObject>& camera, Ref<GameObject>& frontCamera) {
    GameObject& vehicle = FormObject(r.name);
    AddHull(vehicle, r.mass, r.hull, false, kWheelClearance);
    auto& controller = vehicle.AddComponent<CarController>();
    controller.wheelHalfTrack = r.wheelHalfTrack;
    controller.wheelHalfBase = r.wheelHalfBase;
    controller.maxSpeed = r.topSpeed;
    controller.maxReverseSpeed = 4;
    controller.engineAcceleration = 6;
    controller.steerRate = 95;
    controller.fullSteerSpeed = 3;
    GameObject& model = r.model(vehicle);
    Shape("Rider", model.transform, PrimitiveShape::Capsule, r.rider, {0.45f, 0.5f, 0.35f}, Color(0.55f, 0.6f, 0.65f, 1));
    EngineSound(vehicle, r.engineHertz);
    camera = &FollowCamera(r.camera, vehicle, r.cameraDistance, r.cameraHeight);
    frontCamera = &FrontCamera(r.frontCamera, vehicle, r.frontCameraAt);
    return vehicle;
}

GameObject& BlueBike(GameObject& o) { return BikeModel(o, Color(0.1f, 0.6f, 0.9f, 1)); }
GameObject& YellowRickshaw(GameObject& o) { return RickshawModel(o, Color(0.95f, 0.8f, 0.1f, 1)); }

const Ride kBike{"BikePlayer", 180, {0.6f, 1.1f, 1.9f}, 0.25f, 0.75f, 16, &BlueBike, {0, 1.45f, -0.15f}, 95,
                 "BikeCamera", "BikeFrontCamera", 5, 2, {0, 1.4f, 4}};
const Ride kRickshaw{"RickshawPlayer", 300, {1.6f, 1.8f, 2.6f}, 0.65f, 0.85f, 12, &YellowRickshaw, {0, 1.35f, 0.55f}, 85,
                     "RickshawCamera", "RickshawFrontCam", 6, 2.4f, {0, 1.6f, 4.5f}};
}  // namespace

GameObject& FollowCamera(const std::string& name, GameObject& target, float distance, float height) {
    GameObject& rig = GameObject::Create(name);
    auto& follow = rig.AddComponent<VehicleCamera>();
    follow.playerCar = &target;
    follow.TPSDistance = distance;
    follow.TPSHeight = height;
    GameObject& view = GameObject::Create("Camera", &rig.transform);
    view.tag = "MainCamera";
    view.AddComponent<Camera>().farClipPlane = kFarClip;
    rig.SetActive(false);
    return rig;
}

GameObject& FrontCamera(const std::string& name, GameObject& form, Vector3 localPosition) {
    GameObject& o = GameObject::Create(name, &form.transform);
    o.transform.SetLocalPosition(localPosition);
    o.transform.SetLocalEulerAngles({8, 180, 0});
    o.AddComponent<Camera>().depth = 1;
    o.AddComponent<::FrontCamera>();
    o.AddComponent<KeepClearOfWalls>();  // a form facing a wall has its front camera in front of the wall
    o.SetActive(false);
    return o;
}

void BuildFormObjects(GameManager& hub) {
    hub.CarPlayer = &MakeCar(hub);
    hub.FlyingCarPlayer = &MakeFlyingCar(hub);
    hub.TigerPlayer = &MakeTiger(hub);
    hub.BikePlayer = &MakeRide(kBike, hub.BikeCamera, hub.BikeFrontCamera);
    hub.RickshawPlayer = &MakeRide(kRickshaw, hub.RickshawCamera, hub.RickshawFrontCam);
    for (const Ref<GameObject>& form : {hub.CarPlayer, hub.FlyingCarPlayer, hub.TigerPlayer, hub.BikePlayer, hub.RickshawPlayer})
        form->SetActive(false);
    if (hub.RobotPlayer) hub.PlayerFrontCamera = &FrontCamera("PlayerFrontCamera", *hub.RobotPlayer, {0, 1.6f, 3.5f});
}
}  // namespace formscene

// The forms' HUD: each form's control set and each button set of
// transformations, in the HUD's controls layer, and the stands' ride-in
// buttons and confirmation panels.
#include <functional>

#include "forms/addons/TouchControls.h"
#include "forms/animals/BullController.h"
#include "forms/vehicles/ButtonHoldBinding.h"
#include "forms/vehicles/CarAttack.h"
#include "forms/vehicles/CarNosSystem.h"
#include "forms/vehicles/CarWeaponSystem.h"
#include "platform/input/Joystick.h"
#include "platform/input/TouchButton.h"
#include "platform/packages/vehicle/CarController.h"
#include "platform/packages/vehicle/VehicleMobileButtons.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/UiBuilder.h"
#include "scenes/forms/FormHudParts.h"
#include "session/GameManager.h"

using ui::At;

namespace formscene {
namespace {
// Builds the touch interface of the forms under the hub's AllControls and stores the control and
// button sets in the hub. Small helpers make the pieces: pedals are handed to a vehicle's
// CarController, push buttons call operations by name, and a hold binding links the boost pedal to
// the nitro. The vehicles and the tiger must exist before their control sets are built, since
// controllers and weapons are looked up once, at build time. Without AllControls the builders make
// nothing.
constexpr Color kPedal{0.25f, 0.3f, 0.35f, 0.85f};
constexpr Color kGas{0.2f, 0.7f, 0.3f, 0.85f};
constexpr Color kBrake{0.8f, 0.25f, 0.2f, 0.85f};
constexpr Color kFlight{0.3f, 0.5f, 0.9f, 0.85f};

// A touch button holding its own named button (a pedal) or a key (the flight keys).
TouchButton& TouchControl(const std::string& name, Transform& parent, ui::Place place, const std::string& label,
                          Color color, KeyCode key = KeyCode::None) {
    // The button's name serves twice, as the object's name and as the input name it holds down, so
    // renaming a control here also changes what other code has to listen for.
    Image& picture = ui::Picture(name, parent, place, color, "RoundButton");
    ui::Label(name + "Label", picture.transform(), At(0.5f, 0.5f, 0, 0, place.size.x, place.size.y), label, 28);
    auto& touch = picture.gameObject->AddComponent<TouchButton>();
    touch.buttonName = name;
    touch.key = key;
    return touch;
}

// With asKeys the stick reports its movement as key presses, which the flying car's controls use;
// the tiger's stick passes false and keeps the plain joystick reading.
void Stick(Transform& parent, bool asKeys) {
    Image& pad = ui::Picture("Joystick", parent, At(0, 0, 80, 80, 320, 320), Color(1, 1, 1, 0.15f), "JoystickPad");
    auto& stick = pad.gameObject->AddComponent<Joystick>();
    stick.MovementRange = 120;
    stick.reportAsKeys = asKeys;
}

// Left and right, gas and brake, for the car and the ridden vehicles; the
// car adds a handbrake and a boost. The set feeds the vehicle's controller.
VehicleMobileButtons& Pedals(GameObject& controls, const Ref<GameObject>& vehicle, bool full) {
    Transform& t = controls.transform;
    auto& pedals = controls.AddComponent<VehicleMobileButtons>();
    pedals.leftButton = &TouchControl("SteerLeft", t, At(0, 0, 60, 70, 180, 180), "<", kPedal);
    pedals.rightButton = &TouchControl("SteerRight", t, At(0, 0, 270, 70, 180, 180), ">", kPedal);
    pedals.gasButton = &TouchControl("Gas", t, At(1, 0, -60, 60, 170, 220), "GAS", kGas);
    pedals.brakeButton = &TouchControl("Brake", t, At(1, 0, -250, 60, 170, 150), "BRAKE", kBrake);
    // The ridden vehicles pass false, which leaves handbrakeButton and boostButton unassigned, so
    // code reading these pedals must allow for both being absent.
    if (full) {
        pedals.handbrakeButton = &TouchControl("Handbrake", t, At(1, 0, -250, 230, 130, 130), "HAND", kPedal);
        pedals.boostButton = &TouchControl("Boost", t, At(1, 0, -60, 300, 150, 150), "NOS", Color(0.9f, 0.5f, 0.1f, 0.85f));
    }
    // A missing vehicle, or one without a CarController, still gets its pedals drawn and returned;
    // they are just not connected to anything that drives.
    if (auto* controller = vehicle ? vehicle->GetComponent<CarController>() : nullptr) controller->mobileButtons = &pedals;
    return pedals;
}

// Control sets start hidden, unlike ButtonSet, where the caller chooses; something else has to
// show the set of the form that becomes active.
GameObject& ControlSet(const std::string& name, Transform& parent) { return ui::Layer(name, parent, false); }

// The car's fire button (held), its missile and shark buttons, and the nitro
// flame lit while the boost pedal is held.
void CarWeaponButtons(GameObject& controls, const Ref<GameObject>& car) {
    Transform& t = controls.transform;
    // Made before the vehicle is looked up, so the fire button exists even without a car. It has
    // no click listener: it is a held input, known by its name MachineGunFire.
    TouchControl("MachineGunFire", t, At(1, 0, -440, 60, 170, 170), "FIRE", Color(0.85f, 0.35f, 0.1f, 0.85f));
    GameObject* vehicle = car.get();
    if (!vehicle) return;
    // The missile, shark and nitro parts each depend on their own component, so a car lacking one
    // simply goes without that control while the others are still built.
    if (auto* weapons = vehicle->GetComponent<CarWeaponSystem>())
        ui::PushButton("ShootMissile", t, At(1, 0, -440, 250, 170, 100), "MISSILE", Color(0.6f, 0.15f, 0.15f, 0.9f))
            .onClick.AddListener(*weapons, "ShootMissile");
    if (auto* attack = vehicle->GetComponent<CarAttack>())
        ui::PushButton("CarSharkButton", t, At(1, 0, -440, 390, 170, 100), "SHARK", Color(0.1f, 0.35f, 0.75f, 0.9f))
            .onClick.AddListener(*attack, "PlaySharkEffect");
    if (auto* nitro = vehicle->GetComponent<CarNosSystem>()) {
        auto& binding = controls.AddComponent<ButtonHoldBinding>();
        // This has to match the name Pedals gives its boost button. That button is made only for a
        // full set, which is why the nitro binding belongs to the car alone.
        binding.buttonName = "Boost";
        binding.target = nitro;
        binding.pressOperation = "ActivateCarNos";
        binding.releaseOperation = "DeactivateCarNos";
    }
}

// A column of transformation buttons on the right, in the order keys 1, 2, 3 press them.
struct Choice {
    // The object's name, the text on its face and the hub operation it calls. These are bare
    // pointers, filled from string literals here; a string built at run time would have to outlive
    // its use.
    const char* name;
    const char* label;
    const char* operation;
};
using Bind = std::function<void(Button&, const Choice&)>;

// Binds straight to the hub by operation name, so a misspelt name is not caught by the compiler.
void BindByName(GameManager& hub, Button& button, const Choice& c) { button.onClick.AddListener(hub, c.operation); }

// The list order is the order on screen from top to bottom, so reordering the choices also changes
// which number key goes with which button. How a press is handled is left to bind, called once for
// each button during the build.
GameObject& ButtonSet(const std::string& name, Transform& parent, std::initializer_list<Choice> choices, bool shown,
                      const Bind& bind) {
    GameObject& set = ui::Layer(name, parent, shown);
    // Between the sky button's label above (down to y 894) and the car's boost
    // button below (up to y 450), with a gap to each.
    float y = 240;
    // Each button is 100 high and the step is 120, leaving a gap of 20. Three choices land at 240,
    // 120 and 0; a fourth would go to -120, towards the boost button.
    for (const Choice& c : choices) {
        bind(ui::PushButton(c.name, set.transform, At(1, 0.5f, -40, y, 200, 100), c.label, Color(0.1f, 0.45f, 0.55f, 0.9f)), c);
        y -= 120;
    }
    return set;
}

// The bike and the rickshaw show the car's button set: while one is ridden its
// robot button gets off the ride, and the other two wait for the car.
void BindSharedWithRides(GameManager& hub, Button& button, const Choice& c) {
    // The listener outlives this call, so it keeps a Ref to the hub and its own copy of the
    // operation name instead of the reference parameters. The Ref is tested on each press, in case
    // the hub is gone.
    Ref<GameManager> h = &hub;
    std::string operation = c.operation;
    bool toRobot = operation == "TransformCarToRobot";
    button.onClick.AddListener([h, operation, toRobot] {
        GameManager* g = h.get();
        if (!g) return;
        // The ride modes are read at the press, not at the build, because the same buttons serve
        // the car and both rides. On the bike, ROBOT calls TransformBikeToRobot, while FLYER and
        // TIGER reach the return and do nothing. Without that return a car transformation would
        // run during a ride.
        if (g->PlayerBikeMode || g->PlayerRickshawMode) {
            if (toRobot && g->PlayerBikeMode) g->TransformBikeToRobot();
            if (toRobot && g->PlayerRickshawMode) g->TransformRickshawToRobot();
            return;
        }
        g->CallOperation(operation);
    });
}
}  // namespace

// Run it after the form objects are built: the hub's CarPlayer, TigerPlayer, BikePlayer and
// RickshawPlayer are read here and not looked up again.
void BuildFormControls(GameManager& hub) {
    if (!hub.AllControls) return;
    Transform& controls = hub.AllControls->transform;
    // BuildTransformationButtons makes the same check, so the two builders can run in either order
    // and still share one CommonOnScreenControl.
    if (!hub.AllControls->GetComponent<CommonOnScreenControl>()) hub.AllControls->AddComponent<CommonOnScreenControl>();

    GameObject& car = ControlSet("CarControls", controls);
    // Only the car's pedals are kept in the hub. The bike's and rickshaw's sets reach just their
    // own controllers, and their return values are dropped so as not to replace these.
    hub.vehicleMobileButtons = &Pedals(car, hub.CarPlayer, true);
    CarWeaponButtons(car, hub.CarPlayer);
    hub.CarControls = &car;

    GameObject& flyer = ControlSet("FlyingCarControls", controls);
    Stick(flyer.transform, true);  // W, A, S, D: forward, back and the sideways slide
    // The flight buttons each carry a key code besides their name, whereas the pedals keep the
    // default None and are known by name or by pointer.
    TouchControl("Up", flyer.transform, At(1, 0, -60, 250, 150, 150), "UP", kFlight, KeyCode::I);
    TouchControl("Down", flyer.transform, At(1, 0, -60, 60, 150, 150), "DOWN", kFlight, KeyCode::K);
    TouchControl("TurnLeft", flyer.transform, At(1, 0, -420, 60, 150, 150), "TURN <", kFlight, KeyCode::J);
    TouchControl("TurnRight", flyer.transform, At(1, 0, -240, 60, 150, 150), "TURN >", kFlight, KeyCode::L);
    hub.FlyingCarControls = &flyer;

    GameObject& tiger = ControlSet("TigerControls", controls);
    Stick(tiger.transform, false);
    // The attack button needs the tiger's BullController as its listener; without one the set
    // holds just the stick.
    if (auto* animal = hub.TigerPlayer ? hub.TigerPlayer->GetComponent<BullController>() : nullptr)
        ui::PushButton("TigerAttack", tiger.transform, At(1, 0, -60, 60, 200, 200), "ATTACK", Color(0.85f, 0.5f, 0.1f, 0.9f))
            .onClick.AddListener(*animal, "AttackBullBtn");
    hub.TigerControls = &tiger;

    GameObject& bike = ControlSet("BikeControls", controls);
    Pedals(bike, hub.BikePlayer, false);
    // Calls the same operation as the shared set's ROBOT button does during a bike ride, so there
    // are two ways off.
    ui::PushButton("GetOffBike", bike.transform, At(0.5f, 0, 0, 60, 220, 90), "GET OFF")
        .onClick.AddListener(hub, "TransformBikeToRobot");
    hub.BikeControls = &bike;

    GameObject& rickshaw = ControlSet("RickshawControls", controls);
    Pedals(rickshaw, hub.RickshawPlayer, false);
    ui::PushButton("GetOffRickshaw", rickshaw.transform, At(0.5f, 0, 0, 60, 220, 90), "GET OFF")
        .onClick.AddListener(hub, "TransformRickshawToRobot");
    hub.RickshawControls = &rickshaw;
}

void BuildTransformationButtons(GameManager& hub) {
    if (!hub.AllControls) return;
    Transform& controls = hub.AllControls->transform;
    if (!hub.AllControls->GetComponent<CommonOnScreenControl>()) hub.AllControls->AddComponent<CommonOnScreenControl>();
    // Capturing the hub by reference is enough here, since ButtonSet calls this while building and
    // does not store it.
    Bind byName = [&hub](Button& b, const Choice& c) { BindByName(hub, b, c); };
    hub.RobotTransformationButtons = &ButtonSet("RobotTransformationButtons", controls,
                                                {{"RobotToCar", "CAR", "TransformRobotToCar"},
                                                 {"RobotToFlyingCar", "FLYER", "TransformRobotToFlyingCar"},
                                                 {"RobotToTiger", "TIGER", "TransformRobotToTiger"}},
                                                true, byName);
    // The one set with its own binding, because it also stays in use during rides. The other three
    // bind their operations directly.
    hub.CarTransformationButtons = &ButtonSet("CarTransformationButtons", controls,
                                              {{"CarToRobot", "ROBOT", "TransformCarToRobot"},
                                               {"CarToFlyingCar", "FLYER", "TransformCarToFlyingCar"},
                                               {"CarToTiger", "TIGER", "TransformCarToTiger"}},
                                              false, [&hub](Button& b, const Choice& c) { BindSharedWithRides(hub, b, c); });
    hub.FlyingCarTransformationButtons = &ButtonSet("FlyingCarTransformationButtons", controls,
                                                    {{"FlyingCarToRobot", "ROBOT", "TransformFlyingCarToRobot"},
                                                     {"FlyingCarToCar", "CAR", "TransformFlyingCarToCar"},
                                                     {"FlyingCarToTiger", "TIGER", "TransformFlyingCarToTiger"}},
                                                    false, byName);
    hub.TigerTransformationButtons = &ButtonSet("TigerTransformationButtons", controls,
                                                {{"TigerToRobot", "ROBOT", "TransformTigerToRobot"},
                                                 {"TigerToCar", "CAR", "TransformTigerToCar"},
                                                 {"TigerToFlyingCar", "FLYER", "TransformTigerToFlyingCar"}},
                                                false, byName);
}

// Without AllControls both references come back empty, so the caller has to test them before use.
// The vehicle's name goes into the object names and the question, so "Bike" gives BikeConfirm,
// BikeRideIn and "Ride the Bike?".
RideIn BuildRideIn(GameManager& hub, const std::string& vehicle, const char* mountOperation) {
    RideIn made;
    if (!hub.AllControls) return made;
    Transform& controls = hub.AllControls->transform;
    Image& panel = ui::Picture(vehicle + "Confirm", controls, At(0.5f, 0.5f, 0, -220, 620, 120), Color(0, 0, 0, 0.7f), "Panel");
    ui::Label(vehicle + "ConfirmText", panel.transform(), At(0.5f, 0.5f, 0, 0, 600, 100), "Ride the " + vehicle + "?", 40);
    // The panel only asks the question; the button below it is a sibling, not a child, so each
    // must be shown and hidden separately.
    panel.gameObject->SetActive(false);
    made.confirm = panel.gameObject;
    Button& rideIn = ui::PushButton(vehicle + "RideIn", controls, At(0.5f, 0.5f, 0, -340, 240, 100), "RIDE",
                                    Color(0.15f, 0.6f, 0.25f, 0.95f));
    // The mount operation is looked up on the hub by name, and a press calls it directly, with no
    // further check here that the player is still at the stand.
    rideIn.onClick.AddListener(hub, mountOperation);
    rideIn.gameObject->SetActive(false);
    made.rideIn = &rideIn;
    return made;
}
}  // namespace formscene

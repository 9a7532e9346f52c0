// The sixteen transformations as one routine (RunFormChange) and a table of
// how each differs from the common one. A row names only what differs from
// the defaults: the new form 2 units above the old, facing the old form's
// heading with its own tilt, the crosshair hidden, the creature enemies and
// the random point told of the new form.
#pragma once
#include <initializer_list>

#include "forms/FormParts.h"
#include "platform/engine/Mathf.h"

// How the new form is turned when it appears.
enum class Facing {
    HeadingOfSource,      // its own pitch and roll, the old form's (local) yaw
    FlatHeadingOfSource,  // level, at the old form's world yaw
    Unchanged,
    TiltedUp,             // its own heading and roll, 2 degrees more pitch (the ridden vehicles)
};

enum class CrosshairRule {
    Hide,           // at the start
    Leave,
    ShowIfArmed,    // at the end, when a gun is selected
    Show,           // at the start, whatever the gun
};

enum class Drones { Leave, Pause, Resume };

// Getting on and off the stand vehicles, done before the common steps.
enum class Ride { None, MountBike, DismountBike, MountRickshaw, DismountRickshaw };

// A set of forms, for the button sets a transformation hides.
struct FormSet {
    unsigned bits = 0;
    constexpr FormSet() = default;
    constexpr FormSet(std::initializer_list<Form> forms) {
        for (Form f : forms) bits |= 1u << static_cast<unsigned>(f);
    }
    constexpr bool Has(Form f) const { return (bits >> static_cast<unsigned>(f)) & 1u; }
};

struct FormChange {
    Form from, to;
    Vector3 offset{0, 2, 0};  // where the new form appears from the old one's position
    Facing facing = Facing::HeadingOfSource;
    FormSet hideButtons{};  // button sets hidden at once
    Form buttonsAfter;      // the button set shown 1 s later
    CrosshairRule crosshair = CrosshairRule::Hide;
    bool releaseCar = false;        // EnableVehicleKinematic(false)
    bool flyingEnemies = false;     // SpawnFlyingEnemies, outside the tutorial scene
    Drones drones = Drones::Leave;  // the ground enemies parked or released
    bool notifyCreatures = true;    // OnCreatureTargetChange
    bool reattachRandomPoint = true;
    bool redrawPath = false;        // MapNavigationActive and the road path drawn again
    Ride ride = Ride::None;
    const char* event;              // the analytics event
};

namespace FormChanges {
using enum Form;
inline const FormChange RobotToCar{.from = Robot, .to = Car, .hideButtons = {Car, Robot}, .buttonsAfter = Car,
                                   .releaseCar = true, .event = "TransformToCar"};
inline const FormChange RobotToFlyingCar{.from = Robot, .to = FlyingCar, .offset = {0, 30, 0},
                                         .hideButtons = {FlyingCar, Robot}, .buttonsAfter = FlyingCar,
                                         .flyingEnemies = true, .drones = Drones::Pause, .notifyCreatures = false,
                                         .reattachRandomPoint = false, .event = "TransformToDrone"};
inline const FormChange RobotToTiger{.from = Robot, .to = Tiger, .hideButtons = {Robot}, .buttonsAfter = Tiger,
                                     .releaseCar = true, .event = "TransformToTigerFromRobot"};
inline const FormChange CarToRobot{.from = Car, .to = Robot, .facing = Facing::Unchanged, .hideButtons = {Robot, Car},
                                   .buttonsAfter = Robot, .crosshair = CrosshairRule::ShowIfArmed,
                                   .event = "TransformToRobot"};
inline const FormChange CarToFlyingCar{.from = Car, .to = FlyingCar, .offset = {0, 30, 0},
                                       .facing = Facing::FlatHeadingOfSource, .hideButtons = {FlyingCar, Car},
                                       .buttonsAfter = FlyingCar, .crosshair = CrosshairRule::Leave,
                                       .flyingEnemies = true, .drones = Drones::Pause, .notifyCreatures = false,
                                       .reattachRandomPoint = false, .event = "TransformToDrone"};
inline const FormChange CarToTiger{.from = Car, .to = Tiger, .hideButtons = {Car}, .buttonsAfter = Tiger,
                                   .releaseCar = true, .event = "TransformToTigerFromCar"};
inline const FormChange FlyingCarToCar{.from = FlyingCar, .to = Car, .facing = Facing::FlatHeadingOfSource,
                                       .hideButtons = {FlyingCar, Car}, .buttonsAfter = Car,
                                       .crosshair = CrosshairRule::Leave, .releaseCar = true,
                                       .drones = Drones::Resume, .notifyCreatures = false, .redrawPath = true,
                                       .event = "TransformToCar"};
inline const FormChange FlyingCarToRobot{.from = FlyingCar, .to = Robot, .hideButtons = {Robot, FlyingCar},
                                         .buttonsAfter = Robot, .crosshair = CrosshairRule::ShowIfArmed,
                                         .drones = Drones::Resume, .notifyCreatures = false, .redrawPath = true,
                                         .event = "TransformToRobot"};
// The robot's button set is hidden here with the flying car's, rather than the tiger's.
inline const FormChange FlyingCarToTiger{.from = FlyingCar, .to = Tiger, .hideButtons = {FlyingCar, Robot},
                                         .buttonsAfter = Tiger, .releaseCar = true, .event = "TransformToTigerFromCar"};
inline const FormChange TigerToRobot{.from = Tiger, .to = Robot, .hideButtons = {Tiger}, .buttonsAfter = Robot,
                                     .crosshair = CrosshairRule::Show, .releaseCar = true,
                                     .event = "TransformToRobotrFromTiger"};
inline const FormChange TigerToCar{.from = Tiger, .to = Car, .hideButtons = {Tiger}, .buttonsAfter = Car,
                                   .releaseCar = true, .event = "TransformToCarFromTiger"};
// Only 2 units up, and without flying enemies or parked drones.
inline const FormChange TigerToFlyingCar{.from = Tiger, .to = FlyingCar, .hideButtons = {Tiger},
                                         .buttonsAfter = FlyingCar, .releaseCar = true,
                                         .event = "TransformToFlyingCarFromTiger"};
inline const FormChange RobotToBike{.from = Robot, .to = Bike, .facing = Facing::TiltedUp, .hideButtons = {Car, Robot},
                                    .buttonsAfter = Car, .ride = Ride::MountBike, .event = "TransformToCar"};
// Getting off hides the car's button set that the ride showed: left up, the robot
// would carry the car's transformations.
inline const FormChange BikeToRobot{.from = Bike, .to = Robot, .offset = {0, 0, 0}, .facing = Facing::Unchanged,
                                    .hideButtons = {Car}, .buttonsAfter = Robot, .crosshair = CrosshairRule::ShowIfArmed,
                                    .ride = Ride::DismountBike, .event = "TransformToRobot"};
inline const FormChange RobotToRickshaw{.from = Robot, .to = Rickshaw, .facing = Facing::TiltedUp,
                                        .hideButtons = {Car, Robot}, .buttonsAfter = Car, .ride = Ride::MountRickshaw,
                                        .event = "TransformToCar"};
inline const FormChange RickshawToRobot{.from = Rickshaw, .to = Robot, .offset = {0, 0, 0},
                                        .facing = Facing::Unchanged, .hideButtons = {Car}, .buttonsAfter = Robot,
                                        .crosshair = CrosshairRule::ShowIfArmed, .ride = Ride::DismountRickshaw,
                                        .event = "TransformToRobot"};
}  // namespace FormChanges

// Performs a transformation on the hub: the common steps with the row's differences.
void RunFormChange(GameManager& hub, const FormChange& change);

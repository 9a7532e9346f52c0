// The robot player template: the robot form object with its capsule and body,
// motor, input, walking character, animator, look and four guns, every
// object of it tagged "Player" on the player layer; and its camera.
//
//   GameObject& robot = MakeRobotForm({.position = layout.playerStart, .gunDamage = {40, 15, 60, 25}});
//   MakeRobotCamera(robot);
#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"

class AnimatorController;

struct RobotFormOptions {
    std::string name = "RobotPlayer";
    Vector3 position{0};
    float heading = 0;  // yaw, degrees
    // Per slot 1..4: damage of each hit, and the reserve it starts with.
    std::array<float, 4> gunDamage{40, 15, 60, 25};
    std::array<int, 4> gunReserve{70, 250, 140, 300};  // the first magazine is loaded from it
    Ref<GameObject> crosshair{};                       // the aiming mark shown while a gun is armed
    // The robot's state machine; MakeRobotAnimatorController() when empty.
    std::shared_ptr<const AnimatorController> animatorController{};
};

// The robot's state machine: parameters "Speed" (float, m/s), "Grounded"
// (bool), "Dead" (trigger), "Dance" (bool), and states Idle, Walk, Run,
// Airborne, Dead and Dance. Other parts of the game add their own states and
// parameters to the controller before handing it to MakeRobotForm.
std::shared_ptr<AnimatorController> MakeRobotAnimatorController();

// Builds the robot form at the options' place. Its guns ("Gun1".."Gun4", in
// slot order) start lowered and hidden.
GameObject& MakeRobotForm(const RobotFormOptions& options = {});

// Builds the robot's camera ("RobotCamera", tagged "MainCamera"): a Camera and
// a ThirdPersonCamera behind the robot, wired to the robot's input and guns.
GameObject& MakeRobotCamera(GameObject& robot, const std::string& name = "RobotCamera");

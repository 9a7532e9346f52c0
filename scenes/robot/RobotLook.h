// Inside the robot template: its look (model parts, gun models, shot effects),
// kept apart from its body. RobotForm.h is the public face.
#pragma once
#include "platform/engine/GameObject.h"

class Gun;

// A child of `parent` on its tag and layer.
GameObject& RobotChild(const std::string& name, GameObject& parent, Vector3 localPosition);
// The robot's jointed body under a "Model" child (scenes/characters).
void AddRobotModel(GameObject& robot);
// A gun's box of the given size with its grip; its muzzle (with the flash,
// the tracer and the impact sparks) at `muzzleAt` on the robot.
void AddGunModel(Gun& gun, Vector3 size, GameObject& robot, Vector3 muzzleAt);

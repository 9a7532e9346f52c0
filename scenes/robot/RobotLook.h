// Inside the robot template: its look (model parts, gun models, shot effects),
// kept apart from its body. RobotForm.h is the public face.
#pragma once
#include "platform/engine/GameObject.h"

class Gun;

// A child of `parent` on its tag and layer.
GameObject& RobotChild(const std::string& name, GameObject& parent, Vector3 localPosition);
// The robot's body parts: shapes without colliders under a "Model" child.
void AddRobotModel(GameObject& robot);
// A gun's box of the given size, its muzzle ahead of it, the flash and the tracer.
void AddGunModel(Gun& gun, Vector3 size);

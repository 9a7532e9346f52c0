// A robot on flat ground with its camera, built as a scene builds it, and
// helpers to drive the named on-screen controls.
#pragma once
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/packages/thirdperson/CharacterMotor.h"
#include "platform/packages/thirdperson/Gun.h"
#include "platform/packages/thirdperson/HitRecord.h"
#include "scenes/robot/RobotForm.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "platform/packages/thirdperson/ThirdPersonInput.h"
#include "platform/packages/thirdperson/WalkingCharacter.h"
#include "platform/physics/Collider.h"
#include "tests/support/TestWorld.h"

// Remembers every bullet hit its object (or an object below it) takes.
class HitLog : public Component, public HitReceiver {
public:
    std::vector<HitRecord> hits;
    void OnHit(const HitRecord& hit) override { hits.push_back(hit); }
};

// A static box: ground, walls, targets.
inline GameObject& MakeBlock(TestWorld& w, const std::string& name, Vector3 center, Vector3 size,
                             Transform* parent = nullptr) {
    GameObject& o = w.Create(name, parent);
    o.transform.SetPosition(center);
    o.layer = Layers::Ground;
    o.AddComponent<BoxCollider>().size = size;
    return o;
}

struct RobotFixture {
    TestWorld w;
    GameObject* robot = nullptr;
    GameObject* crosshair = nullptr;
    CharacterMotor* motor = nullptr;
    ThirdPersonInput* input = nullptr;
    ThirdPersonCamera* camera = nullptr;
    WalkingCharacter* character = nullptr;

    explicit RobotFixture(float heading = 0) {
        w.Build([&] {
            MakeBlock(w, "Ground", {0, -0.5f, 0}, {400, 1, 400});
            crosshair = &w.Create("Crosshair");
            robot = &MakeRobotForm({.heading = heading, .crosshair = crosshair});
            camera = MakeRobotCamera(*robot).GetComponent<ThirdPersonCamera>();
        });
        motor = robot->GetComponent<CharacterMotor>();
        input = robot->GetComponent<ThirdPersonInput>();
        character = robot->GetComponent<WalkingCharacter>();
        w.StepSeconds(0.5f);  // settles on the ground
    }

    Gun& gun(int slot) { return *input->Guns.at(slot - 1); }
    Vector3 position() const { return robot->transform.Position(); }
    Vector3 Flat(Vector3 v) const { return {v.x, 0, v.z}; }
};

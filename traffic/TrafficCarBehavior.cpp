/*
 * Swaps a traffic car for the scene's robot. ConvertToRobot paints the shared robot in this car's
 * colour, puts it in the car's place and starts the car's animation; DeactivateCar removes the car
 * when the delay is over.
 */
#include "traffic/TrafficCarBehavior.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/render/Renderer.h"
#include "population/TrafficCarHealth.h"
#include "session/GameManager.h"

namespace {
constexpr float kTransformSeconds = 0.9f;

void Paint(GameObject* part, Color color) {
    if (!part) return;
    // The true argument takes in inactive renderers too, which matters because the robot is
    // painted before it is activated.
    for (Renderer* renderer : part->GetComponentsInChildren<Renderer>(true)) renderer->color = color;
}
}  // namespace

void TrafficCarBehavior::Start() { Randomizer = Random::Range(0, 3); }

void TrafficCarBehavior::ConvertToRobot() {
    GameManager* hub = GameManager::Instance.get();
    if (!hub) return;
    hub->TrafficRobotActive = true;
    GameObject* robot = hub->TrafficRobot.get();
    if (!robot) {
        Debug::LogWarning("TrafficCarBehavior " + gameObject->name + ": no traffic robot in the scene");
    } else {
        Paint(hub->TrafficRobotMesh.get(), RobotMaterialColor);
        // The robot's second child is painted as well; a robot with fewer than two children passes
        // null, which Paint ignores.
        if (Transform* second = robot->transform.ChildCount() > 1 ? robot->transform.GetChild(1) : nullptr)
            Paint(second->gameObject, RobotMaterialColor);
        // Placed before activation, so it doesn't appear for a moment where it last stood.
        robot->transform.SetPositionAndRotation(transform().Position(), transform().Rotation());
        robot->SetActive(true);
    }
    if (auto* animator = GetComponent<Animator>()) animator->SetEnabled(true);
    // For 0.9 s car and robot are both present, which leaves the car's animation time to play.
    Invoke("DeactivateCar", kTransformSeconds);
}

void TrafficCarBehavior::DeactivateCar() {
    // Reported while the car is still active, before its object is switched off.
    if (auto* health = GetComponent<TrafficCarHealth>()) health->DeadWithoutExplosion();
    gameObject->SetActive(false);
}

void TrafficCarBehavior::Publish(Publisher<TrafficCarBehavior>& p) {
    p.Op("ConvertToRobot", &TrafficCarBehavior::ConvertToRobot)
        .Op("DeactivateCar", &TrafficCarBehavior::DeactivateCar)
        .Field("Randomizer", &TrafficCarBehavior::Randomizer)
        .Field("Hostile", &TrafficCarBehavior::Hostile);
}

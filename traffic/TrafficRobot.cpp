/*
 * Start schedules FightMode by name, and FightMode switches the robot's parts on in one go; a part
 * that is missing is passed over silently.
 */
#include "traffic/TrafficRobot.h"

#include "platform/engine/GameObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "population/EnemyAI.h"

namespace {
constexpr float kWakeSeconds = 0.95f;

template <class T>
void Enable(GameObject* object) {
    if (!object) return;
    if (T* part = object->GetComponent<T>()) part->SetEnabled(true);
}
}  // namespace

void TrafficRobot::Start() { Invoke("FightMode", kWakeSeconds); }

void TrafficRobot::FightMode() {
    Enable<NavMeshAgent>(gameObject);
    Enable<CapsuleCollider>(gameObject);
    Enable<SphereCollider>(EnemyRange.get());
    // Last, so that the agent and both colliders are already on when the behaviour starts.
    Enable<EnemyAI>(gameObject);
}

void TrafficRobot::Publish(Publisher<TrafficRobot>& p) {
    p.Op("FightMode", &TrafficRobot::FightMode).Field("EnemyRange", &TrafficRobot::EnemyRange);
}

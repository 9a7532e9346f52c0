/*
 * Hands a unit to its navigation agent and makes its body kinematic; a unit without an agent is
 * left untouched.
 */
#include "police/PoliceUnitParts.h"

#include "platform/engine/GameObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"

namespace police {
void StartDriving(GameObject& unit) {
    auto* agent = unit.GetComponent<NavMeshAgent>();
    if (!agent) return;
    agent->SetEnabled(true);
    if (auto* body = unit.GetComponent<Rigidbody>()) body->isKinematic = true;
}
}  // namespace police

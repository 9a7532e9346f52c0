#include "police/PoliceUnitParts.h"

#include "platform/engine/GameObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"

namespace police {
Component* FindBehaviour(const GameObject& object, std::string_view className) {
    for (const auto& c : object.Components())
        if (c->IsAlive() && c->ClassName() == className) return c.get();
    return nullptr;
}

void EnableBehaviour(const GameObject& object, std::string_view className, bool enabled) {
    if (Component* c = FindBehaviour(object, className)) c->SetEnabled(enabled);
}

void StartDriving(GameObject& unit) {
    auto* agent = unit.GetComponent<NavMeshAgent>();
    if (!agent) return;
    agent->SetEnabled(true);
    if (auto* body = unit.GetComponent<Rigidbody>()) body->isKinematic = true;
}
}  // namespace police

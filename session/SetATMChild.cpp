/*
 * Turns a ticked flag into one placed ATM: OnValidate copies the template under this object, sets
 * its local pose and name, and clears the flag.
 */
#include "session/SetATMChild.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void SetATMChild::OnValidate() {
    if (!isSet) return;
    World* world = World::Current();
    if (!world || !world->Building()) return;  // a placement aid: play never places ATMs
    if (!ATMTemplate) {
        Debug::LogError("SetATMChild: no ATM template to copy on " + gameObject->name);
        isSet = false;
        return;
    }
    GameObject& atm = Instantiate(ATMTemplate, Vec3::zero, Quat::identity, &transform());
    atm.transform.SetLocalPosition(LocalPos);
    atm.transform.SetLocalRotation(Quat::Euler(rotation));
    atm.name = nameOfObject;
    // Left set, the flag would make the next edit of any setting place another copy.
    isSet = false;
}

// ATMTemplate is not among the published fields.
void SetATMChild::Publish(Publisher<SetATMChild>& p) {
    p.Op("OnValidate", &SetATMChild::OnValidate)
        .Field("isSet", &SetATMChild::isSet)
        .Field("LocalPos", &SetATMChild::LocalPos)
        .Field("rotation", &SetATMChild::rotation)
        .Field("nameOfObject", &SetATMChild::nameOfObject);
}

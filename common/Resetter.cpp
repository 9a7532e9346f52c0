/*
 * Looks the object's tag up in a small table and calls the reset operation named there on its
 * health component.
 */
#include "common/Resetter.h"

#include "common/NamedComponents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace {
struct TagReset {
    const char* tag;
    const char* healthClass;  // the members live in their own subsystems, so they are named
    const char* operation;
};
constexpr TagReset kResets[] = {
    {"NPC", "CivilianHealth", "Reset"},
    {"TrafficCar", "TrafficCarHealth", "ResetCar"},
};
}  // namespace

void Resetter::ResetToOriginalState() {
    for (const TagReset& reset : kResets) {
        if (!gameObject->CompareTag(reset.tag)) continue;
        Component* health = NamedComponent(*gameObject, reset.healthClass);
        // The warning covers a missing component as well as a CallOperation that returns false.
        if (!health || !health->CallOperation(reset.operation))
            Debug::LogWarning(std::string("Resetter: ") + gameObject->name + " has no " + reset.healthClass +
                              " to reset");
        // The first matching row ends the search; an object whose tag is not in the table passes
        // through without a warning.
        return;
    }
}

void Resetter::Publish(Publisher<Resetter>& p) { p.Op("ResetToOriginalState", &Resetter::ResetToOriginalState); }

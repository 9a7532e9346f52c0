/*
 * Reaches the mob's flags and its respawn through component and member names, so a rename there
 * must be repeated in these strings.
 */
#include "population/MobLink.h"

#include "common/NamedComponents.h"
#include "platform/engine/GameObject.h"

namespace mob {
bool CurrentActiveMob(GameObject& mob) { return NamedFlag(mob, "MobTrigger", "CurrentActiveMob"); }
bool PoolEmpty(GameObject& mob) { return NamedFlag(mob, "MobInteractable", "PoolEmpty"); }
void RespawnGangsters(GameObject& mob) {
    if (Component* part = NamedComponent(mob, "MobInteractable")) part->CallOperation("RespawnGangsters");
}
}  // namespace mob

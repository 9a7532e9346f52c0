// What a district spawner reads and calls on its gangster mob. The mob's
// components come with the gangsters, so they are reached by name; a mob
// without them reads as not active, not empty.
#pragma once

class GameObject;

namespace mob {
bool CurrentActiveMob(GameObject& mob);  // MobTrigger.CurrentActiveMob
bool PoolEmpty(GameObject& mob);         // MobInteractable.PoolEmpty
void RespawnGangsters(GameObject& mob);  // MobInteractable.RespawnGangsters()
}  // namespace mob

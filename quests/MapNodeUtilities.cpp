/*
 * Runs two one-time steps on start: numbering an object's children from 0 in child order, and
 * closing the big map.
 */
#include "quests/MapNodeUtilities.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/packages/minimap/MinimapView.h"

void NameChangerMapNodes::Start() {
    int index = 0;
    for (Transform* child : transform().Children()) child->gameObject->name = "WayPoint " + std::to_string(index++);
}

void DeactiveMapWhenActive::Start() {
    if (MapForceOff) MapForceOff->SwitchBigMap(false);
}

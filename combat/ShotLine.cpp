/*
 * Sets a line's two ends and switches its object on, or switches it off; an empty reference is
 * ignored.
 */
#include "combat/ShotLine.h"

#include "platform/engine/GameObject.h"
#include "platform/render/LineRenderer.h"

void ShowShotLine(const Ref<LineRenderer>& line, Vector3 hitPoint) {
    LineRenderer* l = line.get();
    if (!l) return;
    l->SetPositionCount(2);
    l->SetPosition(0, l->transform().Position());
    l->SetPosition(1, hitPoint);
    // Switched on last, so the line appears with the new shot's ends.
    l->gameObject->SetActive(true);
}

void HideShotLine(const Ref<LineRenderer>& line) {
    if (LineRenderer* l = line.get()) l->gameObject->SetActive(false);
}

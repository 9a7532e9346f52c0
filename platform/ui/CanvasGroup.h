// Fades and locks a UI branch: its alpha multiplies the colours below it, and
// when not interactable (or not blocking touches) nothing below takes clicks.
#pragma once
#include "platform/engine/Component.h"

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // For an element: the product of the alphas of the enabled groups above it
    // (up to one that ignores its parents).
    static float AlphaOf(const GameObject& element);
    // False when an enabled group above it is not interactable.
    static bool InteractableOf(const GameObject& element);
    // False when an enabled group above it does not block touches.
    static bool BlocksRaycastsOf(const GameObject& element);

    static void Publish(Publisher<CanvasGroup>& p);
};

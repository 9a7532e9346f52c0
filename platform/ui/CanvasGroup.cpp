/*
 * Works out the fade and locks that canvas groups put on an element by walking its parent chain
 * afresh on each query. AlphaOf multiplies along the whole walk, while the two lock queries stop
 * at the first group that says no.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"

namespace {
// Calls `visit` on each enabled group from the element up, until one ignores its parents.
template <class F>
void ForEachGroup(const GameObject& element, F visit) {
    for (const Transform* t = &element.transform; t; t = t->Parent()) {
        for (CanvasGroup* g : t->gameObject->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            if (!visit(*g)) return;
            // Tested after the visit, so a group that ignores its parents still counts itself.
            if (g->ignoreParentGroups) return;
        }
    }
}
}  // namespace

float CanvasGroup::AlphaOf(const GameObject& element) {
    float alpha = 1;
    ForEachGroup(element, [&](const CanvasGroup& g) {
        // Nested groups of 0.5 and 0.5 leave 0.25.
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableOf(const GameObject& element) {
    bool ok = true;
    // The assignment is also the return value: a false ends the walk, so a group higher up cannot
    // turn it back to true.
    ForEachGroup(element, [&](const CanvasGroup& g) { return ok = g.interactable; });
    return ok;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject& element) {
    bool ok = true;
    ForEachGroup(element, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
    return ok;
}

void CanvasGroup::Publish(Publisher<CanvasGroup>& p) {
    p.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

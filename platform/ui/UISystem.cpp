/*
 * Turns pointer input into handler calls and the canvas tree into a draw list. Drawing and hit
 * tests share the BackToFront walk, DrawList reading it forwards and RaycastAt in reverse, so what
 * is drawn last is hit first. PointerDown picks a handler and keeps it in pressed_ under the
 * pointer id; later moves and the release go to that handler wherever the pointer is. PointerUp
 * and LetGo remove the entry, and events for an id without one are ignored.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace {
bool SortsOnItsOwn(const Canvas* c) { return c && c->overrideSorting; }

// The canvases that draw on their own (the roots and the nested ones that
// override the sorting), in drawing order: rising sortingOrder, then creation order.
std::vector<Canvas*> RootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* c : World::Current()->FindObjectsOfType<Canvas>()) {
        if (!c->IsActiveAndEnabled()) continue;
        Transform* parent = c->transform().Parent();
        // A nested canvas that does not override the sorting is reached through its parent's tree;
        // listing it here too would draw it twice.
        if (parent && parent->gameObject->GetComponentInParent<Canvas>() && !SortsOnItsOwn(c)) continue;
        roots.push_back(c);
    }
    // The sort must be stable, or canvases with equal sortingOrder would lose the order they were
    // found in.
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

// Every enabled graphic on an active object below a transform, parents before
// children, earlier siblings before later ones: back to front. A nested
// canvas that sorts on its own is left for its own turn.
void Collect(const Transform& t, std::vector<Graphic*>& out, bool top = true) {
    if (!t.gameObject->ActiveInHierarchy()) return;
    // `top` exempts the canvas whose turn it is; without it an overriding canvas would skip
    // itself.
    if (!top && SortsOnItsOwn(t.gameObject->GetComponent<Canvas>())) return;
    for (Graphic* g : t.gameObject->GetComponents<Graphic>())
        if (g->IsActiveAndEnabled() && g->rectTransform()) out.push_back(g);
    for (Transform* child : t.Children()) Collect(*child, out, false);
}

std::vector<Graphic*> BackToFront(int fromOrder = std::numeric_limits<int>::min(),
                                  int toOrder = std::numeric_limits<int>::max()) {
    std::vector<Graphic*> out;
    for (Canvas* c : RootCanvases())
        if (c->sortingOrder >= fromOrder && c->sortingOrder < toOrder) Collect(c->transform(), out);
    return out;
}

// The nearest enabled pointer handler at or above an object.
Component* HandlerAt(GameObject& object) {
    // PointerHandler is no base of Component, so the cast goes across to a component's other base
    // and gives null when it has none.
    for (Transform* t = &object.transform; t; t = t->Parent())
        for (auto& c : t->gameObject->Components())
            if (c->IsActiveAndEnabled() && dynamic_cast<PointerHandler*>(c.get())) return c.get();
    return nullptr;
}
}  // namespace

UISystem& UISystem::Current() { return World::Current()->GetModule<UISystem>(); }

Graphic* UISystem::RaycastAt(Vector2 screenPosition) const {
    auto graphics = BackToFront();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic* g = *it;
        // A graphic skipped here lets the touch fall through to the one behind. Alpha is not
        // tested, so a fully faded graphic can still be hit.
        if (!g->raycastTarget || !CanvasGroup::BlocksRaycastsOf(*g->gameObject)) continue;
        if (g->rectTransform()->ContainsScreenPoint(screenPosition)) return g;
    }
    return nullptr;
}

std::vector<UIDrawItem> UISystem::DrawList(int fromOrder, int toOrder) const {
    std::vector<UIDrawItem> out;
    for (Graphic* g : BackToFront(fromOrder, toOrder)) {
        Color c = g->DrawColor();
        if (c.a <= 0) continue;
        out.push_back({g, g->rectTransform()->ScreenRect(), c});
    }
    return out;
}

void UISystem::PointerDown(int pointerId, Vector2 screenPosition) {
    if (pressed_.count(pointerId)) LetGo(pointerId);  // a release that never came
    Graphic* g = RaycastAt(screenPosition);
    if (!g) return;
    Component* handler = HandlerAt(*g->gameObject);
    // The press ends here even if something behind has a handler: the topmost graphic alone
    // decides.
    if (!handler) return;
    PointerEventData data{pointerId, screenPosition, screenPosition, {0, 0}};
    // Recorded before the callback, so the handler already sees this pointer as down.
    pressed_[pointerId] = Press{Ref<Component>(handler), data};
    dynamic_cast<PointerHandler*>(handler)->OnPointerDown(data);
}

void UISystem::PointerMove(int pointerId, Vector2 screenPosition) {
    auto it = pressed_.find(pointerId);
    if (it == pressed_.end()) return;
    Component* handler = it->second.handler.get();
    // The stored position stays put while the handler is disabled, so the first drag after it is
    // enabled again carries the whole movement.
    if (!handler || !handler->IsActiveAndEnabled()) return;
    PointerEventData& data = it->second.data;
    data.delta = screenPosition - data.position;
    data.position = screenPosition;
    if (data.delta == Vector2(0, 0)) return;
    dynamic_cast<PointerHandler*>(handler)->OnDrag(data);
}

void UISystem::PointerUp(int pointerId, Vector2 screenPosition) {
    auto it = pressed_.find(pointerId);
    if (it == pressed_.end()) return;
    // Copied and erased before any callback, so a handler that releases pointers itself finds this
    // one already gone and gets no second release.
    Press press = it->second;
    pressed_.erase(it);
    Component* handler = press.handler.get();
    if (!handler || !handler->IsActiveAndEnabled()) return;
    PointerEventData data = press.data;
    // The last stretch of movement arrives with the release; no OnDrag is sent for it.
    data.delta = screenPosition - data.position;
    data.position = screenPosition;
    auto* h = dynamic_cast<PointerHandler*>(handler);
    h->OnPointerUp(data);
    // A click is a release over the element that took the press.
    Graphic* g = RaycastAt(screenPosition);
    // The reference is read again because OnPointerUp may have destroyed the handler. Comparing
    // handlers, not graphics, lets a press on a button's picture and a release on another of its
    // graphics count as a click.
    if (g && press.handler.get() && HandlerAt(*g->gameObject) == handler) h->OnPointerClick(data);
}

void UISystem::LetGo(int pointerId) {
    auto it = pressed_.find(pointerId);
    if (it == pressed_.end()) return;
    Press press = it->second;
    pressed_.erase(it);
    Component* handler = press.handler.get();
    // The release carries the last known position, and no click follows.
    if (handler && handler->IsActiveAndEnabled()) dynamic_cast<PointerHandler*>(handler)->OnPointerUp(press.data);
}

void UISystem::ReleaseAllPointers() {
    std::vector<int> ids;
    // The ids are copied first because LetGo erases from pressed_, which would break a loop
    // running over it.
    for (auto& entry : pressed_) ids.push_back(entry.first);
    for (int id : ids) LetGo(id);
}

// The UI module: routes pointers (touches and the mouse) to the topmost
// element that takes touches, and lists what the app draws, back to front.
// Pointers reach it from the input module each frame, or from a test.
#pragma once
#include <limits>
#include <map>
#include <vector>

#include "platform/engine/Module.h"
#include "platform/engine/Color.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

class Graphic;
class Component;

// One element to draw: its screen rectangle and colour with group alpha applied.
struct UIDrawItem {
    const Graphic* graphic;
    Rect rect;
    Color color;
};

class UISystem : public Module {
public:
    // The current world's UI module.
    static UISystem& Current();

    void PointerDown(int pointerId, Vector2 screenPosition);
    void PointerMove(int pointerId, Vector2 screenPosition);
    void PointerUp(int pointerId, Vector2 screenPosition);
    // Lets every pointer go at once (a pause, a scene change): handlers see the release, no click.
    void ReleaseAllPointers();
    bool IsPointerDown(int pointerId) const { return pressed_.count(pointerId) > 0; }

    // The topmost graphic that takes touches at a screen point, or null.
    Graphic* RaycastAt(Vector2 screenPosition) const;
    // Whether a pointer at this point would land on the UI (so the world ignores it).
    bool IsPointerOverUI(Vector2 screenPosition) const { return RaycastAt(screenPosition) != nullptr; }

    // Every drawn graphic, back to front; with an order range, only those of
    // the canvases whose sortingOrder lies in [fromOrder, toOrder).
    std::vector<UIDrawItem> DrawList(int fromOrder = std::numeric_limits<int>::min(),
                                     int toOrder = std::numeric_limits<int>::max()) const;

    void SceneUnloading() override { pressed_.clear(); }

private:
    void LetGo(int pointerId);
    struct Press {
        Ref<Component> handler;  // the handler that took the press
        PointerEventData data;
    };
    std::map<int, Press> pressed_;
};

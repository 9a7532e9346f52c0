// What a UI element does with a touch or mouse pointer. The UI system sends a
// pointer's events to the nearest handler at or above the graphic it lands on.
#pragma once
#include "platform/engine/Mathf.h"

struct PointerEventData {
    int pointerId = 0;         // a touch's id, or -1 for the mouse
    Vector2 position{0};       // screen pixels
    Vector2 pressPosition{0};  // where it went down
    Vector2 delta{0};          // movement since the last event
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) {}
    virtual void OnPointerUp(const PointerEventData& data) {}
    virtual void OnDrag(const PointerEventData& data) {}
    // A press and release on the same handler.
    virtual void OnPointerClick(const PointerEventData& data) {}
};

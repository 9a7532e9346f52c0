/*
 * Turns a finger's swipe into two axis values that last one frame. Drag events add up in
 * frameDelta_ and rewrite the axes with the running total; the input module's frameStarted
 * notification then resets both before new pointer events arrive. wrote_ links the two steps.
 */
#include "platform/input/TouchPad.h"

#include "platform/input/InputSystem.h"

namespace {
constexpr int kNoPointer = -2;
}  // namespace

// Names are registered at the first frame, once the scene has set them.
void TouchPad::Start() {
    InputSystem& input = InputSystem::Of(*this);
    input.RegisterAxis(horizontalAxisName);
    input.RegisterAxis(verticalAxisName);
}

void TouchPad::OnEnable() {
    InputSystem& input = InputSystem::Of(*this);
    subscription_ = input.releaseNotification.Subscribe([this] { Release(); }, this);
    frameSubscription_ = input.frameStarted.Subscribe([this] { NewFrame(); }, this);
}

void TouchPad::OnDisable() {
    Release();
    InputSystem& input = InputSystem::Of(*this);
    input.releaseNotification.Unsubscribe(subscription_);
    input.frameStarted.Unsubscribe(frameSubscription_);
}

void TouchPad::Release() {
    pointer_ = kNoPointer;
    frameDelta_ = Vector2(0);
    if (wrote_) Write(0, 0);
    wrote_ = false;
}

void TouchPad::OnPointerDown(const PointerEventData& data) {
    // Further fingers are ignored while one holds the pad.
    if (pointer_ == kNoPointer) pointer_ = data.pointerId;
}

void TouchPad::OnDrag(const PointerEventData& data) {
    if (data.pointerId != pointer_) return;
    frameDelta_ += data.delta;
    // Writes the total and not just this event's movement, as each write replaces the last: drags
    // of 10 and 5 pixels at sensitivity 0.1 end at 1.5.
    Write(frameDelta_.x * Xsensitivity, frameDelta_.y * Ysensitivity);
    wrote_ = true;
}

void TouchPad::OnPointerUp(const PointerEventData& data) {
    // A swipe already written stays readable after the finger lifts, until NewFrame clears it.
    if (data.pointerId == pointer_) pointer_ = kNoPointer;
}

void TouchPad::NewFrame() {
    // Every reader has seen last frame's swipe: this frame starts at rest.
    frameDelta_ = Vector2(0);
    if (wrote_) Write(0, 0);
    wrote_ = false;
}

void TouchPad::Write(float x, float y) {
    InputSystem& input = InputSystem::Of(*this);
    input.SetAxis(horizontalAxisName, x);
    input.SetAxis(verticalAxisName, y);
}

void TouchPad::Publish(Publisher<TouchPad>& p) {
    p.Op("Release", &TouchPad::Release).Field("Xsensitivity", &TouchPad::Xsensitivity).Field("Ysensitivity", &TouchPad::Ysensitivity);
}

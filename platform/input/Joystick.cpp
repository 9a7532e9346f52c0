/*
 * Turns one finger's drag into a push and hands it to the input module, as named axes or as held
 * keys. Pointer events, the forced-forward switch and Release change the stored state and then
 * call Apply, which writes the whole result out again. Nothing here runs per frame, so the written
 * values stand until the next change.
 */
#include "platform/input/Joystick.h"

#include "platform/input/InputSystem.h"

namespace {
constexpr int kNoPointer = -2;
}  // namespace

// Names are registered at the first frame, once the scene has set them.
void Joystick::Start() {
    InputSystem& input = InputSystem::Of(*this);
    if (reportAsKeys) return;
    if (axesToUse != JoystickAxes::OnlyVertical) input.RegisterAxis(horizontalAxisName);
    if (axesToUse != JoystickAxes::OnlyHorizontal) input.RegisterAxis(verticalAxisName);
}

void Joystick::OnEnable() {
    subscription_ = InputSystem::Of(*this).releaseNotification.Subscribe([this] { Release(); }, this);
}

void Joystick::OnDisable() {
    // Axes and keys keep their last value, so a stick disabled in mid-push must write its rest
    // state or the push would go on.
    Release();
    InputSystem::Of(*this).releaseNotification.Unsubscribe(subscription_);
}

void Joystick::ForceForward() {
    forcedForward_ = true;
    Apply();
}

void Joystick::HaltForward() {
    forcedForward_ = false;
    Apply();
}

void Joystick::Release() {
    pointer_ = kNoPointer;
    horizontal_ = vertical_ = 0;
    forcedForward_ = false;
    Apply();
}

void Joystick::OnPointerDown(const PointerEventData& data) {
    if (pointer_ != kNoPointer) return;  // one finger steers
    pointer_ = data.pointerId;
    start_ = data.position;
    Track(data.position);
}

void Joystick::OnDrag(const PointerEventData& data) {
    if (data.pointerId == pointer_) Track(data.position);
}

void Joystick::OnPointerUp(const PointerEventData& data) {
    if (data.pointerId != pointer_) return;
    pointer_ = kNoPointer;
    // The forced-forward flag is left alone, so Vertical() still gives 1 after the finger lifts.
    horizontal_ = vertical_ = 0;
    Apply();
}

void Joystick::Track(Vector2 position) {
    Vector2 offset = position - start_;
    float range = MovementRange > 0 ? MovementRange : 1.0f;
    float length = glm::length(offset);
    // Pulls the offset back onto the circle of radius range and keeps its direction: with range
    // 100, a drag of (300, 400) has length 500, becomes (60, 80) and gives a push of 0.6 and 0.8.
    if (length > range) offset *= range / length;
    horizontal_ = axesToUse == JoystickAxes::OnlyVertical ? 0 : offset.x / range;
    vertical_ = axesToUse == JoystickAxes::OnlyHorizontal ? 0 : offset.y / range;
    Apply();
}

void Joystick::Apply() {
    InputSystem& input = InputSystem::Of(*this);
    float h = Horizontal(), v = Vertical();
    if (reportAsKeys) {
        // All four keys are written each time, so swinging from right to left releases D as it
        // presses A.
        auto set = [&](KeyCode key, bool held) { held ? input.PressKey(key) : input.ReleaseKey(key); };
        set(KeyCode::D, h > keyThreshold);
        set(KeyCode::A, h < -keyThreshold);
        set(KeyCode::W, v > keyThreshold);
        set(KeyCode::S, v < -keyThreshold);
        return;
    }
    if (axesToUse != JoystickAxes::OnlyVertical) input.SetAxis(horizontalAxisName, h);
    if (axesToUse != JoystickAxes::OnlyHorizontal) input.SetAxis(verticalAxisName, v);
}

void Joystick::Publish(Publisher<Joystick>& p) {
    p.Op("ForceForward", &Joystick::ForceForward)
        .Op("HaltForward", &Joystick::HaltForward)
        .Op("Release", &Joystick::Release)
        .Field("MovementRange", &Joystick::MovementRange);
}

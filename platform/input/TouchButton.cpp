#include "platform/input/TouchButton.h"

#include "platform/input/InputSystem.h"

// The name is registered at the first frame, once the scene has set it (a press registers it too).
void TouchButton::Start() {
    if (key == KeyCode::None) InputSystem::Of(*this).RegisterButton(buttonName);
}

void TouchButton::OnEnable() {
    subscription_ = InputSystem::Of(*this).releaseNotification.Subscribe([this] { ReleaseAllTouches(); }, this);
}

void TouchButton::OnDisable() {
    ReleaseAllTouches();
    InputSystem::Of(*this).releaseNotification.Unsubscribe(subscription_);
}

void TouchButton::Press() {
    if (key != KeyCode::None)
        InputSystem::Of(*this).PressKey(key);
    else
        InputSystem::Of(*this).SetButtonDown(buttonName);
}

void TouchButton::Release() {
    if (key != KeyCode::None)
        InputSystem::Of(*this).ReleaseKey(key);
    else
        InputSystem::Of(*this).SetButtonUp(buttonName);
}

void TouchButton::OnPointerDown(const PointerEventData& data) {
    bool first = touches_.empty();
    touches_.insert(data.pointerId);
    if (first) Press();
}

void TouchButton::OnPointerUp(const PointerEventData& data) {
    if (touches_.erase(data.pointerId) && touches_.empty()) Release();
}

void TouchButton::ReleaseAllTouches() {
    // Released even with no touch held: a script may have pressed the name.
    touches_.clear();
    Release();
}

void TouchButton::Publish(Publisher<TouchButton>& p) {
    p.Op("ReleaseAllTouches", &TouchButton::ReleaseAllTouches).Field("buttonName", &TouchButton::buttonName);
}

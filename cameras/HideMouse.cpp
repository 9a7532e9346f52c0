/*
 * Keeps one flag, flipped by Escape, and writes the cursor's lock and visibility from it every
 * frame, so a change made elsewhere does not last.
 */
#include "cameras/HideMouse.h"

#include "platform/input/Cursor.h"
#include "platform/input/Input.h"

void HideMouse::Publish(Publisher<HideMouse>& p) { p.Field("MouseToggle", &HideMouse::MouseToggle); }

void HideMouse::Start() {
    MouseToggle = true;
    Apply();
}

void HideMouse::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) MouseToggle = !MouseToggle;
    Apply();
}

void HideMouse::Apply() {
    Cursor::SetLockState(MouseToggle ? CursorLockMode::Confined : CursorLockMode::None);
    Cursor::SetVisible(!MouseToggle);
}

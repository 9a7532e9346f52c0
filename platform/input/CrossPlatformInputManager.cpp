/*
 * Forwards reads and writes of named on-screen controls to the InputSystem of the current world,
 * which must exist; no state is kept here.
 */
#include "platform/input/CrossPlatformInputManager.h"

#include "platform/input/InputSystem.h"

namespace CrossPlatformInputManager {
namespace {
InputSystem& Sys() { return InputSystem::Current(); }
}  // namespace

bool GetButton(const std::string& name) { return Sys().GetButton(name); }
bool GetButtonDown(const std::string& name) { return Sys().GetButtonDown(name); }
bool GetButtonUp(const std::string& name) { return Sys().GetButtonUp(name); }
float GetAxis(const std::string& name) { return Sys().GetAxis(name); }
// The raw axis equals GetAxis, since no smoothing is applied to either.
float GetAxisRaw(const std::string& name) { return Sys().GetAxis(name); }

void SetButtonDown(const std::string& name) { Sys().SetButtonDown(name); }
void SetButtonUp(const std::string& name) { Sys().SetButtonUp(name); }
void SetAxis(const std::string& name, float value) { Sys().SetAxis(name, value); }

void RegisterVirtualButton(const std::string& name) { Sys().RegisterButton(name); }
void RegisterVirtualAxis(const std::string& name) { Sys().RegisterAxis(name); }
void UnRegisterVirtualButton(const std::string& name) { Sys().UnregisterButton(name); }
void UnRegisterVirtualAxis(const std::string& name) { Sys().UnregisterAxis(name); }
bool ButtonExists(const std::string& name) { return Sys().ButtonExists(name); }
bool AxisExists(const std::string& name) { return Sys().AxisExists(name); }

Notification& ReleaseNotification() { return Sys().releaseNotification; }

// Without listeners nothing is released, not even names a script pressed. Otherwise the handlers
// let go first and the sweep then catches what is still held; a button a handler already released
// keeps its release frame, because a second release is ignored.
bool ReleaseAll() {
    Notification& n = ReleaseNotification();
    if (!n.HasListeners()) return false;
    n.Raise();
    Sys().ReleaseAllVirtual();
    return true;
}
}  // namespace CrossPlatformInputManager

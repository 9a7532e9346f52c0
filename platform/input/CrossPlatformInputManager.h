// The named controls of the on-screen package (buttons, axes) in the current
// world. The on-screen controls write them; the game reads them by name; a
// script (a test, the headless run) presses and releases them by name.
// Reading a name nobody registered is one log line per name and reads as
// released or 0.
#pragma once
#include <string>

#include "platform/engine/Notification.h"

namespace CrossPlatformInputManager {
bool GetButton(const std::string& name);
bool GetButtonDown(const std::string& name);
bool GetButtonUp(const std::string& name);
float GetAxis(const std::string& name);
float GetAxisRaw(const std::string& name);

void SetButtonDown(const std::string& name);
void SetButtonUp(const std::string& name);
void SetAxis(const std::string& name, float value);
inline void SetAxisPositive(const std::string& name) { SetAxis(name, 1); }
inline void SetAxisNegative(const std::string& name) { SetAxis(name, -1); }
inline void SetAxisZero(const std::string& name) { SetAxis(name, 0); }

void RegisterVirtualButton(const std::string& name);
void RegisterVirtualAxis(const std::string& name);
void UnRegisterVirtualButton(const std::string& name);
void UnRegisterVirtualAxis(const std::string& name);
bool ButtonExists(const std::string& name);
bool AxisExists(const std::string& name);

// The static release notification of the button handlers: raising it puts
// every on-screen button and axis into its released state. Raise it only when
// HasListeners().
Notification& ReleaseNotification();
// When someone listens: raises the release notification and also lets go of
// every name a script pressed or set; returns whether it did.
bool ReleaseAll();
}  // namespace CrossPlatformInputManager

// The raw devices of the current world: keys, mouse, touches and device axes.
// Named on-screen controls are read through CrossPlatformInputManager.
#pragma once
#include <string>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace Input {
bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
// By name ("w", "W", "space"); an unknown name is a log line and reads as released.
bool GetKey(const std::string& name);
bool GetKeyDown(const std::string& name);
bool GetKeyUp(const std::string& name);
bool anyKey();
bool anyKeyDown();

bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
Vector2 mousePosition();
Vector2 mouseScrollDelta();

int touchCount();
// The touch at an index of this frame's touches; an index out of range is a log line and a default touch.
Touch GetTouch(int index);
const std::vector<Touch>& touches();

// A device axis: "Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel", or one the app set.
float GetAxis(const std::string& name);
float GetAxisRaw(const std::string& name);
}  // namespace Input


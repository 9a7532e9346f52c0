/*
 * Answers polling calls for keys, mouse, touches and device axes by forwarding them to the current
 * world's InputSystem, so a world must be current. Key names are first turned into key codes, and
 * touch indices are checked here.
 */
#include "platform/input/Input.h"

#include "platform/engine/Log.h"
#include "platform/input/InputSystem.h"

namespace {
InputSystem& Sys() { return InputSystem::Current(); }

// An unknown name yields None, which InputSystem rejects as a key, so the read comes out false
// after the log line.
KeyCode Named(const std::string& name) {
    KeyCode key = KeyCodeFromName(name);
    if (key == KeyCode::None) Sys().ReportUnknown("Key", name, "released");
    return key;
}
}  // namespace

namespace Input {
bool GetKey(KeyCode key) { return Sys().GetKey(key); }
bool GetKeyDown(KeyCode key) { return Sys().GetKeyDown(key); }
bool GetKeyUp(KeyCode key) { return Sys().GetKeyUp(key); }
bool GetKey(const std::string& name) { return Sys().GetKey(Named(name)); }
bool GetKeyDown(const std::string& name) { return Sys().GetKeyDown(Named(name)); }
bool GetKeyUp(const std::string& name) { return Sys().GetKeyUp(Named(name)); }
bool anyKey() { return Sys().anyKey(); }
bool anyKeyDown() { return Sys().anyKeyDown(); }

bool GetMouseButton(int button) { return Sys().GetMouseButton(button); }
bool GetMouseButtonDown(int button) { return Sys().GetMouseButtonDown(button); }
bool GetMouseButtonUp(int button) { return Sys().GetMouseButtonUp(button); }
Vector2 mousePosition() { return Sys().mousePosition(); }
Vector2 mouseScrollDelta() { return Sys().mouseScrollDelta(); }

int touchCount() { return static_cast<int>(Sys().touches().size()); }

// Indices can shift when a finger lifts, so follow a finger across frames by its fingerId.
Touch GetTouch(int index) {
    const auto& all = Sys().touches();
    if (index < 0 || index >= static_cast<int>(all.size())) {
        Debug::LogError("Input.GetTouch: index " + std::to_string(index) + " is out of range of " +
                        std::to_string(all.size()) + " touches");
        return {};
    }
    return all[static_cast<size_t>(index)];
}

// BeginFrame rebuilds this list, so copy a touch that must outlast the frame.
const std::vector<Touch>& touches() { return Sys().touches(); }

// Reads device axes, not the virtual ones set through SetAxis; the raw form gives the same value.
float GetAxis(const std::string& name) { return Sys().GetDeviceAxis(name); }
float GetAxisRaw(const std::string& name) { return Sys().GetDeviceAxis(name); }
}  // namespace Input

// One thing a device did, as the game takes it: the window turns its events
// into these, a recording writes them down (app/script/DeviceRecorder), and a
// replay plays them back through the same ApplyDeviceEvent, so a replayed
// session meets the game exactly as the devices did.
#pragma once
#include <string>

#include "platform/engine/Mathf.h"
#include "platform/input/KeyCode.h"

class ControlMapper;
class World;

enum class DeviceKind { Key, MouseMove, MouseButton, Look, Scroll, Touch, PadButton, PadAxis, ReleaseAll };
enum class FingerPhase { Down, Move, Up };

struct DeviceEvent {
    DeviceKind kind = DeviceKind::Key;
    KeyCode key = KeyCode::None;       // Key
    bool down = false;                 // Key, MouseButton, PadButton
    int button = -1;                   // MouseButton: 0 left, 1 right, 2 middle
    int finger = 0;                    // Touch
    FingerPhase phase = FingerPhase::Down;  // Touch
    Vector2 position{0};               // MouseMove, MouseButton, Touch: screen pixels, y up
    Vector2 delta{0};                  // Look (pixels this frame), Scroll
    std::string name;                  // PadButton, PadAxis: the pad's name for it
    float value = 0;                   // PadAxis, -1..1
};

// Into the input state and the control mapper's named controls. A mouse press
// asks the UI whether it lands on an element (which then takes it).
void ApplyDeviceEvent(World& world, ControlMapper& mapper, const DeviceEvent& event);

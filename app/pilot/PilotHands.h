// The pilot's hands on a player's devices: a game controller's sticks and
// buttons, keys, and the mouse on the on-screen buttons. What it holds is
// turned each frame into the device events that changed, with the values a
// controller reports (16-bit, past its dead zone), so the window that takes
// them records exactly what the game then meets.
#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/devices/DeviceEvent.h"
#include "platform/engine/Mathf.h"
#include "platform/input/KeyCode.h"

class World;

class PilotHands {
public:
    // The left stick: `forward` and `right`, -1..1 (the game's "Vertical" and "Horizontal").
    void Move(float forward, float right);
    // The right stick: the camera's turn (right positive) and tilt (down positive).
    void Look(float turn, float tilt);
    void Key(KeyCode key, bool down);
    void PadButton(const std::string& name, bool down);
    // Starts a mouse click on the button the target means (ButtonFinder.h), when it is
    // pressable and its middle is not covered; false when there is none to click.
    bool Click(const World& world, std::string_view target);
    // Sticks centred, every key and button let go.
    void LetGo();

    // The device events since the last frame, positions in screen pixels (y up).
    std::vector<DeviceEvent> Take();

    // What a controller reports for a stick pushed to `v`: 16-bit steps, nothing inside its dead zone.
    static float PadValue(float v);

private:
    void Axis(const std::string& name, float value);

    std::map<std::string, float> axes_, sentAxes_;
    std::set<KeyCode> keys_, sentKeys_;
    std::set<std::string> pads_, sentPads_;
    enum class ClickPhase { None, Press, Release };
    ClickPhase click_ = ClickPhase::None;
    Vector2 clickAt_{0};
};

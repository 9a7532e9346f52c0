// Device events onto the game's controls through the bindings table: keys and
// mouse buttons go to the raw input state and to the named buttons and axes
// they are bound to; controller buttons and sticks to theirs; bound keys click
// UI buttons. A named button stays down while any of its sources is held.
// Knows no device library: the window translates its events into these calls.
#pragma once
#include <map>
#include <set>
#include <string>

#include "platform/engine/Mathf.h"
#include "platform/input/KeyCode.h"

class World;

class ControlMapper {
public:
    void KeyDown(World& world, KeyCode key);
    void KeyUp(World& world, KeyCode key);
    // `overUI`: the press lands on a UI element, which takes it instead of the game's buttons.
    void MouseButtonDown(World& world, int button, bool overUI);
    void MouseButtonUp(World& world, int button);
    void PadButtonDown(World& world, const std::string& padButton);
    void PadButtonUp(World& world, const std::string& padButton);
    // A stick or trigger by its pad name, -1..1 (dead zone already applied).
    void PadAxis(World& world, const std::string& padAxis, float value);
    // The mouse's motion this frame, in pixels (y up), while it looks around; zero otherwise.
    void MouseLook(World& world, Vector2 pixels);
    // Lets go of everything (the window lost focus).
    void ReleaseAll(World& world);

    // True once for each press of an overlay's key ("help", "debug").
    bool TakeOverlayToggle(const std::string& overlay);

private:
    void SourceDown(World& world, const std::string& source);
    void SourceUp(World& world, const std::string& source);
    void Hold(World& world, const std::string& control, const std::string& source);
    void Free(World& world, const std::string& control, const std::string& source);
    void RefreshAxis(World& world, const std::string& control);

    std::map<std::string, std::set<std::string>> held_;  // a named button -> the sources holding it
    std::set<std::string> downSources_;                  // "key:W", "mouse:0", "pad:a"
    std::map<std::string, float> padAxes_;               // pad axis name -> value
    std::set<std::string> overlayToggles_;
    Vector2 mouseLook_{0};
};

/*
 * Turns device events into the game's named buttons, axes, UI clicks and overlay toggles. Each
 * key, mouse button or pad button becomes a source string; SourceDown and SourceUp keep the set of
 * sources that are down and apply every binding that matches. Buttons count their holders through
 * Hold and Free, while axes are worked out afresh by RefreshAxis from the held sources, the stored
 * stick positions and the latest mouse motion. Keys and mouse buttons also go to the raw input
 * state, whether or not a binding uses them.
 */
#include "app/devices/ControlMapper.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/devices/Bindings.h"
#include "app/devices/ButtonFinder.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"

namespace {
// The prefixes keep devices apart in the one set of sources, so pad button "a" is never taken for
// a key.
std::string KeySource(KeyCode key) {
    return std::string("key:") + KeyName(key);
}
std::string MouseSource(int button) {
    return "mouse:" + std::to_string(button);
}
std::string PadSource(const std::string& button) {
    return "pad:" + button;
}

// The table's key name is turned into a KeyCode and back, so both sides of the comparison carry
// the name KeyName gives.
bool Matches(const Binding& b, const std::string& source) {
    for (const auto& k : b.keys)
        if (source == KeySource(KeyCodeFromName(k))) return true;
    if (b.mouseButton >= 0 && source == MouseSource(b.mouseButton)) return true;
    return !b.padButton.empty() && source == PadSource(b.padButton);
}

bool Contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}
}  // namespace

void ControlMapper::KeyDown(World& world, KeyCode key) {
    InputSystem::Current().PressKey(key);
    SourceDown(world, KeySource(key));
}

void ControlMapper::KeyUp(World& world, KeyCode key) {
    InputSystem::Current().ReleaseKey(key);
    SourceUp(world, KeySource(key));
}

void ControlMapper::MouseButtonDown(World& world, int button, bool overUI) {
    InputSystem::Current().PressMouseButton(button);
    // A press over the UI reaches the raw mouse state but drives no binding, so clicking a menu
    // doesn't also fire.
    if (!overUI) SourceDown(world, MouseSource(button));
}

void ControlMapper::MouseButtonUp(World& world, int button) {
    InputSystem::Current().ReleaseMouseButton(button);
    // Needs no overUI: SourceUp ignores a source that never went down, and a press begun in the
    // world is released even if the pointer now lies over the UI.
    SourceUp(world, MouseSource(button));
}

void ControlMapper::PadButtonDown(World& world, const std::string& padButton) {
    SourceDown(world, PadSource(padButton));
}

void ControlMapper::PadButtonUp(World& world, const std::string& padButton) {
    SourceUp(world, PadSource(padButton));
}

void ControlMapper::PadAxis(World& world, const std::string& padAxis, float value) {
    // Stored before the refresh, because RefreshAxis reads the stick from here.
    padAxes_[padAxis] = value;
    for (const auto& p : PadAxisBindings())
        if (p.padAxis == padAxis)
            for (const auto& control : p.controls) RefreshAxis(world, control);
}

void ControlMapper::MouseLook(World& world, Vector2 pixels) {
    // Repeated zeros are skipped, but the first zero after a motion goes through. It has to, since
    // the last motion stays in mouseLook_ and would keep the camera turning.
    if (pixels == mouseLook_ && pixels == Vector2(0)) return;
    mouseLook_ = pixels;
    // The leading :: reaches the table's function; inside this class the plain name means the
    // method.
    const MouseLookBinding& look = ::MouseLook();
    for (const auto& c : look.xControls) RefreshAxis(world, c);
    for (const auto& c : look.yControls) RefreshAxis(world, c);
}

void ControlMapper::ReleaseAll(World& world) {
    // A copy, because SourceUp erases from downSources_ while this loop runs.
    std::vector<std::string> sources(downSources_.begin(), downSources_.end());
    for (const auto& s : sources) SourceUp(world, s);
    InputSystem& input = InputSystem::Current();
    for (int key = 1; key < static_cast<int>(KeyCode::Count); ++key)
        input.ReleaseKey(static_cast<KeyCode>(key));
    for (int b = 0; b < 3; ++b) input.ReleaseMouseButton(b);
    std::vector<std::string> axes;
    for (const auto& [axis, value] : padAxes_) axes.push_back(axis);
    // Going through PadAxis zeroes the stored stick and also refreshes the axes it drives.
    for (const auto& axis : axes) PadAxis(world, axis, 0);
    MouseLook(world, Vector2(0));
}

// Taking a toggle removes it, so it is reported once; presses made before it is taken count as
// one.
bool ControlMapper::TakeOverlayToggle(const std::string& overlay) {
    return overlayToggles_.erase(overlay) > 0;
}

void ControlMapper::SourceDown(World& world, const std::string& source) {
    if (!downSources_.insert(source).second) return;  // a key's repeat, or a second report
    // No stop at the first match, as one source may serve several bindings: LeftShift holds both
    // Sprint and Run.
    for (const Binding& b : Bindings()) {
        if (!Matches(b, source)) continue;
        switch (b.kind) {
            case ControlKind::Button:
                Hold(world, b.control, source);
                break;
            case ControlKind::Axis:
                RefreshAxis(world, b.control);
                break;
            case ControlKind::UIButton:
                // The target is looked up at the moment of the press; when no such button is
                // pressable, the press does nothing.
                if (Button* button = FindPressable(world, b.control)) button->Click();
                break;
            case ControlKind::Overlay:
                overlayToggles_.insert(b.control);
                break;
            case ControlKind::Key:
                break;  // held in the raw key state already
        }
    }
}

void ControlMapper::SourceUp(World& world, const std::string& source) {
    // The source leaves the set before any axis is refreshed, otherwise RefreshAxis would still
    // count it as held. UI clicks and overlay toggles act on the press alone and need nothing
    // here.
    if (!downSources_.erase(source)) return;
    for (const Binding& b : Bindings()) {
        if (!Matches(b, source)) continue;
        if (b.kind == ControlKind::Button) Free(world, b.control, source);
        if (b.kind == ControlKind::Axis) RefreshAxis(world, b.control);
    }
}

// Only the first source presses the button and, in Free, only the last one lets it go. With Space
// and pad a both on Jump, releasing Space leaves Jump held.
void ControlMapper::Hold(World&, const std::string& control, const std::string& source) {
    auto& sources = held_[control];
    bool wasHeld = !sources.empty();
    sources.insert(source);
    if (!wasHeld) InputSystem::Current().SetButtonDown(control);
}

void ControlMapper::Free(World&, const std::string& control, const std::string& source) {
    auto it = held_.find(control);
    if (it == held_.end() || !it->second.erase(source)) return;
    if (it->second.empty()) InputSystem::Current().SetButtonUp(control);
}

void ControlMapper::RefreshAxis(World&, const std::string& control) {
    float keys = 0;
    for (const Binding& b : Bindings()) {
        if (b.kind != ControlKind::Axis || b.control != control) continue;
        // A row counts once however many of its keys are down: W with UpArrow gives 1, and W with
        // S gives 1 - 1 = 0.
        bool held = std::any_of(downSources_.begin(), downSources_.end(),
                                [&](const std::string& s) { return Matches(b, s); });
        if (held) keys += b.value;
    }
    float value = Mathf::Clamp(keys, -1.0f, 1.0f);
    for (const auto& p : PadAxisBindings()) {
        if (!Contains(p.controls, control)) continue;
        auto it = padAxes_.find(p.padAxis);
        float pad = it == padAxes_.end() ? 0 : it->second * p.scale;
        // The stronger of keys and stick wins instead of their sum: a stick at 0.8 loses to a held
        // S at -1 and replaces a 0 from no keys. On a tie the keys stay.
        if (std::fabs(pad) > std::fabs(value)) value = pad;
    }
    const MouseLookBinding& look = ::MouseLook();
    // Mouse motion is added after the clamp, so it may pass 1: 40 pixels at 0.05 add 2.
    if (Contains(look.xControls, control)) value += mouseLook_.x * look.unitsPerPixel;
    if (Contains(look.yControls, control)) value += mouseLook_.y * look.unitsPerPixel;
    InputSystem::Current().SetAxis(control, value);
}

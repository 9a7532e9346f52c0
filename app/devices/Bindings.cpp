/*
 * Holds the constant tables that tie keys, mouse and controller to named controls, and answers
 * questions about them. The control mapper walks the tables to drive the game, while
 * BindingHelpLines turns the same rows into text, so a row added here reaches both. Each table is
 * built on its first use and handed out by reference, and nothing changes it afterwards.
 */
#include "app/devices/Bindings.h"

#include <algorithm>

const std::vector<Binding>& Bindings() {
    // Each row gives action, kind, control, value, keys, mouse button and pad button, in the order
    // of Binding's fields. A mouse button of -1 or an empty pad name means that device has no part
    // in it. An axis takes one row per direction, with values 1 and -1, which the mapper adds up.
    // Sources may repeat: LeftShift and pad b each drive both Sprint and Run.
    static const std::vector<Binding> table = {
        {"Move forward", ControlKind::Axis, "Vertical", 1, {"W", "UpArrow"}, -1, ""},
        {"Move back", ControlKind::Axis, "Vertical", -1, {"S", "DownArrow"}, -1, ""},
        {"Move left", ControlKind::Axis, "Horizontal", -1, {"A", "LeftArrow"}, -1, ""},
        {"Move right", ControlKind::Axis, "Horizontal", 1, {"D", "RightArrow"}, -1, ""},
        {"Fire", ControlKind::Button, "RobotGunFire", 1, {}, 0, "rightshoulder"},
        {"Melee", ControlKind::Button, "MeeleButton", 1, {"F"}, 2, "x"},
        {"Web", ControlKind::Button, "web", 1, {"G"}, -1, "y"},
        {"Jump", ControlKind::Button, "Jump", 1, {"Space"}, -1, "a"},
        {"Sprint", ControlKind::Button, "Sprint", 1, {"LeftShift"}, -1, "b"},
        {"Run", ControlKind::Button, "Run", 1, {"LeftShift"}, -1, "b"},
        {"Fly up", ControlKind::Key, "", 1, {"I"}, -1, ""},
        {"Fly down", ControlKind::Key, "", 1, {"K"}, -1, ""},
        {"Turn left (flying)", ControlKind::Key, "", 1, {"J"}, -1, ""},
        {"Turn right (flying)", ControlKind::Key, "", 1, {"L"}, -1, ""},
        {"Transform (first button)",
         ControlKind::UIButton,
         "*TransformationButtons>1",
         1,
         {"Alpha1"},
         -1,
         "dpup"},
        {"Transform (second button)",
         ControlKind::UIButton,
         "*TransformationButtons>2",
         1,
         {"Alpha2"},
         -1,
         "dpright"},
        {"Transform (third button)",
         ControlKind::UIButton,
         "*TransformationButtons>3",
         1,
         {"Alpha3"},
         -1,
         "dpdown"},
        {"Answer call",
         ControlKind::UIButton,
         "AcceptCallButton|AcceptButton",
         1,
         {"Return"},
         -1,
         "leftshoulder"},
        {"Pause / resume",
         ControlKind::UIButton,
         "PauseButton|ResumeButton",
         1,
         {"Escape", "P"},
         -1,
         "start"},
        {"Help", ControlKind::Overlay, "help", 1, {"F1"}, -1, ""},
        {"Debug overlay", ControlKind::Overlay, "debug", 1, {"F3"}, -1, ""},
    };
    return table;
}

const std::vector<PadAxisBinding>& PadAxisBindings() {
    // Rows that share an action are joined into one help line. The scale of -1 turns the pad's
    // downward y around, so a stick pushed up, say -0.8, gives 0.8 on "Vertical".
    static const std::vector<PadAxisBinding> table = {
        {"Move", "leftx", {"Horizontal"}, 1},
        {"Move", "lefty", {"Vertical"}, -1},
        {"Turn the camera", "rightx", {"Horizontal Camera", "Mouse X"}, 1},
        {"Turn the camera", "righty", {"Vertical Camera", "Mouse Y"}, -1},
    };
    return table;
}

const MouseLookBinding& MouseLook() {
    // Only the mouse axes: the camera-stick axes turn at a rate a second, and a
    // drag on both would turn the camera twice.
    static const MouseLookBinding look{"Turn the camera", {"Mouse X"}, {"Mouse Y"}, 0.05f, 1};
    return look;
}

// Only rows of the Button kind count, and the name must match exactly; UI button targets such as
// "PauseButton" are not named buttons in this sense.
bool IsBoundButton(std::string_view name) {
    const auto& t = Bindings();
    return std::any_of(t.begin(), t.end(),
                       [&](const Binding& b) { return b.kind == ControlKind::Button && b.control == name; });
}

// An axis may be driven by keys, by a stick or by the mouse, so all three tables are searched
// before the answer is no.
bool IsBoundAxis(std::string_view name) {
    const auto& t = Bindings();
    if (std::any_of(t.begin(), t.end(),
                    [&](const Binding& b) { return b.kind == ControlKind::Axis && b.control == name; }))
        return true;
    for (const auto& p : PadAxisBindings())
        if (std::find(p.controls.begin(), p.controls.end(), name) != p.controls.end()) return true;
    const auto& m = MouseLook();
    return std::find(m.xControls.begin(), m.xControls.end(), name) != m.xControls.end() ||
           std::find(m.yControls.begin(), m.yControls.end(), name) != m.yControls.end();
}

namespace {
// A key as its cap reads: "1" for Alpha1, "Up" for UpArrow.
std::string KeyCap(const std::string& name) {
    if (name.rfind("Alpha", 0) == 0) return name.substr(5);
    // The length check comes first because size() - 5 would wrap around for a short name such as
    // "W", and substr would throw.
    if (name.size() > 5 && name.substr(name.size() - 5) == "Arrow") return name.substr(0, name.size() - 5);
    return name;
}
}  // namespace

// Works in two passes over the devices: the binding rows first, then the mouse look and the
// sticks. Fire, which has no keys, becomes "left mouse button, pad rightshoulder".
std::vector<std::pair<std::string, std::string>> BindingHelpLines() {
    static const char* kMouse[] = {"left mouse button", "right mouse button", "middle mouse button"};
    std::vector<std::pair<std::string, std::string>> lines;
    // Adds `how` to the action's line, opening the line at its first mention.
    auto add = [&](const std::string& action, const std::string& how) {
        auto line = std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.first == action; });
        // insert may move the lines, so the iterator it returns replaces the old one before the
        // line is written to.
        if (line == lines.end()) line = lines.insert(lines.end(), {action, ""});
        // Empty text only opens the line, and text the line already contains is not added a second
        // time.
        if (how.empty() || line->second.find(how) != std::string::npos) return;
        line->second += (line->second.empty() ? "" : ", ") + how;
    };
    for (const auto& b : Bindings()) {
        // Opens the line before any source is known, which keeps the table's order and lists an
        // action even if it has no source.
        add(b.action, "");
        for (const auto& k : b.keys) add(b.action, KeyCap(k));
        // The range check guards the index into kMouse, since -1 stands for no mouse button.
        if (b.mouseButton >= 0 && b.mouseButton < 3) add(b.action, kMouse[b.mouseButton]);
        if (!b.padButton.empty()) add(b.action, "pad " + b.padButton);
    }
    const MouseLookBinding& look = MouseLook();
    // Added ahead of the sticks, so the camera's line opens here and names the mouse before the
    // pad.
    if (look.heldButton >= 0 && look.heldButton < 3)
        add(look.action, std::string("mouse with the ") + kMouse[look.heldButton] + " held");
    for (const auto& p : PadAxisBindings()) add(p.action, "pad " + p.padAxis);
    return lines;
}

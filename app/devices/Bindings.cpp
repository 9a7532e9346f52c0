#include "app/devices/Bindings.h"

#include <algorithm>

const std::vector<Binding>& Bindings() {
    static const std::vector<Binding> table = {
        {"Move forward", ControlKind::Axis, "Vertical", 1, {"W", "UpArrow"}, -1, ""},
        {"Move back", ControlKind::Axis, "Vertical", -1, {"S", "DownArrow"}, -1, ""},
        {"Move left", ControlKind::Axis, "Horizontal", -1, {"A", "LeftArrow"}, -1, ""},
        {"Move right", ControlKind::Axis, "Horizontal", 1, {"D", "RightArrow"}, -1, ""},
        {"Fire", ControlKind::Button, "RobotGunFire", 1, {}, 0, "rightshoulder"},
        {"Fire (tutorial gun)", ControlKind::Button, "Fire", 1, {}, 0, "rightshoulder"},
        {"Melee", ControlKind::Button, "MeeleButton", 1, {"F"}, 2, "x"},
        {"Jump", ControlKind::Button, "Jump", 1, {"Space"}, -1, "a"},
        {"Sprint", ControlKind::Button, "Sprint", 1, {"LeftShift"}, -1, "b"},
        {"Run", ControlKind::Button, "Run", 1, {"LeftShift"}, -1, "b"},
        {"Web", ControlKind::Button, "web", 1, {"R"}, -1, "y"},
        {"Car gun", ControlKind::Button, "MachineGunFire", 1, {}, 0, "rightshoulder"},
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
    static const std::vector<PadAxisBinding> table = {
        {"Move", "leftx", {"Horizontal"}, 1},
        {"Move", "lefty", {"Vertical"}, -1},
        {"Turn the camera", "rightx", {"Horizontal Camera", "Mouse X"}, 1},
        {"Turn the camera", "righty", {"Vertical Camera", "Mouse Y"}, -1},
    };
    return table;
}

const MouseLookBinding& MouseLook() {
    static const MouseLookBinding look{
        {"Mouse X", "Horizontal Camera"}, {"Mouse Y", "Vertical Camera"}, 0.1f};
    return look;
}

bool IsBoundButton(std::string_view name) {
    const auto& t = Bindings();
    return std::any_of(t.begin(), t.end(),
                       [&](const Binding& b) { return b.kind == ControlKind::Button && b.control == name; });
}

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
    if (name.size() > 5 && name.substr(name.size() - 5) == "Arrow") return name.substr(0, name.size() - 5);
    return name;
}
}  // namespace

std::vector<std::pair<std::string, std::string>> BindingHelpLines() {
    static const char* kMouse[] = {"left mouse button", "right mouse button", "middle mouse button"};
    std::vector<std::pair<std::string, std::string>> lines;
    for (const auto& b : Bindings()) {
        std::string how;
        auto add = [&](const std::string& s) { how += (how.empty() ? "" : ", ") + s; };
        for (const auto& k : b.keys) add(KeyCap(k));
        if (b.mouseButton >= 0 && b.mouseButton < 3) add(kMouse[b.mouseButton]);
        if (!b.padButton.empty()) add("pad " + b.padButton);
        lines.emplace_back(b.action, how);
    }
    lines.emplace_back("Move", "pad left stick");
    lines.emplace_back("Turn the camera", "mouse with the right button held, pad right stick");
    return lines;
}

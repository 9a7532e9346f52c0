#include "app/script/ScriptPlayer.h"

#include "app/devices/Bindings.h"
#include "app/script/OperationCall.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"

namespace {
constexpr double kTimeEpsilon = 1e-6;  // frame times are sums of steps and land a hair short

bool IsButtonAction(ScriptAction a) {
    return a == ScriptAction::Press || a == ScriptAction::Release;
}

int SceneOf(const World& world, const ScriptEvent& e) {
    if (!e.name.empty()) return world.SceneIndexOf(e.name);
    return world.HasScene(e.sceneIndex) ? e.sceneIndex : -1;
}
}  // namespace

std::string ScriptPlayer::Check(const World& world) const {
    for (const auto& e : script_.events) {
        if (e.action == ScriptAction::Key && KeyCodeFromName(e.name) == KeyCode::None)
            return script_.Where(e, "unknown key '" + e.name + "'");
        if (e.action == ScriptAction::Load && SceneOf(world, e) < 0)
            return script_.Where(
                e, "unknown scene '" + (e.name.empty() ? std::to_string(e.sceneIndex) : e.name) + "'");
    }
    return "";
}

std::string ScriptPlayer::RunDue(World& world, double now) {
    while (next_ < script_.events.size() && script_.events[next_].at <= now + kTimeEpsilon) {
        const ScriptEvent& e = script_.events[next_++];
        if (std::string error = Run(world, e); !error.empty()) return script_.Where(e, error);
    }
    return "";
}

std::string ScriptPlayer::Run(World& world, const ScriptEvent& e) {
    InputSystem& input = InputSystem::Current();
    if (IsButtonAction(e.action) && !IsBoundButton(e.name) && !input.ButtonExists(e.name))
        return "unknown control '" + e.name + "' (no binding names it and no on-screen button registered it)";
    if (e.action == ScriptAction::Axis && !IsBoundAxis(e.name) && !input.AxisExists(e.name))
        return "unknown control '" + e.name + "' (no binding names it and no on-screen axis registered it)";
    switch (e.action) {
        case ScriptAction::Press:
            input.SetButtonDown(e.name);
            break;
        case ScriptAction::Release:
            input.SetButtonUp(e.name);
            break;
        case ScriptAction::Axis:
            input.SetAxis(e.name, e.value);
            break;
        case ScriptAction::Key:
            if (e.down)
                input.PressKey(KeyCodeFromName(e.name));
            else
                input.ReleaseKey(KeyCodeFromName(e.name));
            break;
        case ScriptAction::Click: {
            GameObject* object = world.Find(e.name);
            if (!object) return "no active object named '" + e.name + "' to click";
            Button* button = object->GetComponent<Button>();
            if (!button) return "object '" + e.name + "' has no button to click";
            if (!button->Click())
                Debug::LogWarning(
                    script_.Where(e, "button '" + e.name + "' is not interactable; the click did nothing"));
            break;
        }
        case ScriptAction::Call: {
            const nlohmann::json* arg = e.hasArg ? &e.arg : nullptr;
            if (std::string error = CallNamedOperation(world, e.target, e.operation, arg); !error.empty())
                return error;
            break;
        }
        case ScriptAction::Load:
            world.RequestLoad(SceneOf(world, e));
            break;
    }
    return "";
}

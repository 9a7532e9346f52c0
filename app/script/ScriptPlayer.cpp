/*
 * Walks the script's events in time order and turns each into the input or world call it stands
 * for. RunDue moves the cursor next_ over the lines that are due and hands them to Run, which
 * picks the route by action: input system, on-screen control, key mapper, UI button, named
 * operation, scene load or device event. Faults come back as text tied to the script line. Check
 * should pass before the first RunDue, because Run uses key and scene names without testing them
 * again.
 */
#include "app/script/ScriptPlayer.h"

#include "app/devices/Bindings.h"
#include "app/devices/DeviceEvent.h"
#include "app/script/OperationCall.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Joystick.h"
#include "platform/input/TouchButton.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"

namespace {
constexpr double kTimeEpsilon = 1e-6;  // frame times are sums of steps and land a hair short

bool IsButtonAction(ScriptAction a) {
    return a == ScriptAction::Press || a == ScriptAction::Release;
}

// The script's own touches, apart from any finger or the mouse.
constexpr int kScriptTouch = 9000;
// A different pointer id from the button touch, so the script can hold a button and push a stick
// at the same time.
constexpr int kScriptStick = 9001;

// The on-screen touch button on an active object of that name, if any.
TouchButton* TouchButtonNamed(World& world, const std::string& name) {
    // When several touch buttons sit on objects of the same name, the first one found is used.
    for (TouchButton* button : world.FindObjectsOfType<TouchButton>())
        if (button->gameObject->name == name) return button;
    return nullptr;
}

// The shown on-screen stick that reports this axis (as the axis or as keys), if any.
Joystick* StickFor(World& world, const std::string& axis) {
    for (Joystick* stick : world.FindObjectsOfType<Joystick>()) {
        if (!stick->IsActiveAndEnabled()) continue;
        if (stick->horizontalAxisName == axis || stick->verticalAxisName == axis) return stick;
    }
    return nullptr;
}

// A name takes precedence over the index. A negative result means there is no such scene, which is
// what Check tests for.
int SceneOf(const World& world, const ScriptEvent& e) {
    if (!e.name.empty()) return world.SceneIndexOf(e.name);
    return world.HasScene(e.sceneIndex) ? e.sceneIndex : -1;
}
}  // namespace

// Stops at the first fault in event order. Only key names and scenes are looked at here; controls,
// click targets and operations are resolved in Run when their line is due.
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
    // A line at 1 runs when now is 0.9999995, but waits when now is 0.999. One call runs several
    // lines if a long frame has passed them.
    while (next_ < script_.events.size() && script_.events[next_].at <= now + kTimeEpsilon) {
        // The cursor moves on before the line runs, so a line that fails is not run again by the
        // next call.
        const ScriptEvent& e = script_.events[next_++];
        if (std::string error = Run(world, e); !error.empty()) return script_.Where(e, error);
    }
    return "";
}

std::string ScriptPlayer::Run(World& world, const ScriptEvent& e) {
    InputSystem& input = InputSystem::Current();
    // An on-screen button is looked up first and takes the press even when a binding has the same
    // name.
    TouchButton* touch = IsButtonAction(e.action) ? TouchButtonNamed(world, e.name) : nullptr;
    if (IsButtonAction(e.action) && !touch && !IsBoundButton(e.name) && !input.ButtonExists(e.name))
        return "unknown control '" + e.name + "' (no binding names it and no on-screen button registered it)";
    if (e.action == ScriptAction::Axis && !IsBoundAxis(e.name) && !input.AxisExists(e.name))
        return "unknown control '" + e.name + "' (no binding names it and no on-screen axis registered it)";
    switch (e.action) {
        case ScriptAction::Press:
            // An on-screen control is touched (a hidden or disabled one takes no touch, as on a phone).
            if (touch) {
                if (touch->IsActiveAndEnabled()) touch->OnPointerDown({kScriptTouch});
            } else {
                input.SetButtonDown(e.name);
            }
            break;
        case ScriptAction::Release:
            // The release is not held to the active test of the press, so a button hidden while it
            // is held still gets its pointer up.
            if (touch)
                touch->OnPointerUp({kScriptTouch});
            else
                input.SetButtonUp(e.name);
            break;
        case ScriptAction::Axis:
            SetAxis(world, e.name, e.value);
            break;
        case ScriptAction::Key:
            if (e.down)
                mapper_->KeyDown(world, KeyCodeFromName(e.name));
            else
                mapper_->KeyUp(world, KeyCodeFromName(e.name));
            break;
        case ScriptAction::Click: {
            GameObject* object = world.Find(e.name);
            if (!object) return "no active object named '" + e.name + "' to click";
            Button* button = object->GetComponent<Button>();
            if (!button) return "object '" + e.name + "' has no button to click";
            // A button that refuses the click only logs a warning and the script goes on, whereas
            // a missing object or button ends the call with an error.
            if (!button->Click())
                Debug::LogWarning(
                    script_.Where(e, "button '" + e.name + "' is not interactable; the click did nothing"));
            break;
        }
        case ScriptAction::Call: {
            // The flag, not the JSON value, tells a call without an argument from one whose
            // argument is null.
            const nlohmann::json* arg = e.hasArg ? &e.arg : nullptr;
            if (std::string error = CallNamedOperation(world, e.target, e.operation, arg); !error.empty())
                return error;
            break;
        }
        case ScriptAction::Load:
            world.RequestLoad(SceneOf(world, e));
            break;
        case ScriptAction::Device: {
            // A recorded device event, its positions back on this run's screen.
            DeviceEvent d = e.device;
            const Vector2 screen(Screen::width(), Screen::height());
            // A recorded 0.5 across lands at 640 on a screen 1280 wide. The copy keeps the stored
            // event in its 0..1 form.
            d.position = Vector2(d.position.x * screen.x, d.position.y * screen.y);
            ApplyDeviceEvent(world, *mapper_, d);
            break;
        }
    }
    return "";
}

// The value is stored before the stick is looked for, since a stick needs both its axes at each
// push and the script sets them one at a time.
void ScriptPlayer::SetAxis(World& world, const std::string& name, float value) {
    axes_[name] = value;
    Joystick* stick = StickFor(world, name);
    if (!stick) {
        InputSystem::Current().SetAxis(name, value);
        return;
    }
    // The stick is pushed as a finger would: down at its centre, dragged by the
    // script's values of both its axes over its range.
    auto valueOf = [&](const std::string& axis) {
        // An axis the script has not set yet counts as 0. The clamp applies to the stick only;
        // without a stick the value goes to the input system as written.
        auto it = axes_.find(axis);
        return it == axes_.end() ? 0.0f : Mathf::Clamp(it->second, -1.0f, 1.0f);
    };
    Vector2 push(valueOf(stick->horizontalAxisName), valueOf(stick->verticalAxisName));
    // Lifting first ends the previous push, so a push of zero can stop here with the stick let go.
    stick->OnPointerUp({kScriptStick});
    if (push == Vector2(0)) return;
    stick->OnPointerDown({kScriptStick});
    PointerEventData drag{kScriptStick};
    // With Horizontal at 0.5, Vertical at 1 and a range of 100, the drag goes to (50, 100).
    drag.position = push * stick->MovementRange;
    stick->OnDrag(drag);
}

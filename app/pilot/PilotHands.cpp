/*
 * Keeps two copies of the controls, what is wanted now and what was last sent, and reports the
 * difference as device events. The setters touch only the wanted side, so the last call before
 * Take wins. Take emits the changes and brings the sent side up to date, so events it returns must
 * be delivered: they are not repeated. A mouse click runs apart from this, started by Click and
 * finished by two calls of Take.
 */
#include "app/pilot/PilotHands.h"

#include <cmath>

#include "app/devices/ButtonFinder.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace {
constexpr float kPadDeadZone = 0.2f;  // as the window's controller reading has it
constexpr float kPadSteps = 32767.0f;

// Walks up through the parents and counts root itself as a match, since the topmost graphic on a
// button can be one of its children.
bool Below(const GameObject& part, const GameObject& root) {
    for (const Transform* t = &part.transform; t; t = t->Parent())
        if (t->gameObject == &root) return true;
    return false;
}
}  // namespace

// The dead zone is tested after rounding: 0.2 becomes step 6553, about 0.19999, and so reports 0.
float PilotHands::PadValue(float v) {
    const float stepped = std::round(Mathf::Clamp(v, -1.0f, 1.0f) * kPadSteps) / kPadSteps;
    return std::fabs(stepped) < kPadDeadZone ? 0.0f : stepped;
}

void PilotHands::Axis(const std::string& name, float value) { axes_[name] = PadValue(value); }

void PilotHands::Move(float forward, float right) {
    Axis("leftx", right);
    Axis("lefty", -forward);  // a pad's y points down
}

void PilotHands::Look(float turn, float tilt) {
    Axis("rightx", turn);
    Axis("righty", -tilt);  // down on the pad looks up; the tilt is positive down
}

void PilotHands::Key(KeyCode key, bool down) {
    if (down)
        keys_.insert(key);
    else
        keys_.erase(key);
}

void PilotHands::PadButton(const std::string& name, bool down) {
    if (down)
        pads_.insert(name);
    else
        pads_.erase(name);
}

bool PilotHands::Click(const World& world, std::string_view target) {
    // One click at a time: a new one before the release has gone out would lose that release.
    if (click_ != ClickPhase::None) return false;
    Button* button = FindPressable(world, target);
    if (!button) return false;
    const auto* rect = button->gameObject->GetComponent<RectTransform>();
    if (!rect) return false;
    // Whole pixels, as a mouse reports them.
    const Vector2 middle = rect->ScreenRect().center();
    const Vector2 at(std::floor(middle.x), std::floor(middle.y));
    const Graphic* top = UISystem::Current().RaycastAt(at);
    if (!top || !Below(*top->gameObject, *button->gameObject)) return false;
    clickAt_ = at;
    click_ = ClickPhase::Press;
    return true;
}

// Axes are zeroed, not erased, because Take visits only names in the map and would otherwise not
// send the centring. A click under way still gets its release.
void PilotHands::LetGo() {
    for (auto& [name, value] : axes_) value = 0;
    keys_.clear();
    pads_.clear();
}

std::vector<DeviceEvent> PilotHands::Take() {
    std::vector<DeviceEvent> events;
    for (const auto& [name, value] : axes_) {
        auto sent = sentAxes_.find(name);
        if (sent != sentAxes_.end() && sent->second == value) continue;
        if (sent == sentAxes_.end() && value == 0) continue;
        DeviceEvent e;
        e.kind = DeviceKind::PadAxis;
        e.name = name;
        e.value = value;
        events.push_back(e);
        sentAxes_[name] = value;
    }
    // Releases go out before presses, and copying wanted to sent keeps a held key from being
    // pressed again next frame.
    auto changes = [&](auto& wanted, auto& sent, auto fill) {
        for (const auto& k : sent)
            if (!wanted.count(k)) events.push_back(fill(k, false));
        for (const auto& k : wanted)
            if (!sent.count(k)) events.push_back(fill(k, true));
        sent = wanted;
    };
    changes(keys_, sentKeys_, [](KeyCode k, bool down) {
        DeviceEvent e;
        e.kind = DeviceKind::Key;
        e.key = k;
        e.down = down;
        return e;
    });
    changes(pads_, sentPads_, [](const std::string& name, bool down) {
        DeviceEvent e;
        e.kind = DeviceKind::PadButton;
        e.name = name;
        e.down = down;
        return e;
    });
    if (click_ != ClickPhase::None) {
        // Pressed on one frame and let go on the next, as a hand clicks.
        DeviceEvent e;
        e.position = clickAt_;
        // The move comes first so the pointer is in place when the press arrives; the release
        // reuses the same point.
        if (click_ == ClickPhase::Press) {
            e.kind = DeviceKind::MouseMove;
            events.push_back(e);
        }
        e.kind = DeviceKind::MouseButton;
        e.button = 0;
        e.down = click_ == ClickPhase::Press;
        events.push_back(e);
        click_ = click_ == ClickPhase::Press ? ClickPhase::Release : ClickPhase::None;
    }
    return events;
}

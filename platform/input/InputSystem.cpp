/*
 * Collects device and on-screen control events and serves them to the game frame by frame. A key
 * or button is an edge: a held flag that changes at once, plus the frame numbers of its last press
 * and release, so down and up expire without being cleared. Mouse movement, scrolling and pointer
 * events pile up until BeginFrame publishes them, rebuilds the touch list, raises frameStarted and
 * then hands the pointers to the UI. Named virtual controls use the same edges but live in maps of
 * their own, apart from the devices.
 */
#include "platform/input/InputSystem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/ui/UISystem.h"

namespace {
// Pointer id under which the mouse reaches the UI; touches use their finger id.
constexpr int kMousePointer = -1;
constexpr float kScrollAxisPerLine = 0.1f;

size_t KeyIndex(KeyCode key) { return static_cast<size_t>(key); }
// Guards the array index: None and Count are both refused, so such keys read as released and
// presses of them do nothing.
bool ValidKey(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }
}  // namespace

InputSystem& InputSystem::Current() { return World::Current()->GetModule<InputSystem>(); }

// Uses the component's own world, which need not be the current one.
InputSystem& InputSystem::Of(const Component& component) {
    return component.gameObject->world().GetModule<InputSystem>();
}

// Unlike Current(), this creates no module and gives null when there is no current world.
InputSystem* InputSystem::Find() { return World::Current() ? World::Current()->FindModule<InputSystem>() : nullptr; }

// ---- edges ---------------------------------------------------------------------

int InputSystem::StampFrame() const { return Time::frameCount() + (inBeginFrame_ ? 0 : 1); }

// A press while held is ignored, so key repeat does not renew the down frame. Outside BeginFrame
// the stamp is the coming frame: with frameCount at 41 a press gets 42, so down is true throughout
// frame 42 and false in 43. This also lets a press made during Update be seen by all components in
// the next frame.
void InputSystem::Press(Edge& e, int frame) {
    if (e.held) return;
    e.held = true;
    e.downFrame = frame;
}

void InputSystem::Release(Edge& e, int frame) {
    if (!e.held) return;
    e.held = false;
    e.upFrame = frame;
}

// A press and release ahead of the same frame give both numbers that frame, so down and up are
// both true there while held is false.
bool InputSystem::Down(const Edge& e) const { return e.downFrame == Time::frameCount(); }
bool InputSystem::Up(const Edge& e) const { return e.upFrame == Time::frameCount(); }

// Warns once per kind and name, as polling would otherwise log each frame; the newline keeps the
// two parts of the key apart.
void InputSystem::ReportUnknown(const std::string& kind, const std::string& name, const char* reads) {
    if (!reported_.insert(kind + "\n" + name).second) return;
    Debug::LogWarning(kind + " \"" + name + "\" is not registered; it reads as " + reads);
}

// ---- the frame -----------------------------------------------------------------

void InputSystem::BeginFrame() {
    // The frame count has already advanced, so presses made by listeners and UI handlers below are
    // stamped with this frame and seen in it.
    inBeginFrame_ = true;
    mouseDelta_ = pendingMouseDelta_;
    scrollDelta_ = pendingScroll_;
    pendingMouseDelta_ = pendingScroll_ = Vector2(0);

    touches_.clear();
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        Finger& f = it->second;
        Touch t;
        t.fingerId = it->first;
        t.position = f.position;
        t.rawPosition = f.rawPosition;
        t.deltaTime = Time::unscaledDeltaTime();
        // Movement before the first report is folded into the starting position, so a Began touch
        // gets no delta.
        if (f.began) {
            t.phase = TouchPhase::Began;
        } else {
            t.deltaPosition = f.position - f.lastFramePosition;
            t.phase = f.ended ? TouchPhase::Ended
                              : (t.deltaPosition != Vector2(0) ? TouchPhase::Moved : TouchPhase::Stationary);
        }
        touches_.push_back(t);
        // A touch that began and ended between two frames shows as began, then ended.
        bool gone = f.ended && !f.began;
        // Cleared only after gone is computed: a quick tap thus survives this pass as Began and is
        // erased in the next one, after showing Ended.
        f.began = false;
        f.lastFramePosition = f.position;
        it = gone ? fingers_.erase(it) : std::next(it);
    }

    // Raised before the pointers are routed, so pointer events queued by a listener still reach
    // the UI this frame; a finger it puts down enters the touch list next frame.
    frameStarted.Raise();
    if (routePointersToUI && !pointerEvents_.empty()) {
        std::vector<PointerEvent> events;
        // Taking the queue first keeps the loop valid if a UI handler queues more events.
        events.swap(pointerEvents_);
        UISystem& ui = World::Current()->GetModule<UISystem>();
        for (const PointerEvent& e : events) {
            switch (e.kind) {
                case PointerEvent::Down: ui.PointerDown(e.pointerId, e.position); break;
                case PointerEvent::Move: ui.PointerMove(e.pointerId, e.position); break;
                case PointerEvent::Up: ui.PointerUp(e.pointerId, e.position); break;
            }
        }
    }
    // Drops events queued during the delivery above, and any left over when routing is off.
    pointerEvents_.clear();
    inBeginFrame_ = false;
}

// Runs outside BeginFrame, so buttons released here read as up in the new scene's first frame.
// Waiting pointer events are dropped so that they do not land on the new scene's UI; device keys
// stay held.
void InputSystem::SceneUnloading() {
    ReleaseAllVirtual();
    pointerEvents_.clear();
}

void InputSystem::QueuePointer(int kind, int pointerId, Vector2 position) {
    if (routePointersToUI) pointerEvents_.push_back({static_cast<PointerEvent::Kind>(kind), pointerId, position});
}

// ---- raw devices ---------------------------------------------------------------

void InputSystem::PressKey(KeyCode key) {
    if (ValidKey(key)) Press(keys_[KeyIndex(key)], StampFrame());
}

void InputSystem::ReleaseKey(KeyCode key) {
    if (ValidKey(key)) Release(keys_[KeyIndex(key)], StampFrame());
}

// Only button 0 acts as a UI pointer, and only on a real change of state. The event carries the
// last reported position, so report a move before the press.
void InputSystem::PressMouseButton(int button) {
    if (button < 0 || button >= static_cast<int>(mouseButtons_.size())) return;
    bool wasHeld = mouseButtons_[button].held;
    Press(mouseButtons_[button], StampFrame());
    if (button == 0 && !wasHeld) QueuePointer(PointerEvent::Down, kMousePointer, mousePosition_);
}

void InputSystem::ReleaseMouseButton(int button) {
    if (button < 0 || button >= static_cast<int>(mouseButtons_.size())) return;
    bool wasHeld = mouseButtons_[button].held;
    Release(mouseButtons_[button], StampFrame());
    if (button == 0 && wasHeld) QueuePointer(PointerEvent::Up, kMousePointer, mousePosition_);
}

// Deltas add up between frames: once placed, going from x 100 to 104 to 110 gives 10. The UI hears
// of moves only while button 0 is held.
void InputSystem::MoveMouse(Vector2 screenPosition) {
    if (mouseMoved_) pendingMouseDelta_ += screenPosition - mousePosition_;
    mouseMoved_ = true;  // the first report only places the mouse
    mousePosition_ = screenPosition;
    if (mouseButtons_[0].held) QueuePointer(PointerEvent::Move, kMousePointer, screenPosition);
}

void InputSystem::Scroll(Vector2 delta) { pendingScroll_ += delta; }

void InputSystem::TouchDown(int fingerId, Vector2 screenPosition) {
    // Replaces whatever record the id still had.
    fingers_[fingerId] = Finger{screenPosition, screenPosition, screenPosition, false, true};
    QueuePointer(PointerEvent::Down, fingerId, screenPosition);
}

void InputSystem::TouchMove(int fingerId, Vector2 screenPosition) {
    auto it = fingers_.find(fingerId);
    if (it == fingers_.end() || it->second.ended) return;
    it->second.position = screenPosition;
    QueuePointer(PointerEvent::Move, fingerId, screenPosition);
}

// The finger stays in the map until BeginFrame has shown it as Ended; until then further moves and
// ups for it are ignored.
void InputSystem::TouchUp(int fingerId) {
    auto it = fingers_.find(fingerId);
    if (it == fingers_.end() || it->second.ended) return;
    it->second.ended = true;
    QueuePointer(PointerEvent::Up, fingerId, it->second.position);
}

void InputSystem::SetDeviceAxis(const std::string& name, float value) { deviceAxes_[name] = value; }

// ---- raw reads -----------------------------------------------------------------

bool InputSystem::GetKey(KeyCode key) const { return ValidKey(key) && keys_[KeyIndex(key)].held; }
bool InputSystem::GetKeyDown(KeyCode key) const { return ValidKey(key) && Down(keys_[KeyIndex(key)]); }
bool InputSystem::GetKeyUp(KeyCode key) const { return ValidKey(key) && Up(keys_[KeyIndex(key)]); }

// Mouse buttons count as keys here; touches and virtual buttons do not.
bool InputSystem::anyKey() const {
    for (const Edge& e : keys_)
        if (e.held) return true;
    for (const Edge& e : mouseButtons_)
        if (e.held) return true;
    return false;
}

bool InputSystem::anyKeyDown() const {
    for (const Edge& e : keys_)
        if (Down(e)) return true;
    for (const Edge& e : mouseButtons_)
        if (Down(e)) return true;
    return false;
}

bool InputSystem::GetMouseButton(int b) const {
    return b >= 0 && b < static_cast<int>(mouseButtons_.size()) && mouseButtons_[b].held;
}
bool InputSystem::GetMouseButtonDown(int b) const {
    return b >= 0 && b < static_cast<int>(mouseButtons_.size()) && Down(mouseButtons_[b]);
}
bool InputSystem::GetMouseButtonUp(int b) const {
    return b >= 0 && b < static_cast<int>(mouseButtons_.size()) && Up(mouseButtons_[b]);
}

// Combines live devices with the value the app set, which stays until set again. With 0.3 set,
// holding D gives 1, while holding A and D cancels to 0 and falls back to 0.3. Mouse and wheel
// axes add the set value instead.
float InputSystem::GetDeviceAxis(const std::string& name) {
    auto device = deviceAxes_.find(name);
    float set = device != deviceAxes_.end() ? device->second : 0.0f;
    auto keyPair = [&](KeyCode plus, KeyCode plusAlt, KeyCode minus, KeyCode minusAlt) {
        float v = (GetKey(plus) || GetKey(plusAlt) ? 1.0f : 0.0f) - (GetKey(minus) || GetKey(minusAlt) ? 1.0f : 0.0f);
        return v != 0 ? v : set;  // keys win over a stick left at rest
    };
    if (name == "Horizontal") return keyPair(KeyCode::D, KeyCode::RightArrow, KeyCode::A, KeyCode::LeftArrow);
    if (name == "Vertical") return keyPair(KeyCode::W, KeyCode::UpArrow, KeyCode::S, KeyCode::DownArrow);
    if (name == "Mouse X") return mouseDelta_.x * mouseAxisScale + set;
    if (name == "Mouse Y") return mouseDelta_.y * mouseAxisScale + set;
    // A scroll of 3 gives 0.3 with nothing set.
    if (name == "Mouse ScrollWheel") return scrollDelta_.y * kScrollAxisPerLine + set;
    if (device != deviceAxes_.end()) return set;
    ReportUnknown("Input axis", name, "0");
    return 0;
}

// ---- named virtual controls ----------------------------------------------------

void InputSystem::RegisterButton(const std::string& name) { buttons_.try_emplace(name); }
void InputSystem::RegisterAxis(const std::string& name) { axes_.try_emplace(name, 0.0f); }
void InputSystem::UnregisterButton(const std::string& name) { buttons_.erase(name); }
void InputSystem::UnregisterAxis(const std::string& name) { axes_.erase(name); }

// Writing to an unknown name creates it, so it counts as registered from then on.
void InputSystem::SetButtonDown(const std::string& name) { Press(buttons_[name], StampFrame()); }
void InputSystem::SetButtonUp(const std::string& name) { Release(buttons_[name], StampFrame()); }
void InputSystem::SetAxis(const std::string& name, float value) { axes_[name] = value; }

// Null means unknown, already reported; callers read that as released.
const InputSystem::Edge* InputSystem::FindButton(const std::string& name) {
    auto it = buttons_.find(name);
    if (it != buttons_.end()) return &it->second;
    ReportUnknown("Button", name, "released");
    return nullptr;
}

bool InputSystem::GetButton(const std::string& name) {
    const Edge* e = FindButton(name);
    return e && e->held;
}

bool InputSystem::GetButtonDown(const std::string& name) {
    const Edge* e = FindButton(name);
    return e && Down(*e);
}

bool InputSystem::GetButtonUp(const std::string& name) {
    const Edge* e = FindButton(name);
    return e && Up(*e);
}

float InputSystem::GetAxis(const std::string& name) {
    auto it = axes_.find(name);
    if (it == axes_.end()) {
        ReportUnknown("Axis", name, "0");
        return 0;
    }
    return it->second;
}

// Buttons not held keep their old release frame, so only those let go here read as up. Names stay
// registered.
void InputSystem::ReleaseAllVirtual() {
    int frame = StampFrame();
    for (auto& [name, edge] : buttons_) Release(edge, frame);
    for (auto& [name, value] : axes_) value = 0;
}

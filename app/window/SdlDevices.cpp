/*
 * Translates between SDL events and the game's device events. Handle takes one SDL event at a
 * time, converts its codes and coordinates, and passes the result to Emit, which applies it
 * through the mapper and then shows it to the sink if one is set. Mouse look is different: Handle
 * adds up the motion in look_, and EndEvents turns the sum into at most one event, so it must be
 * called once after each frame's events. ToSdlEvent goes the other way, from a device event to an
 * SDL one.
 */
#include "app/window/SdlDevices.h"

#include <SDL.h>

#include <cmath>

#include "app/devices/Bindings.h"
#include "app/devices/DeviceEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UISystem.h"

namespace {
constexpr float kStickDeadZone = 0.2f;

// The range cases rely on KeyCode numbering its letters, digits 1 to 9 and function keys in the
// same unbroken order as SDL. Zero has a case of its own because SDL places it after 9. Keys
// without a match give None.
KeyCode KeyOf(SDL_Scancode s) {
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (s - SDL_SCANCODE_A));
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (s - SDL_SCANCODE_1));
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (s - SDL_SCANCODE_F1));
    switch (s) {
        case SDL_SCANCODE_0:
            return KeyCode::Alpha0;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        case SDL_SCANCODE_RETURN:
            return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE:
            return KeyCode::Escape;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_DELETE:
            return KeyCode::Delete;
        case SDL_SCANCODE_LSHIFT:
            return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL:
            return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return KeyCode::RightControl;
        case SDL_SCANCODE_LALT:
            return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT:
            return KeyCode::RightAlt;
        case SDL_SCANCODE_UP:
            return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DownArrow;
        case SDL_SCANCODE_LEFT:
            return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RightArrow;
        default:
            return KeyCode::None;
    }
}

// Searches KeyOf backwards, so the two directions cannot drift apart when a key is added. None
// gives the unknown scancode, because scancode 0 is the first that KeyOf maps to None.
SDL_Scancode ScancodeOf(KeyCode key) {
    for (int s = 0; s < SDL_NUM_SCANCODES; ++s)
        if (KeyOf(static_cast<SDL_Scancode>(s)) == key) return static_cast<SDL_Scancode>(s);
    return SDL_SCANCODE_UNKNOWN;
}

// SDL's mouse buttons (1 left, 2 middle, 3 right) as the game numbers them (0 left, 1 right, 2 middle).
int MouseButtonOf(Uint8 b) {
    return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1;
}
}  // namespace

// Undoes the conversion of toGame in Handle: divides by the pixel scale and flips y. With a window
// height of 600 and a scale of 2, the game's (200, 300) becomes (100, 450). A false result means
// there is no event to use, though e may already be partly filled.
bool SdlDevices::ToSdlEvent(const DeviceEvent& d, int windowHeight, float pixelScale, SDL_Event& e) {
    SDL_zero(e);
    const int x = static_cast<int>(std::lround(d.position.x / pixelScale));
    const int y = static_cast<int>(std::lround(windowHeight - d.position.y / pixelScale));
    switch (d.kind) {
        case DeviceKind::Key:
            e.type = d.down ? SDL_KEYDOWN : SDL_KEYUP;
            e.key.keysym.scancode = ScancodeOf(d.key);
            return e.key.keysym.scancode != SDL_SCANCODE_UNKNOWN;
        case DeviceKind::MouseMove:
            // The pointer is put there: no motion to look around with.
            e.type = SDL_MOUSEMOTION;
            e.motion.x = x;
            e.motion.y = y;
            return true;
        case DeviceKind::MouseButton:
            e.type = d.down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.button = d.button == 0 ? SDL_BUTTON_LEFT : d.button == 1 ? SDL_BUTTON_RIGHT : SDL_BUTTON_MIDDLE;
            e.button.x = x;
            e.button.y = y;
            return d.button >= 0 && d.button <= 2;
        case DeviceKind::PadButton:
            e.type = d.down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
            // An unknown name gives -1, which becomes 255 in this unsigned field, so the test
            // below casts the invalid constant the same way.
            e.cbutton.button = static_cast<Uint8>(SDL_GameControllerGetButtonFromString(d.name.c_str()));
            return e.cbutton.button != static_cast<Uint8>(SDL_CONTROLLER_BUTTON_INVALID);
        case DeviceKind::PadAxis:
            e.type = SDL_CONTROLLERAXISMOTION;
            e.caxis.axis = static_cast<Uint8>(SDL_GameControllerGetAxisFromString(d.name.c_str()));
            // Uses the same factor as the division in Handle. A value of 0.5 becomes 16384 and
            // reads back as about 0.50002.
            e.caxis.value = static_cast<Sint16>(std::lround(Mathf::Clamp(d.value, -1.0f, 1.0f) * 32767.0f));
            return e.caxis.axis != static_cast<Uint8>(SDL_CONTROLLER_AXIS_INVALID);
        case DeviceKind::Scroll:
            e.type = SDL_MOUSEWHEEL;
            e.wheel.x = static_cast<Sint32>(d.delta.x);
            e.wheel.y = static_cast<Sint32>(d.delta.y);
            return true;
        case DeviceKind::Touch:
        case DeviceKind::Look:
        case DeviceKind::ReleaseAll:
            return false;
    }
    return false;
}

SdlDevices::SdlDevices() {
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    // Touches come as touches only; SDL would otherwise also report them as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
}

SdlDevices::~SdlDevices() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// The mapper acts before the sink is told, and both get the same event. Input that does not pass
// through here never reaches the sink.
void SdlDevices::Emit(World& world, const DeviceEvent& event) {
    ApplyDeviceEvent(world, mapper_, event);
    // With lastLook_ at zero, a look that goes on after the release differs from it and is sent
    // again by EndEvents.
    if (event.kind == DeviceKind::ReleaseAll) lastLook_ = Vector2(0);  // the mapper let go of the look too
    if (sink_) sink_(event);
}

void SdlDevices::Handle(World& world, const SDL_Event& e, int windowHeight, float pixelScale) {
    InputSystem& input = InputSystem::Current();
    // SDL counts y down from the top in window units, the game counts up from the bottom in
    // pixels. With a height of 600 and a scale of 2, y 450 becomes 300.
    auto toGame = [&](float x, float y) { return Vector2(x * pixelScale, (windowHeight - y) * pixelScale); };
    DeviceEvent d;
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            d.key = KeyOf(e.key.keysym.scancode);
            // Held keys make SDL repeat the key down; those repeats are dropped, so the game sees
            // one press and one release.
            if (d.key == KeyCode::None || (e.type == SDL_KEYDOWN && e.key.repeat)) break;
            d.kind = DeviceKind::Key;
            d.down = e.type == SDL_KEYDOWN;
            Emit(world, d);
            break;
        case SDL_MOUSEMOTION:
            d.kind = DeviceKind::MouseMove;
            d.position = toGame(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            Emit(world, d);
            // The mouse looks around while the right button is held, or always when the game locks the
            // cursor.
            if (looking_ || input.cursorLockState == CursorLockMode::Locked)
                look_ += Vector2(static_cast<float>(e.motion.xrel), static_cast<float>(-e.motion.yrel)) *
                         pixelScale;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            d.kind = DeviceKind::MouseButton;
            d.position = toGame(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            d.button = MouseButtonOf(e.button.button);
            d.down = e.type == SDL_MOUSEBUTTONDOWN;
            // Ctrl with a left press is a pick instead of a click. The press is not emitted, so
            // neither the mapper nor the sink gets it; only the pointer moves, and the point waits
            // for TakePick.
            if (d.down && d.button == 0 && (SDL_GetModState() & KMOD_CTRL)) {
                input.MoveMouse(d.position);
                pickPending_ = true;
                pick_ = d.position;
                break;
            }
            if (d.button == MouseLook().heldButton) looking_ = d.down;
            // Buttons beyond left, right and middle have the number -1 and are left out.
            if (d.button >= 0) Emit(world, d);
            break;
        }
        case SDL_MOUSEWHEEL:
            d.kind = DeviceKind::Scroll;
            d.delta = Vector2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y));
            Emit(world, d);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Touch positions are 0..1 of the window, y down.
            d.kind = DeviceKind::Touch;
            d.position = Vector2(e.tfinger.x * Screen::width(), (1 - e.tfinger.y) * Screen::height());
            // SDL's finger id has 64 bits. Keeping the low 31 makes it fit an int and never
            // negative.
            d.finger = static_cast<int>(e.tfinger.fingerId & 0x7fffffff);
            d.phase = e.type == SDL_FINGERDOWN ? FingerPhase::Down
                      : e.type == SDL_FINGERUP ? FingerPhase::Up
                                               : FingerPhase::Move;
            Emit(world, d);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
                pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
                // A pad that is gone sends no more button or axis events, so whatever it held is
                // let go here. This releases the input of the other devices too.
                d.kind = DeviceKind::ReleaseAll;
                Emit(world, d);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const char* name =
                SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button));
            if (!name) break;
            d.kind = DeviceKind::PadButton;
            d.name = name;
            d.down = e.type == SDL_CONTROLLERBUTTONDOWN;
            Emit(world, d);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const char* name =
                SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(e.caxis.axis));
            if (!name) break;
            float v = static_cast<float>(e.caxis.value) / 32767.0f;
            // A reading of 5000 is about 0.15 and becomes 0, while 8000 is about 0.24 and passes
            // unscaled. The output therefore steps from 0 straight to about 0.2.
            if (std::fabs(v) < kStickDeadZone) v = 0;
            d.kind = DeviceKind::PadAxis;
            d.name = name;
            // The lowest raw value, -32768, divides to slightly below -1, so the clamp is needed.
            d.value = Mathf::Clamp(v, -1.0f, 1.0f);
            Emit(world, d);
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                d.kind = DeviceKind::ReleaseAll;
                Emit(world, d);
                // Emit does not touch this flag, so it is cleared here; otherwise the mouse would
                // go on looking around when focus returns without the button held.
                looking_ = false;
            }
            break;
        default:
            break;
    }
}

// If two frames both add up to (12, -3), the first sends a look and the second sends nothing. A
// following frame without motion sends one look of zero, which stops the turning.
void SdlDevices::EndEvents(World& world) {
    // The look holds until it changes, so only a change is an event.
    if (look_ != lastLook_) {
        DeviceEvent d;
        d.kind = DeviceKind::Look;
        d.delta = look_;
        Emit(world, d);
        lastLook_ = look_;
    }
    // Cleared even when nothing was sent, since the sum belongs to one frame only.
    look_ = Vector2(0);
}

// Hands out each pick once. On false the caller's point is left as it was, and a newer pick
// replaces one that was not taken yet.
bool SdlDevices::TakePick(Vector2& screenPoint) {
    if (!pickPending_) return false;
    pickPending_ = false;
    screenPoint = pick_;
    return true;
}

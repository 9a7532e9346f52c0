// SDL's devices into the game: keyboard, mouse, game controllers (through
// SDL's controller API) and touches, translated into the control mapper's
// calls and the input module's raw state. Window-internal.
#pragma once
#include <functional>
#include <map>

#include "app/devices/ControlMapper.h"
#include "app/devices/DeviceEvent.h"
#include "platform/engine/Mathf.h"

union SDL_Event;
struct _SDL_GameController;
class World;

class SdlDevices {
public:
    SdlDevices();
    ~SdlDevices();
    SdlDevices(const SdlDevices&) = delete;
    SdlDevices& operator=(const SdlDevices&) = delete;

    // `windowHeight` turns SDL's y-down pixels into the game's y-up ones;
    // `pixelScale` turns window points into drawable pixels.
    void Handle(World& world, const SDL_Event& event, int windowHeight, float pixelScale);
    // After the frame's events: the mouse look of this frame.
    void EndEvents(World& world);

    ControlMapper& Mapper() { return mapper_; }
    // The SDL event a device event comes from (Handle turns it back into the same one); false for
    // an event SDL does not carry (a look, a release of everything).
    static bool ToSdlEvent(const DeviceEvent& event, int windowHeight, float pixelScale, SDL_Event& out);
    // The Ctrl+click of the debug overlay's picking, once each.
    bool TakePick(Vector2& screenPoint);
    // Hears every device event as it is applied (a recording).
    void SetSink(std::function<void(const DeviceEvent&)> sink) { sink_ = std::move(sink); }

private:
    void Emit(World& world, const DeviceEvent& event);

    ControlMapper mapper_;
    std::map<int, _SDL_GameController*> pads_;  // by joystick instance id
    Vector2 look_{0};
    Vector2 lastLook_{0};
    std::function<void(const DeviceEvent&)> sink_;
    bool looking_ = false;  // the right mouse button is held
    bool pickPending_ = false;
    Vector2 pick_{0};
};

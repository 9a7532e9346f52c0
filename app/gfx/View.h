// What shows a run's frames: the window, or an offscreen target that only
// draws the frames a screenshot asks for. No library type shows through.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/gfx/DrawStats.h"

class ControlMapper;
struct DeviceEvent;
class World;

class View {
public:
    virtual ~View() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // The window draws every frame; the offscreen target only when asked to capture.
    virtual bool DrawsEveryFrame() const = 0;

    // Window events and devices into the input state; false once the window is closed.
    virtual bool PumpEvents(World& world) { return true; }
    // The device bindings its events go through, when it has devices.
    virtual ControlMapper* Mapper() { return nullptr; }
    // Hands every device event to `sink` as it is applied; false when the view has no devices.
    virtual bool RecordDevices(std::function<void(const DeviceEvent&)> sink) { return false; }
    // Puts device events into the view's own devices, as a player's hands would make them, to be
    // taken (and recorded) with the next PumpEvents; false when the view has no devices.
    virtual bool Feed(const std::vector<DeviceEvent>& events) { return false; }
    // Draws the frame. With `screenshotPath`, the frame (without the app's
    // overlays) is also written there as a PNG; false and `error` when it could not be.
    virtual bool Draw(World& world, const std::string* screenshotPath, std::string& error) = 0;
    // What the last Draw cost (nothing known: all zero).
    virtual DrawStats LastDrawStats() const { return {}; }
};

// An offscreen OpenGL 3.3 target of a size (Mesa's surfaceless EGL): no display needed.
std::unique_ptr<View> OpenOffscreenView(int width, int height, std::string& error);

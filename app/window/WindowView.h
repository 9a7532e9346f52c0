// The game's window: an SDL window with an OpenGL 3.3 context that draws every
// frame, maps the keyboard, mouse, game controllers and touches onto the named
// controls, plays the mix through the sound device, and shows the help (F1)
// and debug (F3) overlays.
#pragma once
#include <memory>
#include <string>

#include "app/gfx/View.h"

struct WindowSettings {
    int width = 1280;
    int height = 720;
    bool audio = true;
};

// Null and `error` when no window can be opened (no display, no OpenGL 3.3).
std::unique_ptr<View> OpenWindowView(const WindowSettings& settings, std::string& error);

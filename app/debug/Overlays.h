// The app's own overlays over the game, drawn with Dear ImGui inside the
// window's ImGui frame: the help (F1) lists the bindings table; the debug
// overlay (F3) shows frame time, object counts, the active scene, and an
// inspector of the published fields of a picked object (click it in the world
// with Ctrl held, or choose it from the list).
#pragma once
#include <string>

#include "platform/engine/Mathf.h"
#include "platform/engine/Object.h"

class World;
class GameObject;

struct FrameStats {
    double frameMilliseconds = 0;  // wall time of the last frame
    double framesPerSecond = 0;    // averaged over the last second
};

class Overlays {
public:
    bool showHelp = false;
    bool showDebug = false;

    // Adds the open overlays' windows to the current ImGui frame.
    void Build(World& world, const FrameStats& stats);
    // The inspector follows the object under this screen point (pixels, y up).
    void Pick(World& world, Vector2 screenPoint);

private:
    void BuildHelp();
    void BuildDebug(World& world, const FrameStats& stats);
    void BuildInspector(World& world);

    Ref<GameObject> picked_;
    char filter_[64] = {};
};

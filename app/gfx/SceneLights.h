// The lights a camera's shapes are lit by this frame: every active sun
// (directional light), then the point lights nearest the camera up to the
// shader's limit; and how much daylight the suns give (0 with no sun up:
// night, when the glowing surfaces show).
#pragma once
#include <vector>

#include "platform/engine/Mathf.h"

class World;

struct SceneLights {
    std::vector<Vector4> positions;  // w 0: a direction; w 1: a point
    std::vector<Vector4> colors;     // rgb times intensity, a: range
    float daylight = 1;

    // A scene without any light still shows its shapes: a soft sun from above and behind.
    static SceneLights Gather(World& world, Vector3 eye, int maxLights);
};

// What drawing the last frame's 3D view cost.
#pragma once

struct DrawStats {
    int drawCalls = 0;
    int shapesDrawn = 0;
    int shapesCulled = 0;  // outside every camera's view
    double milliseconds = 0;  // wall time of the whole frame's drawing, to the finished picture
};

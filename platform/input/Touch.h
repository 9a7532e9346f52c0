// One finger on the screen, as the input state holds it during a frame.
#pragma once
#include "platform/engine/Mathf.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0};       // screen pixels, (0,0) at the bottom left
    Vector2 rawPosition{0};    // where it first touched down
    Vector2 deltaPosition{0};  // movement since the last frame
    float deltaTime = 0;
    TouchPhase phase = TouchPhase::Began;
};

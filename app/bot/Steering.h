// The bot's hands on the controls: from where the body is and where it is to
// go, the stick and camera a player would push. On foot the stick is read
// against the camera, so the bot pushes toward the target as seen from it and
// turns the camera after; the car, the tiger and the rides turn with the
// stick's sideways push and go with its forward push; the flying car flies on
// its keys (forward, turn, up and down).
#pragma once
#include <cstddef>
#include <vector>

#include "platform/engine/Mathf.h"

namespace steering {
struct Sticks {
    float vertical = 0;    // "Vertical"
    float horizontal = 0;  // "Horizontal"
    float look = 0;        // "Horizontal Camera": the camera's turn
};

// Turn from `forward` to the direction toward `to`, degrees about up (right positive), on the ground plane.
float TurnTo(Vector3 from, Vector3 forward, Vector3 to);

// Walking: the stick toward `to` against the camera's flat forward, and the camera turned toward it.
Sticks OnFoot(Vector3 at, Vector3 cameraForward, Vector3 to);
// A vehicle or the tiger: turn toward `to` and go, slower in a sharp turn.
Sticks Driving(Vector3 at, Vector3 forward, Vector3 to);

// A gun sighted along the camera: the camera's turn ("Horizontal Camera") and tilt ("Vertical
// Camera", positive looks down) toward `target` seen from `eye`, and whether the sight is on it.
struct Sight {
    float look = 0, tilt = 0;
    bool on = false;
};
Sight Aim(Vector3 eye, Vector3 forward, Vector3 target, float within);

// The tilt ("Vertical Camera") that brings a camera looking along `forward` to `pitch` degrees below the horizon.
float Level(Vector3 forward, float pitch);

struct Flight {
    bool forward = false, turnLeft = false, turnRight = false, up = false, down = false;
};
// The flying car toward `to` at `cruise` metres above `ground`: climbs first, turns, then goes.
Flight Flying(Vector3 at, Vector3 forward, Vector3 to, float ground, float cruise);

// The corner of a path to steer for: on from the leg nearest to `at`, the first corner farther
// than `reach`; the last one when all are near; 0 for an empty path.
size_t NextCorner(const std::vector<Vector3>& corners, Vector3 at, float reach);

// Distance on the ground plane.
float FlatDistance(Vector3 a, Vector3 b);
}  // namespace steering

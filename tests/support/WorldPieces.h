// The pieces the small test worlds open with: a flat ground (with its
// navigation mesh when asked), a stand-in player (a capsule tagged "Player")
// and the police spawn points on a line out from the origin. Each world keeps
// its own values through the options, so what its tests measure stays the same.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/physics/Layers.h"
#include "tests/support/TestWorld.h"

struct GroundOptions {
    float side = 200;      // of the square, centred on the origin
    bool flatMesh = false;  // a quad at y = 0 instead of a 1 m slab whose top is at y = 0
    bool navMesh = false;   // with the navigation mesh built over it
    int layer = Layers::Ground;
    std::string tag{};  // none when empty
};
GameObject& MakeGround(TestWorld& w, const GroundOptions& options = {});

struct StandInOptions {
    enum class Body {
        None,       // a collider only
        Kinematic,  // moved by the tests alone
        Upright,    // dynamic with its rotation frozen
    };
    std::string name = "Player";
    bool collider = true;  // a capsule standing on the object's origin
    float height = 1.8f;
    float radius = 0.4f;
    Body body = Body::Kinematic;
    bool gravity = true;  // for an upright body
    int layer = Layers::Player;
    Vector3 at{0};
};
GameObject& MakeStandInPlayer(TestWorld& w, const StandInOptions& options = {});

// "PoliceSpawnPoints" with a child spawn point at each x along the x axis.
GameObject& MakePoliceSpawnPoints(TestWorld& w, const std::vector<float>& xs = {10, 30, 50, 70});

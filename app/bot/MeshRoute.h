// A walk over the navigation mesh toward a goal, as the bot and the pilot make
// it: the route is asked for again every half second (the goal and the body
// move), and the corner to steer for is the next one past `reach`; off the
// mesh it leads straight to the goal.
#pragma once
#include <vector>

#include "platform/engine/Mathf.h"

namespace steering {
class MeshRoute {
public:
    // The point to steer for from `at` toward `to` at game time `now`.
    Vector3 Corner(Vector3 at, Vector3 to, double now, float reach);
    // Forgets the route and asks for a new one at the next corner.
    void Reset() {
        corners_.clear();
        next_ = 0;
    }
    // Forgets the route; a new one is asked for at its usual time.
    void Drop() { corners_.clear(); }

private:
    std::vector<Vector3> corners_;
    double next_ = 0;
};
}  // namespace steering

// The waypoint graph the pedestrians and traffic cars walk: each waypoint
// knows its neighbours in both walking directions, the width of the lane
// across it and its side routes.
#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Mathf.h"

class WayPoint : public Component {
public:
    Ref<WayPoint> PreviousWayPoint;  // walked to in direction 1
    Ref<WayPoint> NextWayPoint;      // walked to in direction 0
    float Width = 1;                 // of the lane across the waypoint
    std::vector<Ref<WayPoint>> Branches;
    float BranchRatio = 0.5f;  // kept for the designers; nothing reads it

    // A random point on the lane across the waypoint, so walkers spread over its width.
    Vector3 GetPosition() const;

    static void Publish(Publisher<WayPoint>& p);
};

// A marker that hides the waypoint's look when the game starts (the designers see it in the editor).
class Waypoint : public Component {
public:
    static void Publish(Publisher<Waypoint>&) {}

protected:
    void Start() override;
};

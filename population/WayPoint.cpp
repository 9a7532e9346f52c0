/*
 * Gives walkers a target spread across a waypoint's lane, and hides the markers of the separate
 * class Waypoint, spelt with a small p.
 */
#include "population/WayPoint.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/render/Renderer.h"

Vector3 WayPoint::GetPosition() const {
    const Transform& t = transform();
    Vector3 half = t.Right() * (Width / 2);
    Vector3 p = t.Position();
    // With Width 4 the ends lie 2 to the right and 2 to the left of the waypoint.
    return Vec3::Lerp(p + half, p - half, Random::Range(0.0f, 1.0f));
}

void WayPoint::Publish(Publisher<WayPoint>& p) {
    p.Field("PreviousWayPoint", &WayPoint::PreviousWayPoint)
        .Field("NextWayPoint", &WayPoint::NextWayPoint)
        .Field("Width", &WayPoint::Width)
        .Field("Branches", &WayPoint::Branches)
        .Field("BranchRatio", &WayPoint::BranchRatio);
}

void Waypoint::Start() {
    if (auto* look = GetComponent<Renderer>()) look->SetEnabled(false);
}

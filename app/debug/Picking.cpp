/*
 * Finds the object under a screen point by casting a ray from the main camera against the bounding
 * box of each visible renderer and keeping the nearest hit. The test is against boxes, not meshes,
 * so a click in an empty corner of a box still counts.
 */
#include "app/debug/Picking.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Renderer.h"

float RayHitsBox(const Ray& ray, const Bounds& box) {
    // Starting at 0 drops what lies behind the origin, and a ray that starts inside the box
    // returns 0.
    float enter = 0, leave = std::numeric_limits<float>::max();
    Vector3 lo = box.min(), hi = box.max();
    for (int axis = 0; axis < 3; ++axis) {
        float o = ray.origin[axis], d = ray.direction[axis];
        // A ray parallel to this pair of faces can't be divided by d; it misses unless its origin
        // already lies between them.
        if (std::fabs(d) < 1e-8f) {
            if (o < lo[axis] || o > hi[axis]) return -1;
            continue;
        }
        float t1 = (lo[axis] - o) / d, t2 = (hi[axis] - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        // The ray is inside the box only while it is between all three pairs of faces. Spans of 2
        // to 5 and 3 to 8 leave 3 to 5; spans of 2 to 3 and 4 to 6 leave nothing, a miss.
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave) return -1;
    }
    return enter;
}

GameObject* PickObject(const World& world, Vector2 screenPoint) {
    Camera* camera = Camera::main();
    if (!camera) return nullptr;
    Ray ray = camera->ScreenPointToRay(Vector3(screenPoint, 0));
    GameObject* best = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (Renderer* r : world.FindObjectsOfType<Renderer>()) {
        if (!r->isVisible() || dynamic_cast<LineRenderer*>(r)) continue;
        float t = RayHitsBox(ray, r->bounds());
        // The strict comparison keeps the first renderer found when two boxes are entered at the
        // same distance.
        if (t >= 0 && t < nearest) {
            nearest = t;
            best = r->gameObject;
        }
    }
    return best;
}

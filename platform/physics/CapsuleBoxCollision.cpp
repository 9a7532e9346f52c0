// Capsules against boxes: the contact comes from the nearest points of the
// capsule's axis and the box, found exactly. Bullet's general convex test
// (GJK) for this pair was the largest cost of a city of walking characters.
// An axis that reaches into the box (a deep overlap, as after a teleport)
// still goes to Bullet's test, which finds the way out.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/physics/internal/ExactContacts.h"
#include "platform/physics/internal/ExactPairAlgorithm.h"

namespace physics {
namespace {
// The parameter in [0, 1] of the point of a + t d nearest the box. The squared
// distance is convex in t and quadratic between the points where the segment
// crosses a face's plane: the least of each piece's lowest points.
float NearestOnSegment(const btVector3& a, const btVector3& d, const btVector3& half) {
    float cuts[8];
    int n = 0;
    cuts[n++] = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-12f) continue;
        for (float bound : {-half[i], half[i]}) {
            float t = (bound - a[i]) / d[i];
            if (t > 0 && t < 1) cuts[n++] = t;
        }
    }
    cuts[n++] = 1;
    for (int i = 1; i < n; ++i)  // a handful: sorted in place
        for (int j = i; j > 0 && cuts[j] < cuts[j - 1]; --j) std::swap(cuts[j], cuts[j - 1]);
    float bestT = 0, best = std::numeric_limits<float>::max();
    btVector3 nearest;
    for (int k = 0; k + 1 < n; ++k) {
        float t0 = cuts[k], t1 = cuts[k + 1], mid = 0.5f * (t0 + t1);
        float A = 0, B = 0;  // the piece's squared distance is A t^2 + 2 B t + C
        for (int i = 0; i < 3; ++i) {
            float x = a[i] + d[i] * mid;
            if (x > half[i] || x < -half[i]) {
                float bound = x > half[i] ? half[i] : -half[i];
                A += d[i] * d[i];
                B += d[i] * (a[i] - bound);
            }
        }
        float t = A > 0 ? std::clamp(-B / A, t0, t1) : t0;
        float sq = SqrDistanceToBox(a + d * t, half, nearest);
        if (sq < best) best = sq, bestT = t;
    }
    return bestT;
}

class CapsuleBoxAlgorithm final : public ExactPairAlgorithm {
public:
    using ExactPairAlgorithm::ExactPairAlgorithm;

    void Contacts(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                  const btDispatcherInfo& dispatchInfo, btManifoldResult* result) override {
        const btCollisionObjectWrapper* capsuleWrap = First(body0, body1);
        const btCollisionObjectWrapper* boxWrap = Second(body0, body1);
        auto* capsule = static_cast<const btCapsuleShape*>(capsuleWrap->getCollisionShape());
        auto* box = static_cast<const btBoxShape*>(boxWrap->getCollisionShape());

        const btTransform& boxPose = boxWrap->getWorldTransform();
        btTransform toBox = boxPose.inverse() * capsuleWrap->getWorldTransform();
        btVector3 end(0, 0, 0);
        end[capsule->getUpAxis()] = capsule->getHalfHeight();
        btVector3 a = toBox * end, d = toBox * -end - a;
        btVector3 half = box->getHalfExtentsWithMargin();
        float radius = capsule->getRadius();
        float reach = radius + manifold_->getContactBreakingThreshold();

        float t = NearestOnSegment(a, d, half);
        btVector3 onBox;
        if (SqrDistanceToBox(a + d * t, half, onBox) < 1e-10f) {
            // The axis reaches into the box: Bullet's own test finds the way out.
            GeneralTest(body0, body1, dispatchInfo, result);
        } else {
            // The nearest point, and the ends when they are as near (a capsule lying along a face).
            auto contact = [&](float s) {
                btVector3 p = a + d * s, nearest;
                float sq = SqrDistanceToBox(p, half, nearest);
                if (sq > reach * reach || sq < 1e-10f) return;
                float distance = std::sqrt(sq);
                btVector3 normal = (p - nearest) / distance;  // from the box toward the capsule
                result->addContactPoint(boxPose.getBasis() * normal, boxPose * nearest, distance - radius);
            };
            contact(t);
            if (t > 1e-4f) contact(0);
            if (t < 1 - 1e-4f) contact(1);
        }
    }
};
}  // namespace

void UseExactCapsuleBoxContacts(btCollisionDispatcher& dispatcher) {
    RegisterExactPair<CapsuleBoxAlgorithm>(dispatcher, CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE);
}
}  // namespace physics

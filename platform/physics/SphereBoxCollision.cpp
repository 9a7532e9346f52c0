// Spheres against boxes: the contact comes from the box's point nearest the
// sphere's centre, found exactly. Bullet leaves this pair to its general
// convex test (GJK; its own sphere-box algorithm is not among its defaults),
// and the sphere colliders and triggers of characters and props against the
// city's boxes were the largest share of a city frame. A centre inside the box
// (a deep overlap) still goes to Bullet's test, which finds the way out.
#include <cmath>

#include "platform/physics/internal/ExactContacts.h"
#include "platform/physics/internal/ExactPairAlgorithm.h"

namespace physics {
namespace {
class SphereBoxAlgorithm final : public ExactPairAlgorithm {
public:
    using ExactPairAlgorithm::ExactPairAlgorithm;

    void Contacts(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                  const btDispatcherInfo& dispatchInfo, btManifoldResult* result) override {
        const btCollisionObjectWrapper* sphereWrap = First(body0, body1);
        const btCollisionObjectWrapper* boxWrap = Second(body0, body1);
        auto* sphere = static_cast<const btSphereShape*>(sphereWrap->getCollisionShape());
        auto* box = static_cast<const btBoxShape*>(boxWrap->getCollisionShape());

        const btTransform& boxPose = boxWrap->getWorldTransform();
        btVector3 centre = boxPose.invXform(sphereWrap->getWorldTransform().getOrigin());
        btVector3 nearest;
        float sq = SqrDistanceToBox(centre, box->getHalfExtentsWithMargin(), nearest);
        if (sq < 1e-10f) {
            // The centre is in the box: Bullet's own test finds the way out.
            GeneralTest(body0, body1, dispatchInfo, result);
        } else {
            float distance = std::sqrt(sq), radius = sphere->getRadius();
            if (distance - radius <= manifold_->getContactBreakingThreshold()) {
                btVector3 normal = (centre - nearest) / distance;  // from the box toward the sphere
                result->addContactPoint(boxPose.getBasis() * normal, boxPose * nearest, distance - radius);
            }
        }
    }
};
}  // namespace

void UseExactSphereBoxContacts(btCollisionDispatcher& dispatcher) {
    RegisterExactPair<SphereBoxAlgorithm>(dispatcher, SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE);
}
}  // namespace physics

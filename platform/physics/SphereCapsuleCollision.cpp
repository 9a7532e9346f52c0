// Spheres against capsules: the contact comes from the point of the capsule's
// axis nearest the sphere's centre, found exactly. Bullet's general convex
// test (GJK) for this pair, the sphere triggers around characters meeting
// their capsules, was half a city frame.
#include <algorithm>
#include <cmath>

#include "platform/physics/internal/ExactContacts.h"
#include "platform/physics/internal/ExactPairAlgorithm.h"

namespace physics {
namespace {
class SphereCapsuleAlgorithm final : public ExactPairAlgorithm {
public:
    using ExactPairAlgorithm::ExactPairAlgorithm;

    void Contacts(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                  const btDispatcherInfo&, btManifoldResult* result) override {
        const btCollisionObjectWrapper* sphereWrap = First(body0, body1);
        const btCollisionObjectWrapper* capsuleWrap = Second(body0, body1);
        auto* sphere = static_cast<const btSphereShape*>(sphereWrap->getCollisionShape());
        auto* capsule = static_cast<const btCapsuleShape*>(capsuleWrap->getCollisionShape());

        const btTransform& capsulePose = capsuleWrap->getWorldTransform();
        btVector3 axis = capsulePose.getBasis().getColumn(capsule->getUpAxis());
        btVector3 middle = capsulePose.getOrigin();
        btVector3 centre = sphereWrap->getWorldTransform().getOrigin();
        float half = capsule->getHalfHeight();
        btVector3 onAxis = middle + axis * std::clamp(axis.dot(centre - middle), -half, half);
        btVector3 between = centre - onAxis;
        float length = between.length();
        float distance = length - sphere->getRadius() - capsule->getRadius();
        if (distance <= manifold_->getContactBreakingThreshold()) {
            // From the capsule toward the sphere; a centre on the axis itself is pushed out sideways.
            btVector3 normal, other;
            if (length > SIMD_EPSILON)
                normal = between / length;
            else
                btPlaneSpace1(axis, normal, other);
            result->addContactPoint(normal, onAxis + normal * capsule->getRadius(), distance);
        }
    }
};
}  // namespace

void UseExactSphereCapsuleContacts(btCollisionDispatcher& dispatcher) {
    RegisterExactPair<SphereCapsuleAlgorithm>(dispatcher, SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE);
}
}  // namespace physics

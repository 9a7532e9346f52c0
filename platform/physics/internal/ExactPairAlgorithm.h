// What the exact contact algorithms share: one persistent manifold, with the
// pair's two kinds of shape in a fixed order whichever way Bullet hands them
// over, and registration for both orders. Private to platform/physics.
#pragma once
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

namespace physics {

// The manifold holds the first kind as body 0 and the second as body 1, so a
// contact is given as Bullet wants it: on the second shape, its normal pointing
// from the second toward the first. `swapped` says Bullet hands them the other way.
class ExactPairAlgorithm : public btActivatingCollisionAlgorithm {
public:
    ExactPairAlgorithm(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
                       const btCollisionObjectWrapper* body1, bool swapped)
        : btActivatingCollisionAlgorithm(ci, body0, body1), info_(ci), swapped_(swapped) {
        const btCollisionObject* first = (swapped ? body1 : body0)->getCollisionObject();
        const btCollisionObject* second = (swapped ? body0 : body1)->getCollisionObject();
        if (m_dispatcher->needsCollision(first, second)) manifold_ = m_dispatcher->getNewManifold(first, second);
        info_.m_manifold = manifold_;
    }
    ~ExactPairAlgorithm() override {
        if (manifold_) m_dispatcher->releaseManifold(manifold_);
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (manifold_) manifolds.push_back(manifold_);
    }

protected:
    const btCollisionObjectWrapper* First(const btCollisionObjectWrapper* body0,
                                          const btCollisionObjectWrapper* body1) const {
        return swapped_ ? body1 : body0;
    }
    const btCollisionObjectWrapper* Second(const btCollisionObjectWrapper* body0,
                                           const btCollisionObjectWrapper* body1) const {
        return swapped_ ? body0 : body1;
    }

    btCollisionAlgorithmConstructionInfo info_;
    btPersistentManifold* manifold_ = nullptr;
    bool swapped_;
};

template <class Algorithm>
struct CreateExactPair final : btCollisionAlgorithmCreateFunc {
    explicit CreateExactPair(bool swapped) { m_swapped = swapped; }
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override {
        void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(Algorithm));
        return new (memory) Algorithm(ci, body0, body1, m_swapped);
    }
};

// `Algorithm` for pairs of shape types `first` and `second`, in either order.
template <class Algorithm>
void RegisterExactPair(btCollisionDispatcher& dispatcher, int first, int second) {
    static CreateExactPair<Algorithm> inOrder(false), otherWay(true);
    dispatcher.registerCollisionCreateFunc(first, second, &inOrder);
    dispatcher.registerCollisionCreateFunc(second, first, &otherWay);
}

}  // namespace physics

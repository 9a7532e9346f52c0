// What the exact contact algorithms share: one persistent manifold, with the
// pair's two kinds of shape in a fixed order whichever way Bullet hands them
// over, and registration for both orders. Private to platform/physics.
#pragma once
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>

#include <memory>

namespace physics {

// The squared distance of a point (in a box's frame) from the box of half
// extents `half` about the origin, and the box's point nearest to it.
inline float SqrDistanceToBox(const btVector3& p, const btVector3& half, btVector3& nearest) {
    nearest = p;
    nearest.setMax(-half);
    nearest.setMin(half);
    return (p - nearest).length2();
}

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
        general_.reset();
        if (manifold_) m_dispatcher->releaseManifold(manifold_);
    }

    // Every exact pair's step: the result is given the manifold, `Contacts` fills it,
    // and what it holds is refreshed.
    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& dispatchInfo, btManifoldResult* result) final {
        if (!manifold_) return;
        result->setPersistentManifold(manifold_);
        Contacts(body0, body1, dispatchInfo, result);
        if (manifold_->getNumContacts()) result->refreshContactPoints();
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (manifold_) manifolds.push_back(manifold_);
    }

protected:
    // The pair's contacts into the result's manifold; body0 and body1 as Bullet handed them.
    virtual void Contacts(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& dispatchInfo, btManifoldResult* result) = 0;

    const btCollisionObjectWrapper* First(const btCollisionObjectWrapper* body0,
                                          const btCollisionObjectWrapper* body1) const {
        return swapped_ ? body1 : body0;
    }
    const btCollisionObjectWrapper* Second(const btCollisionObjectWrapper* body0,
                                           const btCollisionObjectWrapper* body1) const {
        return swapped_ ? body0 : body1;
    }

    // Bullet's general test on the same manifold, for what the exact one does
    // not answer (a deep overlap): made at the first such step. A result takes
    // contacts in its manifold's terms (on the second shape), so the test is
    // handed the shapes in the manifold's order, whichever way Bullet gave them.
    void GeneralTest(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                     const btDispatcherInfo& dispatchInfo, btManifoldResult* result) {
        static btGjkEpaPenetrationDepthSolver solver;  // keeps no state between calls
        const btCollisionObjectWrapper* first = First(body0, body1);
        const btCollisionObjectWrapper* second = Second(body0, body1);
        if (!general_) general_ = std::make_unique<btConvexConvexAlgorithm>(manifold_, info_, first, second, &solver, 0, 3);
        general_->processCollision(first, second, dispatchInfo, result);
    }

    btCollisionAlgorithmConstructionInfo info_;
    btPersistentManifold* manifold_ = nullptr;
    bool swapped_;

private:
    std::unique_ptr<btConvexConvexAlgorithm> general_;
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

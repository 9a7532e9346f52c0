// The exact contact algorithms against Bullet's general convex test (GJK):
// the same shapes at the same poses give the same contact.
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include "platform/physics/internal/ExactContacts.h"

namespace {
constexpr float kRadius = 0.3f, kStraight = 1.2f;  // the capsule: a walker's, its straight part 1.2 long

// A sphere and a capsule alone in a collision world, with or without the exact algorithm.
struct Pair {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    btSphereShape sphereShape;
    btCapsuleShape capsuleShape{kRadius, kStraight};
    btCollisionObject sphere, capsule;

    Pair(bool exact, float sphereRadius, const btTransform& sphereAt, const btTransform& capsuleAt, bool capsuleFirst)
        : sphereShape(sphereRadius) {
        if (exact) physics::UseExactSphereCapsuleContacts(dispatcher);
        sphere.setCollisionShape(&sphereShape);
        sphere.setWorldTransform(sphereAt);
        capsule.setCollisionShape(&capsuleShape);
        capsule.setWorldTransform(capsuleAt);
        world.addCollisionObject(capsuleFirst ? &capsule : &sphere);
        world.addCollisionObject(capsuleFirst ? &sphere : &capsule);
        world.performDiscreteCollisionDetection();
    }
    ~Pair() {
        world.removeCollisionObject(&sphere);
        world.removeCollisionObject(&capsule);
    }
};

// The deepest contact point of the pair, its normal pointing toward the sphere.
struct Contact {
    int points = 0;
    float distance = 0;
    btVector3 normal{0, 0, 0}, onCapsule{0, 0, 0};
};

Contact ContactOf(const Pair& p) {
    Contact c;
    for (int m = 0; m < p.dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold* manifold = p.dispatcher.getManifoldByIndexInternal(m);
        bool sphereIsA = manifold->getBody0() == &p.sphere;
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            const btManifoldPoint& pt = manifold->getContactPoint(i);
            if (c.points++ && pt.getDistance() >= c.distance) continue;
            c.distance = pt.getDistance();
            c.normal = sphereIsA ? pt.m_normalWorldOnB : -pt.m_normalWorldOnB;
            c.onCapsule = sphereIsA ? pt.getPositionWorldOnB() : pt.getPositionWorldOnA();
        }
    }
    return c;
}

void ExpectNear(const btVector3& a, const btVector3& b, float tolerance, const std::string& what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], tolerance) << what << " [" << i << "]";
}
}  // namespace

TEST(ExactContacts, ASphereMeetsACapsuleAsBulletsGeneralTestFindsIt) {
    struct Case {
        const char* what;
        btVector3 sphereAt;
        float sphereRadius;
        btQuaternion capsuleTurn;
        bool touches;  // within the contact breaking distance
    };
    const btQuaternion level = btQuaternion::getIdentity();
    const btQuaternion tilted(btVector3(0, 0, 1), SIMD_PI / 4);
    const btQuaternion turned(btVector3(1, 1, 0).normalized(), 1.1f);
    const Case cases[] = {
        {"beside the straight part, a hair apart", {0.805f, 0.1f, 0}, 0.5f, level, true},
        {"beside the straight part, overlapping", {0.7f, -0.2f, 0.1f}, 0.5f, level, true},
        {"on the axis beyond an end, into the cap", {0, 1.3f, 0}, 0.5f, level, true},
        {"off an end at a slant", {0.4f, 0.9f, 0.2f}, 0.4f, level, true},
        {"against the upper cap of a tilted capsule", {-0.3f, 0.6f, 0.2f}, 0.4f, tilted, true},
        {"against a capsule turned about a slanted axis", {-0.4f, 0.2f, 0.5f}, 0.35f, turned, true},
        {"deep inside, just off the axis", {0.05f, 0.3f, 0}, 0.5f, level, true},
        {"a little sphere at the lower cap", {0.5f, -0.6f, 0.05f}, 0.05f, tilted, true},
        {"apart", {3, 0, 0}, 0.5f, level, false},
        {"just beyond the breaking distance", {0, 0, 0.86f}, 0.5f, level, false},
    };
    for (const Case& k : cases) {
        btTransform sphereAt(btQuaternion::getIdentity(), k.sphereAt);
        btTransform capsuleAt(k.capsuleTurn, btVector3(0, 0, 0));
        for (bool capsuleFirst : {false, true}) {
            std::string what = std::string(k.what) + (capsuleFirst ? ", capsule first" : ", sphere first");
            Pair general(false, k.sphereRadius, sphereAt, capsuleAt, capsuleFirst);
            Pair exact(true, k.sphereRadius, sphereAt, capsuleAt, capsuleFirst);
            Contact want = ContactOf(general), got = ContactOf(exact);
            ASSERT_EQ(want.points > 0, k.touches) << what << ": Bullet's own answer";
            ASSERT_EQ(got.points, want.points) << what;
            if (!k.touches) continue;
            EXPECT_NEAR(got.distance, want.distance, 1e-4f) << what;
            ExpectNear(got.normal, want.normal, 1e-3f, what + ": normal");
            ExpectNear(got.onCapsule, want.onCapsule, 1e-3f, what + ": point");
        }
    }
}

// A centre on the axis itself has no nearest direction: the sphere is pushed
// out sideways by the whole of both radii, whichever way Bullet would choose.
TEST(ExactContacts, ASphereCentredOnTheCapsulesAxisIsPushedOutSideways) {
    btTransform sphereAt(btQuaternion::getIdentity(), btVector3(0, 0.2f, 0));
    btTransform capsuleAt = btTransform::getIdentity();
    Pair exact(true, 0.5f, sphereAt, capsuleAt, true);
    Contact got = ContactOf(exact);
    ASSERT_EQ(got.points, 1);
    EXPECT_NEAR(got.distance, -(0.5f + kRadius), 1e-5f);
    EXPECT_NEAR(got.normal.length(), 1, 1e-5f);
    EXPECT_NEAR(got.normal.y(), 0, 1e-5f) << "across the axis";
    ExpectNear(got.onCapsule, btVector3(0, 0.2f, 0) + got.normal * kRadius, 1e-5f, "on the capsule's side");
}

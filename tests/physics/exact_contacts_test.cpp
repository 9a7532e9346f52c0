// The exact contact algorithms against Bullet's general convex test (GJK):
// the same shapes at the same poses give the same contact.
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/physics/Collider.h"
#include "tests/physics/PhysicsScene.h"

#include "platform/physics/internal/ExactContacts.h"

namespace {
constexpr float kRadius = 0.3f, kStraight = 1.2f;  // a walker's capsule: radius, and the length between its caps

// A shape (a sphere unless told) and another alone in a collision world, with or without the exact algorithms.
struct Meeting {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    btSphereShape sphereShape;
    btCollisionObject sphere, other;

    Meeting(bool exact, float sphereRadius, const btVector3& sphereAt, btCollisionShape& otherShape,
            const btTransform& otherAt, bool otherFirst)
        : Meeting(exact, nullptr, btTransform(btQuaternion::getIdentity(), sphereAt), otherShape, otherAt, otherFirst,
                  sphereRadius) {}
    // `shape` in the sphere's place (the one the contact's normal points toward).
    Meeting(bool exact, btCollisionShape* shape, const btTransform& at, btCollisionShape& otherShape,
            const btTransform& otherAt, bool otherFirst, float sphereRadius = 1)
        : sphereShape(sphereRadius) {
        if (exact) {
            physics::UseExactSphereCapsuleContacts(dispatcher);
            physics::UseExactSphereBoxContacts(dispatcher);
            physics::UseExactCapsuleBoxContacts(dispatcher);
        }
        sphere.setCollisionShape(shape ? shape : &sphereShape);
        sphere.setWorldTransform(at);
        other.setCollisionShape(&otherShape);
        other.setWorldTransform(otherAt);
        world.addCollisionObject(otherFirst ? &other : &sphere);
        world.addCollisionObject(otherFirst ? &sphere : &other);
        world.performDiscreteCollisionDetection();
    }
    ~Meeting() {
        world.removeCollisionObject(&sphere);
        world.removeCollisionObject(&other);
    }
};

// The deepest contact point of the pair, its normal pointing toward the sphere.
struct Contact {
    int points = 0;
    float distance = 0;
    btVector3 normal{0, 0, 0}, onOther{0, 0, 0};
};

Contact ContactOf(const Meeting& m) {
    Contact c;
    for (int i = 0; i < m.dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = m.dispatcher.getManifoldByIndexInternal(i);
        bool sphereIsA = manifold->getBody0() == &m.sphere;
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& pt = manifold->getContactPoint(j);
            if (c.points++ && pt.getDistance() >= c.distance) continue;
            c.distance = pt.getDistance();
            c.normal = sphereIsA ? pt.m_normalWorldOnB : -pt.m_normalWorldOnB;
            c.onOther = sphereIsA ? pt.getPositionWorldOnB() : pt.getPositionWorldOnA();
        }
    }
    return c;
}

void ExpectNear(const btVector3& a, const btVector3& b, float tolerance, const std::string& what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], tolerance) << what << " [" << i << "]";
}

// The deepest contacts of the two meetings agree (the exact one may also give a capsule's other end).
void ExpectSameContact(const Meeting& general, const Meeting& exact, bool touches, bool samePoints,
                       const std::string& what) {
    Contact want = ContactOf(general), got = ContactOf(exact);
    ASSERT_EQ(want.points > 0, touches) << what << ": Bullet's own answer";
    if (samePoints) {
        ASSERT_EQ(got.points, want.points) << what;
    }
    ASSERT_EQ(got.points > 0, touches) << what;
    if (!touches) return;
    EXPECT_NEAR(got.distance, want.distance, 1e-4f) << what;
    ExpectNear(got.normal, want.normal, 1e-3f, what + ": normal");
    ExpectNear(got.onOther, want.onOther, 1e-3f, what + ": point");
}

struct Case {
    const char* what;
    btVector3 sphereAt;
    float sphereRadius;
    btQuaternion turn;  // of the other shape, about its centre at the origin
    bool touches;       // within the contact breaking distance
};

// Each case both ways round (Bullet hands a pair over in the order it met them).
void ExpectBulletsAnswer(const Case (&cases)[10], btCollisionShape& shape) {
    for (const Case& k : cases) {
        btTransform at(k.turn, btVector3(0, 0, 0));
        for (bool otherFirst : {false, true}) {
            std::string what = std::string(k.what) + (otherFirst ? ", the sphere second" : ", the sphere first");
            Meeting general(false, k.sphereRadius, k.sphereAt, shape, at, otherFirst);
            Meeting exact(true, k.sphereRadius, k.sphereAt, shape, at, otherFirst);
            ExpectSameContact(general, exact, k.touches, true, what);
        }
    }
}

const btQuaternion kLevel = btQuaternion::getIdentity();
const btQuaternion kTilted(btVector3(0, 0, 1), SIMD_PI / 4);
const btQuaternion kTurned(btVector3(1, 1, 0).normalized(), 1.1f);
}  // namespace

TEST(ExactContacts, ASphereMeetsACapsuleAsBulletsGeneralTestFindsIt) {
    btCapsuleShape capsule(kRadius, kStraight);
    const Case cases[10] = {
        {"beside the straight part, a hair apart", {0.805f, 0.1f, 0}, 0.5f, kLevel, true},
        {"beside the straight part, overlapping", {0.7f, -0.2f, 0.1f}, 0.5f, kLevel, true},
        {"on the axis beyond an end, into the cap", {0, 1.3f, 0}, 0.5f, kLevel, true},
        {"off an end at a slant", {0.4f, 0.9f, 0.2f}, 0.4f, kLevel, true},
        {"against the upper cap of a tilted capsule", {-0.3f, 0.6f, 0.2f}, 0.4f, kTilted, true},
        {"against a capsule turned about a slanted axis", {-0.4f, 0.2f, 0.5f}, 0.35f, kTurned, true},
        {"deep inside, just off the axis", {0.05f, 0.3f, 0}, 0.5f, kLevel, true},
        {"a little sphere at the lower cap", {0.5f, -0.6f, 0.05f}, 0.05f, kTilted, true},
        {"apart", {3, 0, 0}, 0.5f, kLevel, false},
        {"just beyond the breaking distance", {0, 0, 0.86f}, 0.5f, kLevel, false},
    };
    ExpectBulletsAnswer(cases, capsule);
}

// A centre on the axis itself has no nearest direction: the sphere is pushed
// out sideways by the whole of both radii, whichever way Bullet would choose.
TEST(ExactContacts, ASphereCentredOnTheCapsulesAxisIsPushedOutSideways) {
    btCapsuleShape capsule(kRadius, kStraight);
    Meeting exact(true, 0.5f, {0, 0.2f, 0}, capsule, btTransform::getIdentity(), true);
    Contact got = ContactOf(exact);
    ASSERT_EQ(got.points, 1);
    EXPECT_NEAR(got.distance, -(0.5f + kRadius), 1e-5f);
    EXPECT_NEAR(got.normal.length(), 1, 1e-5f);
    EXPECT_NEAR(got.normal.y(), 0, 1e-5f) << "across the axis";
    ExpectNear(got.onOther, btVector3(0, 0.2f, 0) + got.normal * kRadius, 1e-5f, "on the capsule's side");
}

// Bullet rounds a box's edges and corners by its margin in the general test;
// the exact one takes the box as its collider is, square. The box here has no
// margin, so both answer for the same solid.
TEST(ExactContacts, ASphereMeetsABoxAsBulletsGeneralTestFindsIt) {
    btBoxShape box(btVector3(1, 0.5f, 2));
    box.setMargin(0);
    const Case cases[10] = {
        {"above the top, a hair apart", {0.3f, 1.005f, 0.5f}, 0.5f, kLevel, true},
        {"sunk into the top", {0.3f, 0.8f, -1}, 0.5f, kLevel, true},
        {"over an edge", {1.3f, 0.8f, 0}, 0.5f, kLevel, true},
        {"over a corner", {1.2f, 0.7f, 2.2f}, 0.5f, kLevel, true},
        {"against a side of a tilted box", {1.061f, -0.354f, 0.3f}, 0.6f, kTilted, true},
        {"against a box turned about a slanted axis", {0.2f, 1.3f, -0.4f}, 0.7f, kTurned, true},
        {"a little sphere on an end", {0.1f, 0.2f, -2.03f}, 0.05f, kLevel, true},
        {"its centre inside the box", {0.2f, 0.3f, 0}, 0.5f, kLevel, true},
        {"apart", {4, 0, 0}, 0.5f, kLevel, false},
        {"just beyond the breaking distance", {0, 0, 2.56f}, 0.5f, kLevel, false},
    };
    ExpectBulletsAnswer(cases, box);
}

// A walker's capsule, posed about its centre, against a box: the same deepest
// contact as Bullet's test, both ways round, a deep overlap (the axis in the
// box) among them, where the exact algorithm hands over to Bullet's.
TEST(ExactContacts, ACapsuleMeetsABoxAsBulletsGeneralTestFindsIt) {
    btCapsuleShape capsule(kRadius, kStraight);
    btBoxShape box(btVector3(1, 0.5f, 2));
    box.setMargin(0);
    struct CapsuleCase {
        const char* what;
        btVector3 at;
        btQuaternion turn;  // of the capsule
        bool touches;
    };
    const btQuaternion kLeaning(btVector3(0, 0, 1), -0.2f);  // its upper end away from the +x side
    const CapsuleCase cases[] = {
        {"standing on the top, a hair apart", {0.3f, 1.405f, 0.5f}, kLevel, true},
        {"standing sunk into the top", {0.3f, 1.3f, -1}, kLevel, true},
        {"leaning over an edge", {1.1f, 0.75f, 0.2f}, kTilted, true},
        {"its lower end against a side", {1.3f, 0.3f, 0.3f}, kLeaning, true},
        {"turned about a slanted axis, over a corner", {1.2f, 0.9f, 2.1f}, kTurned, true},
        {"its axis deep in the top", {0.2f, 0.9f, 0.1f}, kLevel, true},
        {"its tilted axis deep in the box by a side", {0.95f, 0, 0.3f}, kTilted, true},
        {"apart", {4, 0, 0}, kLevel, false},
        {"just beyond the breaking distance", {0, 1.46f, 0}, kLevel, false},
    };
    for (const CapsuleCase& k : cases) {
        btTransform at(k.turn, k.at);
        for (bool boxFirst : {false, true}) {
            std::string what = std::string(k.what) + (boxFirst ? ", the capsule second" : ", the capsule first");
            Meeting general(false, &capsule, at, box, btTransform::getIdentity(), boxFirst);
            Meeting exact(true, &capsule, at, box, btTransform::getIdentity(), boxFirst);
            ExpectSameContact(general, exact, k.touches, false, what);
        }
    }
}

// A capsule started with its axis deep in a static box (as after a teleport)
// is pushed out and comes to rest on top, whichever was made first.
TEST(ExactContacts, ACapsuleStartedDeepInABoxIsPushedOut) {
    for (bool boxFirst : {false, true}) {
        TestWorld w{physics_test::kStep};
        GameObject* walker = nullptr;
        auto makeBox = [&] { physics_test::Box(w, "Block", {.position = {0, 0, 0}, .size = {6, 1, 6}}); };
        auto makeWalker = [&] {
            walker = &physics_test::Place(w, "Walker", {.position = {0.5f, 0.6f, 0.2f}});
            auto& c = walker->AddComponent<CapsuleCollider>();
            c.radius = 0.4f;
            c.height = 2;
            physics_test::Body(*walker, 70).constraints = RigidbodyConstraints::FreezeRotation;
        };
        w.Build([&] {
            if (boxFirst) makeBox(), makeWalker();
            else makeWalker(), makeBox();
        });
        w.StepSeconds(2);
        const char* what = boxFirst ? "the box made first" : "the capsule made first";
        EXPECT_NEAR(walker->transform.Position().y, 0.5f + 1, 0.05f) << what << ": on the top";
        EXPECT_LT(Vec3::Magnitude(walker->GetComponent<Rigidbody>()->velocity), 0.5f) << what << ": at rest";
    }
}

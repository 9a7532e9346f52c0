/*
 * Checks rays, box and sphere casts, overlap queries, collider bounds and layer masks against
 * small scenes whose answers can be worked out by hand. The tests build a world, place colliders
 * in it and then call the Physics functions, which are given no world, so a test's world has to be
 * alive while it queries. Objects moved by hand are followed by a world step or SyncTransforms
 * before the next query. Expected distances come from positions and half sizes, so changing a
 * scene means working its numbers out again.
 */
#include <gtest/gtest.h>

#include "tests/physics/PhysicsScene.h"

using namespace physics_test;

namespace {
// Along +z from the origin: a trigger at 5, a wall (Building) at 10, a crate
// (Player layer) at 15, a box on "Ignore Raycast" at 20.
struct Lane {
    TestWorld w{kStep};
    Lane() {
        // The four boxes are 1 m thick along z, so a ray from the origin meets their near faces at
        // 4.5, 9.5, 14.5 and 19.5. Several tests state these distances outright, so moving or
        // resizing a box here breaks them.
        Box(w, "Trigger", {.position = {0, 0, 5}, .size = {2, 2, 1}, .trigger = true});
        Box(w, "Wall", {.position = {0, 0, 10}, .size = {2, 2, 1}, .layer = Layers::Building});
        // The crate alone in this lane is given a body, which the test comparing hit.rigidbody
        // with the collider's attached body depends on.
        Body(Box(w, "Crate", {.position = {0, 0, 15}, .size = {2, 2, 1}, .layer = Layers::Player}), 1, false);
        Box(w, "Hidden", {.position = {0, 0, 20}, .size = {2, 2, 1}, .layer = Layers::IgnoreRaycast});
    }
};
}  // namespace

// Each row leaves a different box as the first one the ray may meet, so a filter that is ignored
// shows up as the wrong name.
TEST(Queries, RaycastHonoursLayerMasksAndTriggers) {
    using Q = QueryTriggerInteraction;
    struct Case { int mask; Q triggers; float maxDistance; const char* hit; };
    // An empty name stands for a miss. The Player mask passes over the trigger and the wall even
    // with triggers collided, because neither is on that layer. With a limit of 14 the ray ends
    // half a metre short of the crate's face at 14.5, so that row must miss.
    Case cases[] = {
        {Physics::DefaultRaycastLayers, Q::UseGlobal, Mathf::Infinity, "Trigger"},
        {Physics::DefaultRaycastLayers, Q::Ignore, Mathf::Infinity, "Wall"},
        {LayerMask::GetMask({"Player"}), Q::Collide, Mathf::Infinity, "Crate"},
        {~LayerMask::GetMask({"Building"}) & Physics::DefaultRaycastLayers, Q::Ignore, Mathf::Infinity, "Crate"},
        {LayerMask::Of(Layers::IgnoreRaycast), Q::Ignore, Mathf::Infinity, "Hidden"},
        {LayerMask::GetMask({"Player"}), Q::Ignore, 14.0f, ""},
        {LayerMask::Nothing, Q::Collide, Mathf::Infinity, ""},
    };
    Lane lane;
    for (auto& c : cases) {
        RaycastHit hit;
        bool found = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, c.maxDistance, c.mask, c.triggers);
        // The collider is read only after a hit; a miss gives the empty name that the table uses
        // for it.
        std::string name = found ? hit.collider->gameObject->name : "";
        EXPECT_EQ(name, c.hit) << "mask " << c.mask << " triggers " << static_cast<int>(c.triggers);
        // The overload that returns no hit details must agree with the detailed one for the same
        // filters.
        EXPECT_EQ(found, Physics::Raycast({0, 0, 0}, {0, 0, 1}, c.maxDistance, c.mask, c.triggers));
    }
    // The first row above found the trigger under UseGlobal, so the setting starts out true. With
    // it off, the same ray with default arguments has to pass the trigger and stop at the wall.
    lane.w.world.GetModule<PhysicsWorld>().queriesHitTriggers = false;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject->name, "Wall") << "UseGlobal follows the world's setting";
}

TEST(Queries, AHitNamesTheColliderItsBodyThePointAndTheNormal) {
    Lane lane;
    RaycastHit hit;
    // The direction is 2 long on purpose: the distance must still come out in metres, 15 - 0.5 =
    // 14.5, and not in multiples of the direction, which would give 7.25. The offset of 0.5 in x
    // and y stays inside the crate's face, so it must reappear in the hit point.
    ASSERT_TRUE(Physics::Raycast({0.5f, 0.5f, 0}, {0, 0, 2}, hit, Mathf::Infinity, LayerMask::GetMask({"Player"})));
    EXPECT_EQ(hit.collider->gameObject->name, "Crate");
    EXPECT_EQ(hit.rigidbody.get(), hit.collider->attachedRigidbody());
    EXPECT_EQ(hit.gameObject(), hit.collider->gameObject);
    EXPECT_NEAR(hit.distance, 14.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 14.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 0.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
    // The Ray overload gets the same origin, direction and filters, so it must find the same
    // collider.
    RaycastHit alongRay;
    ASSERT_TRUE(Physics::Raycast(Ray({0.5f, 0.5f, 0}, {0, 0, 2}), alongRay, Mathf::Infinity, LayerMask::GetMask({"Player"})));
    EXPECT_EQ(alongRay.collider, hit.collider);
}

TEST(Queries, RaycastAllListsEveryColliderNearestFirst) {
    Lane lane;
    // All layers and triggers are let through, so nothing is filtered out and the list shows the
    // ordering by distance alone.
    auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, Physics::AllLayers, QueryTriggerInteraction::Collide);
    std::vector<std::string> names;
    std::vector<float> distances;
    for (auto& h : hits) names.push_back(h.collider->gameObject->name), distances.push_back(h.distance);
    EXPECT_EQ(names, (std::vector<std::string>{"Trigger", "Wall", "Crate", "Hidden"}));
    std::vector<float> expected{4.5f, 9.5f, 14.5f, 19.5f};
    // The loop stops at the shorter list, so a missing hit is reported by the name comparison
    // above and does not cause a read past the end.
    for (size_t i = 0; i < expected.size() && i < distances.size(); ++i) EXPECT_NEAR(distances[i], expected[i], 1e-3f);
}

TEST(Queries, ARayStartingInsideAColliderDoesNotHitIt) {
    Lane lane;
    RaycastHit hit;
    // The start is the wall's centre, and the wall spans 9.5 to 10.5. Neither the start nor the
    // way out through its far face may count as a hit, so the crate is next.
    ASSERT_TRUE(Physics::Raycast({0, 0, 10}, {0, 0, 1}, hit, 100, Physics::DefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject->name, "Crate");
}

TEST(Queries, ABoxCastIsStoppedByAWallAndTurnsWithItsOrientation) {
    struct Case { Quaternion orientation; bool hitsPillar; };
    // A wide flat box (4 m across x) swept along +z; a pillar stands 1.5 m to the side.
    for (auto [orientation, hitsPillar] : {Case{Quat::identity, true}, {Quat::Euler(0, 90, 0), false}}) {
        TestWorld w{kStep};
        // The pillar covers x from 1.3 to 1.7. The cast takes half sizes, so the unturned box
        // reaches x = 2 and strikes it, while turned by 90 degrees about y it reaches only 0.05 to
        // the side and goes past.
        Box(w, "Pillar", {.position = {1.5f, 0, 6}, .size = {0.4f, 4, 0.4f}});
        Box(w, "Wall", {.position = {0, 0, 12}, .size = {10, 4, 1}});
        RaycastHit hit;
        ASSERT_TRUE(Physics::BoxCast({0, 0, 0}, {2, 0.5f, 0.05f}, {0, 0, 1}, hit, orientation, 50));
        if (hitsPillar) {
            EXPECT_EQ(hit.collider->gameObject->name, "Pillar");
            // The distance is how far the box's centre travels: the pillar's near face is at 5.8,
            // less the box's half depth of 0.05, which gives 5.75.
            EXPECT_NEAR(hit.distance, 6 - 0.2f - 0.05f, 0.02f);
        } else {
            // Turned, the box is 4 m long along z: it reaches the wall sooner.
            EXPECT_EQ(hit.collider->gameObject->name, "Wall");
            // The wall's near face is at 11.5 and the turned box reaches 2 m ahead of its centre,
            // so the centre stops at 9.5.
            EXPECT_NEAR(hit.distance, 12 - 0.5f - 2, 0.02f);
        }
        // Whichever object is struck, the normal points back against the sweep.
        EXPECT_NEAR(hit.normal.z, -1, 1e-2f);
    }
}

TEST(Queries, ABoxCastIgnoresWhatItStartsInsideAndStopsAtMaxDistance) {
    TestWorld w{kStep};
    Box(w, "Player", {.position = {0, 0, 0}, .size = {1, 2, 1}, .tag = "Player"});
    Box(w, "Wall", {.position = {0, 0, 8}, .size = {10, 4, 1}});
    RaycastHit hit;
    // The cast begins inside the Player box, which must not be reported. The swept box has no
    // depth along z, so the distance is simply that of the wall's near face, 8 - 0.5 = 7.5.
    ASSERT_TRUE(Physics::BoxCast({0, 0, 0}, {0.5f, 0.3f, 0}, {0, 0, 1}, hit, Quat::identity, 20));
    EXPECT_EQ(hit.collider->gameObject->name, "Wall");
    EXPECT_NEAR(hit.distance, 7.5f, 0.02f);
    // The same sweep limited to 7 ends half a metre before the wall.
    EXPECT_FALSE(Physics::BoxCast({0, 0, 0}, {0.5f, 0.3f, 0}, {0, 0, 1}, hit, Quat::identity, 7));
}

TEST(Queries, ASphereCastStopsItsRadiusShortOfTheWall) {
    TestWorld w{kStep};
    Box(w, "Wall", {.position = {0, 0, 10}, .size = {10, 10, 1}});
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 1, {0, 0, 1}, hit));
    // The distance is the centre's travel, 9.5 - 1 = 8.5, while the hit point lies on the wall's
    // face itself at 9.5.
    EXPECT_NEAR(hit.distance, 8.5f, 0.02f);
    EXPECT_NEAR(hit.point.z, 9.5f, 0.02f);
}

TEST(Queries, OverlapSphereFindsWhatItTouchesInEnablingOrder) {
    TestWorld w{kStep};
    Box(w, "Far", {.position = {5, 0, 0}});
    // Made before Inside though it is farther from the query's centre, so a result sorted by
    // distance would fail the comparison below.
    Sphere(w, "Touching", {.position = {1.9f, 0, 0}, .size = {2, 2, 2}});
    Box(w, "Inside", {.position = {0, 0, 0}, .size = {0.2f, 0.2f, 0.2f}});
    Box(w, "Zone", {.position = {0, 0, 1}, .trigger = true});
    Box(w, "Other layer", {.position = {-0.5f, 0, 0}, .layer = Layers::Enemy});
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->gameObject->name);
        return out;
    };
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1)),
              (std::vector<std::string>{"Touching", "Inside", "Zone", "Other layer"}));
    // Of the four found above, the layer mask drops the Enemy box and the trigger setting drops
    // the zone, one filter each.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1, LayerMask::Of(Layers::Default), QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"Touching", "Inside"}));
}

TEST(Queries, AMeshColliderIsSolidGround) {
    TestWorld w{kStep};
    GameObject& ground = w.Create("Ground");
    ground.transform.SetPosition({0, 2, 0});
    // Two triangles make a flat 20 m square at local height 0; the object's position lifts it to y
    // = 2, so the hit height also checks that the mesh follows its transform.
    ground.AddComponent<MeshCollider>().SetMesh({{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}},
                                                 {0, 2, 1, 0, 3, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 10, 3}, Vec3::down, hit));
    EXPECT_NEAR(hit.point.y, 2, 1e-3f);
    // Only the steepness is checked, so the normal may point to either side of the triangle.
    EXPECT_NEAR(std::abs(hit.normal.y), 1, 1e-3f);
    GameObject& ball = Sphere(w, "Ball", {.position = {0, 5, 0}});
    Body(ball);
    // The ball needs enough steps to fall from y = 5 and settle; its centre then rests one radius
    // above the mesh, 2 + 0.5.
    w.Step(150);
    EXPECT_NEAR(ball.transform.Position().y, 2.5f, 0.05f) << "rests on the mesh";
}

TEST(Queries, ABrokenMeshIsReportedAndCollidesWithNothing) {
    TestWorld w{kStep};
    GameObject& ground = w.Create("Broken");
    auto& mesh = ground.AddComponent<MeshCollider>();
    // The collider is off while it gets its list, so by the time it is switched on the bad data is
    // already in place. Index 7 points past the two vertices given.
    mesh.SetEnabled(false);
    mesh.SetMesh({{0, 0, 0}, {1, 0, 0}}, {0, 1, 7});
    mesh.SetEnabled(true);
    EXPECT_TRUE(w.log.Contains("MeshCollider on 'Broken' has a broken triangle list; it collides with nothing"));
    EXPECT_FALSE(Physics::Raycast({0.5f, 1, 0}, Vec3::down));
}

TEST(Queries, QueriesSeeObjectsMovedByHand) {
    TestWorld w{kStep};
    GameObject& wall = Box(w, "Wall", {.position = {0, 0, 10}});
    w.Step();
    wall.transform.SetPosition({0, 0, 4});
    // The step starts a new frame, so the next query must see the wall at 4 with its near face at
    // 3.5.
    w.Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f) << "at the first query of a frame";
    wall.transform.SetPosition({0, 0, 8});
    // No step follows this second move, so SyncTransforms is what carries it to the query: 8 - 0.5
    // = 7.5.
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f) << "within the frame after SyncTransforms";
    // Switching the object off is followed by neither a step nor a sync, yet the very next ray
    // must miss it.
    wall.SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1})) << "an inactive object is not there";
}

TEST(Queries, AStaticColliderFollowsItsMovedParent) {
    TestWorld w{kStep};
    GameObject& stand = w.Create("Stand");
    stand.transform.SetPosition({0, 0, 10});
    GameObject& sign = w.Create("Sign", &stand.transform);
    sign.transform.SetLocalPosition({0, 0, 2});
    sign.AddComponent<BoxCollider>();
    w.Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // The sign's place in the world is 10 + 2 = 12, and its near face is half a metre closer.
    EXPECT_NEAR(hit.distance, 11.5f, 1e-3f);
    stand.transform.SetPosition({0, 0, 4});  // the parent moves, the collider's own transform does not
    w.Step();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
    // The turn takes the sign's local offset of 2 along z to 2 along x, so it now stands at (2, 0,
    // 4). The old ray along z misses it, and one from the stand along +x meets its face at 2 - 0.5
    // = 1.5.
    stand.transform.SetRotation(Quat::Euler({0, 90, 0}));  // the sign swings round to +x of the stand
    w.Step();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    ASSERT_TRUE(Physics::Raycast({0, 0, 4}, {1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
}

// Rays against boxes, spheres and capsules are answered exactly, for large
// and turned shapes too, with the normal of the face they meet.
TEST(Queries, RaysMeetLargeTurnedAndRoundShapesExactly) {
    enum class Shape { Box, Sphere, Capsule };
    struct Case {
        const char* name;
        Shape shape;
        Vector3 position, euler, size;  // box: size; sphere: size.x radius; capsule: radius, height
        Vector3 from, direction;
        float maxDistance;
        bool hits;
        // On a miss the distance and normal are not looked at, so those rows carry placeholders.
        float distance;
        Vector3 normal;
    };
    Vector3 none{0};
    // The turned box has its near edge at z = 10 - sqrt(2), and its face recedes at 45 degrees, so
    // half a metre to the side adds 0.5. The sphere is met at 10 - sqrt(1 - 0.36) = 9.2. The
    // upright capsule's cap is centred at y = 1.5; at x = 0.3 it rises by sqrt(0.25 - 0.09) = 0.4,
    // so the ray from 10 travels 8.1.
    Case cases[] = {
        {"a short ray onto a vast ground", Shape::Box, {0, -0.5f, 0}, none, {400, 1, 400}, {0, 0.05f, 0},
         Vec3::down, 0.2f, true, 0.05f, Vec3::up},
        {"the ground's far corner", Shape::Box, {0, -0.5f, 0}, none, {400, 1, 400}, {199.9f, 0.05f, -199.9f},
         Vec3::down, 0.2f, true, 0.05f, Vec3::up},
        {"a ray stopping short", Shape::Box, {0, -0.5f, 0}, none, {400, 1, 400}, {0, 0.05f, 0}, Vec3::down,
         0.04f, false, 0, none},
        {"a box turned 45 degrees", Shape::Box, {0, 0, 10}, {0, 45, 0}, {2, 2, 2}, {0.5f, 0, 0}, Vec3::forward,
         100, true, 10.5f - std::sqrt(2.0f), Vec3::Normalized({1, 0, -1})},
        {"a sphere off centre", Shape::Sphere, {0, 0, 10}, none, {1, 0, 0}, {0.6f, 0, 0}, Vec3::forward, 100,
         true, 9.2f, {0.6f, 0, -0.8f}},
        {"beside a sphere", Shape::Sphere, {0, 0, 10}, none, {1, 0, 0}, {1.1f, 0, 0}, Vec3::forward, 100, false,
         0, none},
        {"a capsule's cap, off its axis", Shape::Capsule, none, none, {0.5f, 4, 0}, {0.3f, 10, 0}, Vec3::down,
         100, true, 8.1f, {0.6f, 0.8f, 0}},
        {"a capsule lying along x, on its side", Shape::Capsule, {0, 0, 5}, {0, 0, 90}, {0.5f, 4, 0},
         {1.2f, 10, 5}, Vec3::down, 100, true, 9.5f, Vec3::up},
        {"from inside a capsule", Shape::Capsule, none, none, {0.5f, 4, 0}, {0, 0.5f, 0}, Vec3::down, 100,
         false, 0, none},
    };
    for (const Case& c : cases) {
        TestWorld w{kStep};
        GameObject& o = w.Create(c.name);
        o.transform.SetPosition(c.position);
        o.transform.SetEulerAngles(c.euler);
        switch (c.shape) {
            case Shape::Box: o.AddComponent<BoxCollider>().size = c.size; break;
            case Shape::Sphere: o.AddComponent<SphereCollider>().radius = c.size.x; break;
            case Shape::Capsule: {
                auto& capsule = o.AddComponent<CapsuleCollider>();
                capsule.radius = c.size.x;
                capsule.height = c.size.y;
                break;
            }
        }
        RaycastHit hit;
        ASSERT_EQ(Physics::Raycast(c.from, c.direction, hit, c.maxDistance), c.hits) << c.name;
        if (!c.hits) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.name;
        EXPECT_NEAR(Vec3::Distance(hit.normal, c.normal), 0, 1e-3f) << c.name;
        // The expected point is the start plus direction times distance, which holds only while
        // the table's directions are unit length.
        EXPECT_NEAR(Vec3::Distance(hit.point, c.from + c.direction * c.distance), 0, 1e-3f) << c.name;
    }
}

TEST(Queries, ColliderBoundsFollowTheTransform) {
    TestWorld w{kStep};
    GameObject& o = Box(w, "Box", {.position = {1, 2, 3}, .size = {2, 4, 6}});
    // Scale multiplies the collider's own size, so the width becomes 2 x 2 = 4 and its half 2,
    // with y and z left at half of 4 and 6. The bounds are read without a step, so they must
    // reflect the new scale straight away.
    o.transform.SetLocalScale({2, 1, 1});
    Bounds b = o.GetComponent<Collider>()->bounds();
    EXPECT_NEAR(b.center.x, 1, 1e-4f);
    EXPECT_NEAR(b.extents.x, 2, 1e-4f);
    EXPECT_NEAR(b.extents.y, 2, 1e-4f);
    EXPECT_NEAR(b.extents.z, 3, 1e-4f);
}

TEST(Queries, LayerNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Player"), Layers::Player);
    // An unknown name gives -1, which is no usable bit position, so GetMask below has to leave
    // such a name out instead of shifting by it.
    EXPECT_EQ(LayerMask::NameToLayer("No such layer"), -1);
    EXPECT_EQ(LayerMask::LayerToName(Layers::Enemy), "Enemy");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // Default is bit 0, hence the 1; "Nope" adds nothing.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Player", "Nope"}), 1 | (1 << Layers::Player));
}

TEST(Queries, ACapsuleRunsAlongItsAxis) {
    struct Case { int direction; Vector3 from; Vector3 toward; float distance; };
    // Radius 0.5, 4 m end to end, at the origin; rays from 10 m out.
    Case cases[] = {
        {1, {0, 10, 0}, Vec3::down, 8.0f},  // along y: the cap at 2
        {1, {10, 0, 0}, Vec3::left, 9.5f},  // across: the radius
        {0, {10, 0, 0}, Vec3::left, 8.0f},  // along x
        {2, {0, 0, -10}, Vec3::forward, 8.0f},
        {2, {0, 10, 0}, Vec3::down, 9.5f},
    };
    for (auto& c : cases) {
        TestWorld w{kStep};
        auto& capsule = w.Create("Capsule").AddComponent<CapsuleCollider>();
        capsule.radius = 0.5f;
        capsule.height = 4;
        // The height includes both caps, so the ends lie 2 m from the centre and a ray along the
        // axis travels 10 - 2 = 8. Were the direction ignored, the x and z rows along the axis
        // would give 9.5 instead.
        capsule.direction = c.direction;
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.from, c.toward, hit)) << "direction " << c.direction;
        EXPECT_NEAR(hit.distance, c.distance, 0.01f) << "direction " << c.direction;
    }
}

// A probe kept from step to step (a character's ground check) tries the
// collider it met last first: whatever that hint, the answer is Raycast's.
TEST(Queries, RaycastAnyAnswersAsRaycastWhateverItsHint) {
    using Q = QueryTriggerInteraction;
    TestWorld w{kStep};
    Box(w, "Floor", {.position = {0, -0.5f, 0}, .size = {10, 1, 10}});
    // Its top is at 0.2 and the floor's at 0, with the floor running on beneath it.
    GameObject& step = Box(w, "Step", {.position = {3, 0.1f, 0}, .size = {2, 0.2f, 2}});
    Box(w, "Pad", {.position = {-3, 0.05f, 0}, .size = {2, 0.1f, 2}, .trigger = true});
    Body(Box(w, "Crate", {.position = {0, 0.5f, 3}, .layer = Layers::Player}), 1, false);
    w.Step();
    const int all = Physics::DefaultRaycastLayers, noPlayer = all & ~LayerMask::Of(Layers::Player);
    // Lengths are chosen so that one surface decides each answer. The step probe runs from 0.3
    // down to 0.1, crossing the step's top at 0.2 but never the floor. The pad probe ends at 0.05,
    // past the pad's top at 0.1 and above the floor, so ignoring triggers leaves it nothing to
    // meet.
    struct Probe { const char* what; Vector3 from; float length; int mask; Q triggers; bool met; };
    // In this order: each probe starts from the hint the one before left.
    Probe probes[] = {
        {"the floor", {0, 0.1f, 0}, 0.2f, all, Q::Ignore, true},
        {"the floor again", {0.5f, 0.1f, 0}, 0.2f, all, Q::Ignore, true},
        {"the step, not the floor", {3, 0.3f, 0}, 0.2f, all, Q::Ignore, true},
        {"from inside the step, short of the floor", {3, 0.1f, 0}, 0.05f, all, Q::Ignore, false},
        {"the pad, triggers seen", {-3, 0.2f, 0}, 0.15f, all, Q::Collide, true},
        {"the pad, triggers ignored", {-3, 0.2f, 0}, 0.15f, all, Q::Ignore, false},
        {"the crate", {0, 1.2f, 3}, 0.3f, all, Q::Ignore, true},
        {"the crate's layer left out", {0, 1.2f, 3}, 0.3f, noPlayer, Q::Ignore, false},
        {"over the edge", {20, 0.1f, 0}, 0.2f, all, Q::Ignore, false},
        {"the step once more", {3, 0.3f, 0}, 0.2f, all, Q::Ignore, true},
    };
    // One hint serves the whole sequence. Making a new one inside the loop would leave untested
    // the cases where the remembered collider is out of reach, filtered out or no longer the right
    // answer.
    QueryHint hint;
    for (const Probe& p : probes) {
        bool met = Physics::RaycastAny(p.from, Vec3::down, p.length, p.mask, p.triggers, hint);
        EXPECT_EQ(met, p.met) << p.what;
        // Raycast takes no hint, so it gives the reference answer for the same ray and filters.
        EXPECT_EQ(met, Physics::Raycast(p.from, Vec3::down, p.length, p.mask, p.triggers)) << p.what;
    }
    // The hinted step moves away, then goes.
    step.transform.SetPosition({30, 0.1f, 0});
    // The last probe met the step, so the hint may still name it when it moves. At x = 3 the ray
    // now ends 0.1 above the floor and must miss, although the remembered collider still exists
    // elsewhere.
    w.Step();
    EXPECT_FALSE(Physics::RaycastAny({3, 0.3f, 0}, Vec3::down, 0.2f, all, Q::Ignore, hint)) << "moved away";
    EXPECT_TRUE(Physics::RaycastAny({30, 0.3f, 0}, Vec3::down, 0.2f, all, Q::Ignore, hint)) << "where it went";
    // No step follows, so a remembered collider that has been switched off must stop answering at
    // once.
    step.SetActive(false);
    EXPECT_FALSE(Physics::RaycastAny({30, 0.3f, 0}, Vec3::down, 0.2f, all, Q::Ignore, hint)) << "switched off";
}

/*
 * Checks a component that picks random points on a navigation mesh: how it attaches itself to a
 * target, and which points it returns. Each test creates it in a small TestWorld; the second also
 * builds a flat square mesh, but only after a first query has failed without one. As the points
 * are random, it checks limits over repeated tries.
 */
#include <gtest/gtest.h>

#include "platform/navigation/NavMeshWorld.h"
#include "platform/packages/randompoint/RandomPointOnNavMesh.h"
#include "tests/support/TestWorld.h"

namespace {

// Both triangles are wound so that the cross product of their edges points up: for 0, 2, 1 it is
// (2h,0,2h) x (2h,0,0) = (0,4h²,0).
NavMeshBuildSource Ground(float half) {
    NavMeshBuildSource s;
    s.vertices = {{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}};
    s.triangles = {0, 2, 1, 0, 3, 2};
    return s;
}

TEST(RandomPointOnNavMesh, RidesWithItsTargetAtItsOrigin) {
    TestWorld w;
    RandomPointOnNavMesh* point = nullptr;
    GameObject *robot = nullptr, *car = nullptr;
    w.Build([&] {
        robot = &w.Create("Robot");
        robot->transform.SetPosition({5, 0, 5});
        car = &w.Create("Car");
        car->transform.SetPosition({-20, 1, 40});
        point = &w.Create("RandomPoint").AddComponent<RandomPointOnNavMesh>();
    });
    point->AttachTo(robot);
    EXPECT_EQ(point->transform().Parent(), &robot->transform);
    EXPECT_EQ(point->transform().Position(), Vector3(5, 0, 5));
    point->AttachTo(car);
    EXPECT_EQ(point->transform().Parent(), &car->transform);
    EXPECT_EQ(point->transform().Position(), Vector3(-20, 1, 40));
    point->AttachTo(nullptr);
    EXPECT_EQ(point->transform().Parent(), &car->transform) << "nothing to follow: it stays";
}

TEST(RandomPointOnNavMesh, FindsReachablePointsWithinItsRingOrReportsNone) {
    TestWorld w;
    RandomPointOnNavMesh* point = nullptr;
    w.Build([&] { point = &w.Create("RandomPoint").AddComponent<RandomPointOnNavMesh>(); });
    Vector3 found{0};
    EXPECT_FALSE(point->TryGetPoint(found)) << "no mesh yet";

    ASSERT_TRUE(w.world.GetModule<NavMeshWorld>().Build({Ground(100)}, {}).ok);
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(point->TryGetPoint(found)) << "try " << i;
        // Height is dropped so that the ring is checked on the flat. The component's object was
        // never moved, so its centre is the origin.
        float distance = Vec3::Distance({found.x, 0, found.z}, Vec3::zero);
        EXPECT_GE(distance, point->minDistance) << "try " << i;
        EXPECT_LE(distance, point->radius + 0.5f) << "try " << i;
        EXPECT_NEAR(found.y, 0, 0.3f);
    }
}

}  // namespace

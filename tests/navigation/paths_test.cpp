/*
 * Checks the mesh queries themselves, with hardly an agent in sight: paths, nearest points, random
 * points, areas and how a mesh comes to be built. Most tests build a mesh directly from a list of
 * sources, while two let a surface in the scene gather the colliders, which takes a frame step.
 * The static NavMesh queries then answer from the mesh of the test's world. Expected lengths are
 * worked out from the layout, with the walkable ground ending 0.5 m, an agent's radius, short of
 * walls and edges.
 */
#include <gtest/gtest.h>

#include "platform/physics/Collider.h"
#include "platform/navigation/NavMeshSurface.h"
#include "tests/navigation/NavScene.h"

using namespace nav_test;

namespace {
// True when any point of the path comes within `margin` of the building's footprint (|x|, |z| < 5).
bool CutsThroughBuilding(const NavMeshPath& path, float margin) {
    // Starts at 1 because a leg needs two corners; a path with fewer has no legs and counts as
    // clear.
    for (size_t i = 1; i < path.corners.size(); ++i)
        for (int k = 0; k <= 50; ++k) {
            // Both ends and 49 points between them are tried, one every 0.6 m on a 30 m leg.
            Vector3 p = Vec3::Lerp(path.corners[i - 1], path.corners[i], k / 50.0f);
            // Both axes must be in range at once. With a margin of 0.3 the point (0, 5.2) counts
            // as cutting through, while (0, 5.5) does not.
            if (std::abs(p.x) < 5 + margin && std::abs(p.z) < 5 + margin) return true;
        }
    return false;
}
}  // namespace

TEST(Paths, GoAroundABuilding) {
    TestWorld w;
    ASSERT_TRUE(Nav(w).Build(GroundWithBuilding(), {}).ok);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-15, 0, 0}, {15, 0, 0}, NavMesh::AllAreas, path));
    // CalculatePath also returns true for a path that stops short, so the status has to be checked
    // on its own.
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u) << "it has to turn at the corners";
    EXPECT_NEAR(path.corners.front().x, -15, 0.1f);
    EXPECT_NEAR(path.corners.back().x, 15, 0.1f);
    EXPECT_FALSE(CutsThroughBuilding(path, 0.3f)) << "keeps an agent's radius from the walls";
    // Round a 10 m block from 15 m either side: at least the straight legs to its corners.
    float around = 2 * std::sqrt(10.0f * 10.0f + 5.5f * 5.5f) + 11;
    // The estimate comes to about 33.8 m, so the lower bound of 32.8 still rules out the straight
    // 30 m through the building.
    EXPECT_GT(path.Length(), around - 1);
    EXPECT_LT(path.Length(), around + 3);

    // A stale corner is planted so that a query adding to the old list, not replacing it, would
    // end with more than two.
    path.corners.push_back(Vec3::zero);
    ASSERT_TRUE(NavMesh::CalculatePath({-15, 0, -15}, {-15, 0, 15}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.corners.size(), 2u) << "the path object is reused: a clear line is start and end only";
}

TEST(Paths, PathsTakeTheShortWayRoundOnTheMainPartAndOnAnIslandApart) {
    TestWorld w;
    // The search's distance bounds come from the larger part; the island's paths
    // have only straight lines to go by. Each building stands 3 m off the line
    // between the ends: round its near side is about 6 m shorter than its far side.
    auto building = [](float x) { return NavMeshBuildSource::Box({x, 5, 3}, {10, 10, 10}, Quat::identity, 0); };
    ASSERT_TRUE(Nav(w).Build({Quad(-60, -60, 60, 60), building(0), Quad(180, -20, 220, 20), building(200)}, {}).ok);
    // The building's near face is at z = -2, so the path passes at -2.5, giving about 30.7 m. The
    // far face at z = 8 would make it about 36.5 m, beyond the upper bound.
    float nearSide = 2 * std::sqrt(9.5f * 9.5f + 2.5f * 2.5f) + 11;
    for (float x : {0.0f, 200.0f})
        for (float side : {-1.0f, 1.0f}) {
            NavMeshPath path;
            // The sign of side swaps the ends: on the island, 1 goes from 185 to 215 and -1 goes
            // back, so both directions must find the short way.
            ASSERT_TRUE(NavMesh::CalculatePath({x - 15 * side, 0, 0}, {x + 15 * side, 0, 0}, NavMesh::AllAreas, path));
            EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete) << "at " << x;
            EXPECT_NEAR(path.corners.back().x, x + 15 * side, 0.1f) << "at " << x;
            EXPECT_GT(path.Length(), nearSide - 1) << "at " << x;
            EXPECT_LT(path.Length(), nearSide + 2) << "at " << x << ": the far side is longer";
        }
}

TEST(Paths, AnAreaMaskThatExcludesTheRoadTakesTheLongWayRound) {
    TestWorld w;
    // Two pads joined near the bottom by a road and far up by a walkway: round the
    // top, about 25 m up, 10 m across and 25 m down.
    std::vector<NavMeshBuildSource> layout = {
        Quad(-20, -5, -5, 30), Quad(5, -5, 20, 30), Quad(-5, -3, 5, 3, NavMeshAreas::Road), Quad(-5, 24, 5, 30)};
    ASSERT_TRUE(Nav(w).Build(layout, {}).ok);
    // The lengths a path may have under each mask. Over the road it is a straight 24 m; the
    // detour's range starts at 58 m, so neither route can pass for the other.
    struct Case { int mask; float minLength, maxLength; };
    // Clears the road's one bit and leaves every other area walkable.
    int noRoad = NavMesh::AllAreas & ~NavMeshAreas::MaskOf(NavMeshAreas::Road);
    for (auto [mask, minLength, maxLength] : {Case{NavMesh::AllAreas, 23.9f, 24.5f}, {noRoad, 58, 66}}) {
        NavMeshPath path;
        ASSERT_TRUE(NavMesh::CalculatePath({-12, 0, 0}, {12, 0, 0}, mask, path)) << "mask " << mask;
        EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
        EXPECT_GE(path.Length(), minLength) << "mask " << mask;
        EXPECT_LE(path.Length(), maxLength) << "mask " << mask;
    }
    NavMeshHit hit;
    // Within 1 m of the origin there is only road, so the hit's mask must be the road's bit alone.
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 1, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, NavMeshAreas::MaskOf(NavMeshAreas::Road));
    // No source in this layout is a sidewalk, so the same point finds nothing under that mask.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 1, NavMeshAreas::MaskOf(NavMeshAreas::Sidewalk)));
}

TEST(Paths, SamplePositionFindsTheNearestPointWithinTheDistance) {
    TestWorld w;
    ASSERT_TRUE(Nav(w).Build(GroundWithBuilding(), {}).ok);
    // One query and its answer; the point is read only when found is true.
    struct Case { Vector3 from; float maxDistance; bool found; Vector3 at; };
    Case cases[] = {
        {{10, 1, 10}, 2, true, {10, 0, 10}},    // above the ground
        {{10, 0, 23}, 5, true, {10, 0, 19.5f}}, // beyond the edge: pulled in (by the agent radius)
        {{10, 0, 23}, 2, false, {}},            // too far for the distance
        {{100, 0, 100}, 5, false, {}},          // off the mesh
        {{0, 0, 0}, 3, false, {}},              // inside the building
        {{10, 0, 10}, 0, false, {}},
    };
    // The point at z = 23 is 3.5 m from the walkable edge at 19.5, so it is found within 5 m but
    // not within 2. A distance of 0 finds nothing, even for a point right on the ground.
    for (auto& c : cases) {
        NavMeshHit hit;
        bool found = NavMesh::SamplePosition(c.from, hit, c.maxDistance, NavMesh::AllAreas);
        EXPECT_EQ(found, c.found) << c.from.x << "," << c.from.z << " within " << c.maxDistance;
        EXPECT_EQ(hit.hit, c.found);
        if (!c.found) {
            // A miss fills the position with infinity, so a caller who overlooks the result cannot
            // take it for a real place.
            EXPECT_EQ(hit.position.x, Mathf::Infinity) << "no result";
            continue;
        }
        EXPECT_NEAR(hit.position.x, c.at.x, 0.1f);
        // Height gets more room than x, as the mesh follows the ground only roughly.
        EXPECT_NEAR(hit.position.y, c.at.y, 0.25f);
        EXPECT_NEAR(hit.position.z, c.at.z, 0.25f);
        // The distance is the full one from the point asked about, height included: about 1 for
        // the first row, which starts 1 m above the ground.
        EXPECT_NEAR(hit.distance, Vec3::Distance(c.from, hit.position), 1e-4f);
        EXPECT_EQ(hit.mask, NavMeshAreas::MaskOf(NavMeshAreas::Walkable));
    }
}

TEST(Paths, QueriesOffTheMeshOrWithoutOneReportNoResult) {
    TestWorld w;
    NavMeshPath path;
    NavMeshHit hit;
    Vector3 point;
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 1}, NavMesh::AllAreas, path)) << "no mesh yet";
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 10, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::RandomPoint({0, 0, 0}, 10, NavMesh::AllAreas, point));
    // Two pieces of ground with a gap between them, so both are on the mesh but no path joins
    // them.
    ASSERT_TRUE(Nav(w).Build({Quad(-20, -20, 20, 20), Quad(50, 50, 60, 60)}, {}).ok);
    // Planted so the failed query below has something to clear: it must empty the corners as well
    // as set the status.
    path.corners = {Vec3::one};
    EXPECT_FALSE(NavMesh::CalculatePath({-10, 0, 0}, {200, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
    // An island cannot be reached: the path ends as near it as the mesh allows.
    ASSERT_TRUE(NavMesh::CalculatePath({-10, 0, 0}, {55, 0, 55}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    // The point of the main ground nearest the island is its corner at (20, 20), drawn in by the
    // agent's radius to 19.5.
    EXPECT_NEAR(path.corners.back().x, 19.5f, 0.3f);
    EXPECT_NEAR(path.corners.back().z, 19.5f, 0.3f);
}

TEST(Paths, RandomPointsLieOnTheMeshWithinTheRadiusAndRepeatWithTheSeed) {
    // Each draw has a world of its own, so the seed alone decides the points. The lambda returns a
    // value, which rules out ASSERT checks inside it.
    auto draw = [](uint32_t seed) {
        TestWorld w(1.0f / 60.0f, seed);
        Nav(w).Build(GroundWithBuilding(), {});
        std::vector<Vector3> points;
        for (int i = 0; i < 40; ++i) {
            Vector3 p;
            // A circle of 6 m round (-12, -12) touches neither the building nor the edge of the
            // ground, so all of it is walkable.
            EXPECT_TRUE(NavMesh::RandomPoint({-12, 0, -12}, 6, NavMesh::AllAreas, p));
            points.push_back(p);
            // Adding 12 measures from the circle's centre; the extra 0.001 allows for rounding.
            EXPECT_LE(glm::length(Vector2(p.x + 12, p.z + 12)), 6.001f);
            NavMeshHit hit;
            EXPECT_TRUE(NavMesh::SamplePosition(p, hit, 0.05f, NavMesh::AllAreas)) << "on the mesh";
        }
        return points;
    };
    auto a = draw(5), b = draw(5), c = draw(6);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // The same point drawn 40 times would pass the radius and seed checks, so two points are
    // compared as well.
    EXPECT_GT(Vec3::Distance(a[0], a[1]), 0.01f) << "points spread";
}

TEST(Paths, ASurfaceBuildsFromTheSceneCollidersWithAreasAndLeftOutParts) {
    TestWorld w;
    // The scene is made of plain colliders. A modifier beside a collider changes how it enters the
    // mesh: the road gets its own area, and the crate is left out.
    w.Build([&] {
        GameObject& ground = w.Create("Ground");
        ground.AddComponent<MeshCollider>().SetMesh({{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}},
                                                    {0, 2, 1, 0, 3, 2});
        GameObject& building = w.Create("Building");
        building.transform.SetPosition({0, 5, 0});
        building.AddComponent<BoxCollider>().size = {10, 10, 10};
        GameObject& road = w.Create("Road");
        // A slab 0.1 m thick centred at 0.05 has its top at 0.1, low enough to step onto. It
        // covers z from 12 to 18, so the sample at z = 15 lands in its middle.
        road.transform.SetPosition({0, 0.05f, 15});
        road.AddComponent<BoxCollider>().size = {40, 0.1f, 6};
        auto& roadArea = road.AddComponent<NavMeshModifier>();
        roadArea.overrideArea = true;
        roadArea.area = NavMeshAreas::Road;
        GameObject& crate = w.Create("Crate");
        crate.transform.SetPosition({-15, 1, -15});
        crate.AddComponent<BoxCollider>().size = {4, 2, 4};
        crate.AddComponent<NavMeshModifier>().ignoreFromBuild = true;
        GameObject& zone = w.Create("Zone");
        zone.AddComponent<BoxCollider>().isTrigger = true;
        w.Create("Surface").AddComponent<NavMeshSurface>();
    });
    EXPECT_FALSE(Nav(w).HasMesh()) << "built at the start of the next frame";
    w.Step();
    ASSERT_TRUE(Nav(w).HasMesh());
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({0, 0.1f, 15}, hit, 1, NavMesh::AllAreas));
    EXPECT_EQ(hit.mask, NavMeshAreas::MaskOf(NavMeshAreas::Road));
    // The point is under the middle of the crate, which is 4 m wide, so ground within 0.5 m can be
    // found only if the crate played no part.
    ASSERT_TRUE(NavMesh::SamplePosition({-15, 0, -15}, hit, 0.5f, NavMesh::AllAreas)) << "the crate was left out";
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 3, NavMesh::AllAreas)) << "the building's inside";
    // The flat top of the building is walkable too, though nothing leads up to it.
    ASSERT_TRUE(NavMesh::SamplePosition({0, 10, 0}, hit, 0.5f, NavMesh::AllAreas)) << "its roof";
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-15, 0, 0}, {15, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_FALSE(CutsThroughBuilding(path, 0.3f));
}

TEST(Paths, ASceneBuildsItsMeshWhenItLoads) {
    TestWorld w;
    bool sent = false;
    // Sends its agent off from Start and reports through the pointer, which must be set before
    // Start runs; the scene's function sets it as it adds the component.
    class Sender : public Component {
    public:
        bool* sent = nullptr;
        void Start() override { *sent = GetComponent<NavMeshAgent>()->SetDestination({10, 0, 10}); }
    };
    w.world.RegisterScene(0, "Block", [&] {
        GameObject& ground = w.Create("Ground");
        ground.AddComponent<BoxCollider>().size = {40, 1, 40};
        // The box is 1 m thick, so lowering it by half puts its top at height 0, where the walker
        // stands.
        ground.transform.SetPosition({0, -0.5f, 0});
        w.Create("Surface").AddComponent<NavMeshSurface>();
        GameObject& walker = w.Create("Walker");
        walker.transform.SetPosition({-10, 0, -10});
        walker.AddComponent<NavMeshAgent>();
        walker.AddComponent<Sender>().sent = &sent;
    });
    // The request only asks for the load. The next step carries it out and builds the mesh, and
    // the result of Start is read after one step more.
    ASSERT_TRUE(w.world.RequestLoad(0));
    w.Step();
    ASSERT_TRUE(Nav(w).HasMesh()) << "built as the scene finished loading";
    w.Step();
    EXPECT_TRUE(sent) << "an agent can be sent off on its first frame";
}

TEST(Paths, AreaNames) {
    EXPECT_EQ(NavMesh::GetAreaFromName("Walkable"), 0);
    EXPECT_EQ(NavMesh::GetAreaFromName("Not Walkable"), 1);
    EXPECT_EQ(NavMesh::GetAreaFromName("Jump"), 2);
    EXPECT_EQ(NavMesh::GetAreaFromName("Road"), NavMeshAreas::Road);
    EXPECT_EQ(NavMesh::GetAreaFromName("MapNavigationStatic"), NavMeshAreas::MapNavigationStatic);
    // An unknown name gives -1, which is no area's index; 0 would mean Walkable.
    EXPECT_EQ(NavMesh::GetAreaFromName("Lava"), -1);
    EXPECT_EQ(NavMeshAreas::NameOf(NavMeshAreas::Sidewalk), "Sidewalk");
}

// A scene loaded again builds the mesh it had from the tiles it kept; any change
// of the sources or the settings builds anew. Small tiles, so the path crosses
// tiles and needs the links a mesh makes between them.
TEST(Paths, ABuildOfTheSameInputGivesTheSameMeshAndAChangedInputANewOne) {
    NavMeshBuildSettings small;
    small.tileSize = 32;
    NavMeshBuildSettings wide = small;
    // A radius of 1.5 moves the turns out to 6.5 m from the centre, against 5.5 for the default,
    // so the corners must differ.
    wide.agentRadius = 1.5f;
    // Moved to z = 12 the building covers z from 7 to 17 and leaves the line along z = 0 clear.
    std::vector<NavMeshBuildSource> moved = {Quad(-20, -20, 20, 20),
                                             NavMeshBuildSource::Box({0, 5, 12}, {10, 10, 10}, Quat::identity, 0)};
    // What is left of a build once its world is gone: the report and the corners of one path
    // across it.
    struct Built {
        NavMeshBuildReport report;
        std::vector<Vector3> corners;
    };
    auto build = [](const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& settings) {
        TestWorld w;  // a world of its own, as a scene load has
        Built b{Nav(w).Build(sources, settings), {}};
        NavMeshPath path;
        // Without a path the corners stay empty, which the check on the first build would catch.
        if (NavMesh::CalculatePath({-15, 0, 0}, {15, 0, 0}, NavMesh::AllAreas, path)) b.corners = path.corners;
        return b;
    };
    Built first = build(GroundWithBuilding(), small);
    ASSERT_TRUE(first.report.ok);
    // More than one tile is needed, or the path would not test the links between tiles.
    ASSERT_GT(first.report.tiles, 1);
    ASSERT_GE(first.corners.size(), 3u) << "round the building";

    struct Case {
        const char* what;
        std::vector<NavMeshBuildSource> sources;
        NavMeshBuildSettings settings;
        bool same;
    };
    // The order matters: the first input comes back last, after two other inputs have been built,
    // to show that they did not disturb what was kept for it.
    for (const Case& c : {Case{"the same input again", GroundWithBuilding(), small, true},
                          Case{"the building moved off the line", moved, small, false},
                          Case{"a wider agent", GroundWithBuilding(), wide, false},
                          Case{"the first input once more", GroundWithBuilding(), small, true}}) {
        Built again = build(c.sources, c.settings);
        ASSERT_TRUE(again.report.ok) << c.what;
        // Corners are compared exactly, with no tolerance: equal for the same input, different for
        // a changed one.
        EXPECT_EQ(again.corners == first.corners, c.same) << c.what;
        if (c.same) {
            EXPECT_EQ(again.report.tiles, first.report.tiles) << c.what;
            EXPECT_EQ(again.report.polygons, first.report.polygons) << c.what;
        }
    }
    EXPECT_EQ(build(moved, small).corners.size(), 2u) << "the line is clear once the building stands aside";
}

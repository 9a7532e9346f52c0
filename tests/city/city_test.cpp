/*
 * Builds whole cities from CityOptions and checks them against the CityLayout they return and
 * against physics and navigation probes. Each test makes its own CityFixture, which builds the
 * city and steps the world once. Tests that need only layout, names or colliders turn the
 * navigation mesh off; those that call NavMesh leave it on. The probes are static and take no
 * world, so a fixture has to be alive when they are called.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/navigation/NavMeshSurface.h"
#include "tests/city/CityFixture.h"
#include "tests/city/Fingerprint.h"

namespace {
const int kRoad = NavMeshAreas::MaskOf(NavMeshAreas::Road);
const int kSidewalk = NavMeshAreas::MaskOf(NavMeshAreas::Sidewalk);
const int kWalkable = NavMeshAreas::MaskOf(NavMeshAreas::Walkable);

// Counts live objects only. The rfind from position 0 can match at the very start of the name
// alone, so "Old_Tree_1" does not count for "Tree_".
int CountNamed(const World& world, const std::string& prefix) {
    int n = 0;
    for (const auto& o : world.Objects())
        if (o->IsAlive() && o->name.rfind(prefix, 0) == 0) ++n;
    return n;
}

// Two cities come from seed 7 and must agree in objects, waypoints and start. The third, from seed
// 8, must differ somewhere, which shows that the seed is used.
TEST(City, TheSameSeedGivesTheSameCity) {
    CityOptions options{.seed = 7, .buildNavMesh = false};
    CityOptions other = options;
    other.seed = 8;
    CityFixture a(options), b(options), c(other);
    EXPECT_EQ(Fingerprint(a.w.world), Fingerprint(b.w.world));
    EXPECT_EQ(a.layout.roadWaypoints, b.layout.roadWaypoints);
    EXPECT_EQ(a.layout.playerStart, b.layout.playerStart);
    EXPECT_NE(Fingerprint(a.w.world), Fingerprint(c.w.world)) << "another seed, another city";
}

TEST(City, LayoutOfTheGrid) {
    struct Case {
        int blocksX, blocksZ;
        float blockSize;
    };
    // A square grid, an oblong one that would show x and z swapped, and the smallest one. For 6 by
    // 3 blocks the layout must have 6 * 3 = 18 blocks and 7 * 4 = 28 crossings, as a row of n
    // blocks has n + 1 roads around it.
    for (auto [bx, bz, size] : {Case{4, 4, 60}, Case{6, 3, 80}, Case{1, 1, 60}}) {
        CityOptions options{.blocksX = bx, .blocksZ = bz, .blockSize = size, .buildNavMesh = false};
        CityFixture f(options);
        const CityLayout& l = f.layout;
        std::string label = std::to_string(bx) + "x" + std::to_string(bz);
        EXPECT_EQ(l.blocks.size(), static_cast<size_t>(bx * bz)) << label;
        EXPECT_EQ(l.blockCentres.size(), static_cast<size_t>(bx * bz)) << label;
        EXPECT_EQ(l.spawnPoints.size(), static_cast<size_t>((bx + 1) * (bz + 1)))
            << label << ": one a crossing";
        EXPECT_EQ(l.roadChains.size(), l.blocks.size()) << label;
        EXPECT_EQ(l.sidewalkChains.size(), l.blocks.size()) << label;
        EXPECT_FLOAT_EQ(l.size.x, bx * size + options.roadWidth) << label;
        EXPECT_FLOAT_EQ(l.size.z, bz * size + options.roadWidth) << label;
        size_t chained = 0;
        for (const auto& chain : l.roadChains) {
            chained += chain.points.size();
            // The modulo joins the last point back to the first, so the closing gap of the ring is
            // measured too. The extra 1e-3 absorbs float rounding.
            for (size_t i = 0; i < chain.points.size(); ++i)
                EXPECT_LE(Vec3::Distance(chain.points[i], chain.points[(i + 1) % chain.points.size()]),
                          options.waypointSpacing + 1e-3f)
                    << label << ": waypoints no farther apart than the spacing";
        }
        EXPECT_EQ(chained, l.roadWaypoints.size()) << label;
        EXPECT_EQ(f.w.world.FindObjectOfType<NavMeshSurface>(), nullptr) << label << ": no mesh asked for";
    }
}

TEST(City, OptionsThatCannotMakeACityAreMendedWithALogLine) {
    struct Case {
        CityOptions options;
        const char* line;
        size_t blocks;
    };
    // Each case breaks one option and names the log line and block count of the mended city. A
    // blocksX of 0 becomes 1 while blocksZ keeps its default of 4, hence 4 blocks; a bad size or
    // height leaves the grid alone, hence 16.
    for (const auto& c :
         {Case{{.blocksX = 0, .buildNavMesh = false}, "City options: blocksX below 1; using 1", 4},
          Case{{.blocksZ = -3, .buildNavMesh = false}, "City options: blocksZ below 1; using 1", 4},
          Case{{.blockSize = 12, .buildNavMesh = false},
               "City options: blockSize leaves no lot inside the sidewalks; using 24.000000",
               16},
          Case{{.minBuildingHeight = 20, .maxBuildingHeight = 5, .buildNavMesh = false},
               "City options: maxBuildingHeight below minBuildingHeight; using 20.000000",
               16}}) {
        CityFixture f(c.options);
        EXPECT_TRUE(f.w.log.Contains(c.line)) << c.line;
        EXPECT_EQ(f.layout.blocks.size(), c.blocks) << c.line;
    }
}

TEST(City, PiecesStandWhereTheLayoutSays) {
    CityFixture f({.buildNavMesh = false});
    const CityLayout& l = f.layout;
    for (Vector3 p : l.roadWaypoints)
        EXPECT_EQ(CityFixture::TagBelow(p), CityTags::Road) << "road waypoint " << p.x << "," << p.z;
    for (Vector3 p : l.spawnPoints)
        EXPECT_EQ(CityFixture::TagBelow(p), CityTags::Road) << "spawn point " << p.x << "," << p.z;
    for (Vector3 p : l.sidewalkWaypoints)
        EXPECT_EQ(CityFixture::TagBelow(p), CityTags::Sidewalk) << "sidewalk waypoint " << p.x << "," << p.z;
    EXPECT_EQ(CityFixture::TagBelow(l.playerStart), CityTags::Sidewalk);
    EXPECT_EQ(CityFixture::TagBelow({0, 0, l.size.z * 0.5f + 10}), CityTags::Ground)
        << "grass beyond the outer road";
    for (const auto& o : f.w.world.Objects()) {
        if (o->name.rfind("Building_", 0) != 0) continue;
        EXPECT_EQ(CityFixture::TagFromAbove(o->transform.Position()), CityTags::Building)
            << o->name << " seen from above";
    }
}

TEST(City, RoadChainsCircleTheirBlockClockwise) {
    CityFixture f({.buildNavMesh = false});
    for (size_t i = 0; i < f.layout.roadChains.size(); ++i) {
        const auto& points = f.layout.roadChains[i].points;
        // Chain i belongs to block i; the two lists run in the same order.
        Vector3 centre = f.layout.blocks[i].centre;
        // Clockwise seen from above (x right, z up the page): the y part of (centre to point) x step
        // is positive at every step.
        for (size_t k = 0; k < points.size(); ++k) {
            Vector3 step = points[(k + 1) % points.size()] - points[k];
            Vector3 arm = points[k] - centre;
            // A point north of the centre has arm (0, 0, 1) and a clockwise step from it goes
            // east, (1, 0, 0): the y part is 1 * 1 - 0 * 0 = 1. Heights are set to 0 so that only
            // the turn in the plane counts.
            EXPECT_GT(glm::cross(Vector3(arm.x, 0, arm.z), Vector3(step.x, 0, step.z)).y, 0)
                << "chain " << i << " step " << k;
        }
    }
}

TEST(City, ParkChanceDecidesBetweenParksAndBuildings) {
    CityFixture parks({.parkChance = 1, .buildNavMesh = false});
    EXPECT_EQ(CountNamed(parks.w.world, "Building_"), 0);
    EXPECT_GT(CountNamed(parks.w.world, "Tree_"), 0);
    for (const CityBlock& b : parks.layout.blocks) EXPECT_TRUE(b.park);
    EXPECT_FLOAT_EQ(parks.layout.size.y, 0) << "nothing built up";

    CityFixture built({.parkChance = 0, .buildNavMesh = false});
    EXPECT_EQ(CountNamed(built.w.world, "Park_"), 0);
    EXPECT_GT(CountNamed(built.w.world, "Building_"), 0);
    EXPECT_GE(built.layout.size.y, built.layout.blocks.empty() ? 0 : CityOptions{}.minBuildingHeight);
}

TEST(City, BuildingsVaryInHeightAndRiseTowardTheCentre) {
    CityOptions options{.blocksX = 6, .blocksZ = 6, .parkChance = 0, .buildNavMesh = false};
    CityFixture f(options);
    float inner = 0, outer = 0, lowest = 1e9f, highest = 0;
    int innerCount = 0, outerCount = 0;
    for (const auto& o : f.w.world.Objects()) {
        if (o->tag != CityTags::Building || o->name.find("_Roof") != std::string::npos ||
            o->name.rfind("Building_", 0) != 0)
            continue;
        Vector3 p = o->transform.Position();
        // The position is the middle of the box, so half the height goes on top: centre y 10 and
        // scale 20 give a top at 20.
        float top = p.y + o->transform.LocalScale().y * 0.5f;
        lowest = std::min(lowest, top);
        highest = std::max(highest, top);
        // Takes the larger of the two distances, which makes the central zone a square. With six
        // blocks a side around the origin it covers the four blocks that meet there.
        bool central = std::max(std::abs(p.x), std::abs(p.z)) < options.blockSize;
        (central ? inner : outer) += top;
        ++(central ? innerCount : outerCount);
    }
    ASSERT_GT(innerCount, 0);
    ASSERT_GT(outerCount, 0);
    EXPECT_GT(highest - lowest, 15) << "varied heights";
    EXPECT_GT(inner / innerCount, outer / outerCount) << "downtown stands taller";
}

TEST(City, NavigationMeshCoversGroundRoadsAndSidewalks) {
    CityFixture f;
    ASSERT_TRUE(f.w.world.GetModule<NavMeshWorld>().HasMesh());
    const CityLayout& l = f.layout;
    struct Case {
        const char* what;
        Vector3 point;
        int mask;
    };
    std::vector<Case> cases{
        {"grass beyond the outer road", {0, 0, l.size.z * 0.5f + 10}, kWalkable},
        {"a crossing", l.spawnPoints[l.spawnPoints.size() / 2], kRoad},
        {"the player start", l.playerStart, kSidewalk},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(CityFixture::OnMesh(c.point, c.mask)) << c.what << " on its area";
        // The complement, cut to 16 bits, holds the other areas. The reach is 0.3 instead of the
        // default 0.5, so the edge of a neighbouring surface is less likely to be picked up.
        EXPECT_FALSE(CityFixture::OnMesh(c.point, ~c.mask & 0xffff, 0.3f)) << c.what << " on no other area";
    }
    for (Vector3 p : l.roadWaypoints)
        EXPECT_TRUE(CityFixture::OnMesh(p, kRoad)) << "road waypoint " << p.x << "," << p.z;
    for (Vector3 p : l.sidewalkWaypoints)
        EXPECT_TRUE(CityFixture::OnMesh(p, kSidewalk)) << "sidewalk waypoint " << p.x << "," << p.z;
}

TEST(City, SidewalksConnectAcrossTheCity) {
    CityFixture f;
    const CityLayout& l = f.layout;
    Vector3 from = l.sidewalkChains.front().points.front(), to = l.sidewalkChains.back().points[2];
    NavMeshPath path;
    // Walkable is left out of the mask, so the path can't take a shortcut over grass and has to go
    // by sidewalk and road.
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, kSidewalk | kRoad, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_GE(path.Length(), Vec3::Distance(from, to) - 0.01f);
    ASSERT_FALSE(path.corners.empty());
    EXPECT_LT(Vec3::Distance(path.corners.back(), to), 0.5f);
}

// True when the segment a-b crosses the rectangle (in x and z) around `centre`.
bool CrossesFootprint(Vector3 a, Vector3 b, Vector3 centre, Vector3 half) {
    // Tests 101 evenly spaced points, both ends included, so a 40 m segment is looked at every 0.4
    // m. The comparisons are strict: a path that runs along the wall does not count as crossing.
    for (int s = 0; s <= 100; ++s) {
        Vector3 p = a + (b - a) * (s / 100.0f);
        if (std::abs(p.x - centre.x) < half.x && std::abs(p.z - centre.z) < half.z) return true;
    }
    return false;
}

TEST(City, BuildingsBlockThePath) {
    CityFixture f({.blocksX = 1, .blocksZ = 1, .parkChance = 0});
    GameObject* building = GameObject::Find("Building_0_0_0");
    ASSERT_NE(building, nullptr);
    Vector3 centre = building->transform.Position(), half = building->transform.LocalScale() * 0.5f;
    const CityBlock& block = f.layout.blocks[0];
    EXPECT_FALSE(CityFixture::OnMesh({centre.x, block.centre.y, centre.z}, NavMesh::AllAreas, 1.0f))
        << "no mesh inside";

    // From the north sidewalk to the south one, straight across the building's middle.
    float edge = (CityOptions{}.blockSize - CityOptions{}.roadWidth) * 0.5f - 2;
    // Both ends take the building's x, so the line between them goes through its middle. They lie
    // 2 m inside the outer edge of the block: a block of 60 with a road of 10 would give (60 - 10)
    // * 0.5 - 2 = 23 from the centre.
    Vector3 from{centre.x, block.centre.y, block.centre.z + edge},
        to{centre.x, block.centre.y, block.centre.z - edge};
    ASSERT_TRUE(CrossesFootprint(from, to, centre, half)) << "the straight line runs through it";
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // Written as i + 1 < size because size() - 1 would wrap round on an empty path.
    for (size_t i = 0; i + 1 < path.corners.size(); ++i)
        EXPECT_FALSE(CrossesFootprint(path.corners[i], path.corners[i + 1], centre, half)) << "leg " << i;
    EXPECT_GT(path.Length(), Vec3::Distance(from, to) + 1);
}

}  // namespace

/*
 * Checks that the guiding line follows the navigation mesh from the ground under the map marker to
 * a target, on the road and on the minimap. PathScene builds the mesh first and then the objects,
 * and the tests hand over a target with SetTarget and step the world, since the lines are redrawn
 * as frames run. The expected corners come from the same NavMesh query, started at the creator's
 * own start point, so the tests judge the drawing and not the path search. The last test loads one
 * scene twice to see that the shared Instance is replaced with it.
 */
#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/NavMeshWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/Image.h"
#include "quests/MapPointer.h"
#include "quests/mapPathCreator.h"
#include "tests/support/TestWorld.h"
#include "tests/support/WorldPieces.h"

namespace {
// The two offsets differ in height, 0.25 against 90, so a line drawn with the other one's offset
// fails the comparison.
const Vector3 kRoadOffset{0, 0.25f, 0};
const Vector3 kMapOffset{0, 90, 0};

NavMeshBuildSource Quad(float x0, float z0, float x1, float z1) {
    NavMeshBuildSource s;
    s.vertices = {{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}};
    // Wound so that both triangles face up, which holds as long as x0 < x1 and z0 < z1. With the
    // corners swapped on one axis they would face down.
    s.triangles = {0, 2, 1, 0, 3, 2};
    return s;
}

// A 40 m square of ground with a 10 m block in the middle, the map marker high
// over the player's spot on the west side and a target on the east side.
struct PathScene {
    TestWorld w;
    mapPathCreator* path = nullptr;
    GameObject* marker = nullptr;
    GameObject* target = nullptr;
    LineRenderer* road = nullptr;
    LineRenderer* map = nullptr;
    Image* sprite = nullptr;

    explicit PathScene(Vector3 start = {-15, 0, 0}) {
        // The box is centred at height 5 and 10 high, so it stands on the ground and covers -5 to
        // 5 on both axes. It is a source for the mesh alone and Populate adds no object for it.
        // The mesh is ready before the path creator exists.
        w.world.GetModule<NavMeshWorld>().Build({Quad(-20, -20, 20, 20), NavMeshBuildSource::Box({0, 5, 0}, {10, 10, 10}, Quat::identity, 0)}, {});
        w.Build([&] { Populate(start); });
    }

    void Populate(Vector3 start) {
        MakeGround(w, {.side = 40});
        marker = &w.Create("MapMarker");
        // The marker hangs 100 units up, so the creator has to find the ground below it, and the
        // layer mask set further down tells it what counts as ground.
        marker->transform.SetPosition(start + Vector3{0, 100, 0});
        marker->AddComponent<MapPointer>();
        target = &w.Create("Target");
        target->transform.SetPosition({15, 0, 0});
        road = &w.Create("RoadLine").AddComponent<LineRenderer>();
        map = &w.Create("MapLine").AddComponent<LineRenderer>();
        sprite = &w.Create("PathButton").AddComponent<Image>();
        path = &w.Create("MapPathCreator").AddComponent<mapPathCreator>();
        path->onRoadLineRenderer = road;
        path->lineRenderer = map;
        path->RoadlineOffset = kRoadOffset;
        path->lineOffset = kMapOffset;
        path->_LayerMask = LayerMask::Of(Layers::Ground);
        path->MapActivationSprite = sprite;
    }

    std::vector<Vector3> ExpectedCorners() const {
        NavMeshPath expected;
        // Starts from the creator's StartTransform, which is found while frames run, so call this
        // after stepping the world.
        NavMesh::CalculatePath(path->StartTransform, target->transform.Position(), NavMesh::AllAreas, expected);
        return expected.corners;
    }
};

void ExpectLineOn(const LineRenderer& line, const std::vector<Vector3>& corners, Vector3 offset, const char* which) {
    // A failed assertion leaves just this helper and the calling test goes on. It keeps the loop
    // from asking the line for points it does not have.
    ASSERT_EQ(line.positionCount(), static_cast<int>(corners.size())) << which;
    for (size_t k = 0; k < corners.size(); ++k) {
        Vector3 expected = corners[k] + offset;
        Vector3 got = line.GetPosition(static_cast<int>(k));
        EXPECT_NEAR(got.x, expected.x, 1e-3f) << which << " point " << k;
        EXPECT_NEAR(got.y, expected.y, 1e-3f) << which << " point " << k;
        EXPECT_NEAR(got.z, expected.z, 1e-3f) << which << " point " << k;
    }
}
}  // namespace

TEST(MapPath, DrawsTheMeshPathRoundTheBlockOnTheRoadAndTheMinimap) {
    PathScene s;
    s.path->SetTarget(s.target);
    s.w.Step(3);

    EXPECT_EQ(s.path->targetSphere.get(), s.marker) << "the map marker is the path's start";
    EXPECT_NEAR(s.path->StartTransform.y, 0, 1e-3f) << "the start is the ground under the marker";
    std::vector<Vector3> corners = s.ExpectedCorners();
    // The straight way from x = -15 to x = 15 runs through the block, so a path with two corners
    // would mean the block was missed.
    ASSERT_GE(corners.size(), 3u) << "the path turns round the block";
    EXPECT_NEAR(corners.front().x, -15, 0.2f);
    EXPECT_NEAR(corners.back().x, 15, 0.2f);
    ExpectLineOn(*s.road, corners, kRoadOffset, "road line");
    ExpectLineOn(*s.map, corners, kMapOffset, "minimap line");
    EXPECT_EQ(s.path->wayPoint.size(), corners.size());
}

TEST(MapPath, FollowsAMovingTargetOnTheNextFrame) {
    PathScene s;
    s.path->SetTarget(s.target);
    s.w.Step(3);
    // SetTarget is not called again. The creator has to read the target's position anew on the
    // frame that follows.
    s.target->transform.SetPosition({15, 0, 15});
    s.w.Step();
    Vector3 end = s.road->GetPosition(s.road->positionCount() - 1);
    EXPECT_NEAR(end.x, 15, 0.2f);
    EXPECT_NEAR(end.z, 15, 0.2f);
}

TEST(MapPath, TheToggleEmptiesBothLinesUntilSwitchedBackOrTheNextTarget) {
    PathScene s;
    s.path->SetTarget(s.target);
    s.w.Step(3);
    const int drawn = s.road->positionCount();
    ASSERT_GE(drawn, 2);

    // Toggling hides the lines but keeps the target. Switching back can then draw the same number
    // of points, as neither end has moved.
    s.path->TogglePathAssist();
    s.w.Step();
    EXPECT_FALSE(s.path->MapActivated);
    EXPECT_EQ(s.road->positionCount(), 0);
    EXPECT_EQ(s.map->positionCount(), 0);
    EXPECT_EQ(s.sprite->color, Color::red());

    s.path->TogglePathAssist();
    s.w.Step();
    EXPECT_TRUE(s.path->MapActivated);
    EXPECT_EQ(s.road->positionCount(), drawn) << "the remembered target comes back";
    EXPECT_EQ(s.sprite->color, Color::green());

    // Off again; the quest's next stage sets a new target and the line returns.
    s.path->TogglePathAssist();
    s.w.Step();
    EXPECT_EQ(s.road->positionCount(), 0);
    // A new target also switches the lines back on, without another toggle. Otherwise a player who
    // had turned them off would get no line for the next stage.
    s.path->SetTarget(s.target);
    s.w.Step();
    EXPECT_EQ(s.road->positionCount(), drawn);

    s.path->HideLine();
    s.w.Step();
    EXPECT_EQ(s.map->positionCount(), 0);
    s.path->ShowLine();
    s.w.Step();
    EXPECT_EQ(s.map->positionCount(), drawn);
}

TEST(MapPath, WithoutAMarkerOrAPathTheLinesStayAsTheyWere) {
    PathScene s;
    s.path->SetTarget(s.target);
    s.w.Step(3);
    // When no path is found the old points stay in place, compared here one by one. The target at
    // 300 is far outside the mesh, which ends at 20.
    const std::vector<Vector3> before = s.road->GetPositions();
    s.target->transform.SetPosition({300, 0, 300});  // off the mesh: no path
    s.w.Step();
    EXPECT_EQ(s.road->GetPositions(), before);

    TestWorld bare;
    mapPathCreator* lone = nullptr;
    bare.Build([&] { lone = &bare.Create("MapPathCreator").AddComponent<mapPathCreator>(); });
    bare.Step(5);
    EXPECT_FALSE(lone->targetSphere);
    // Five frames without a marker must leave one log line, so the creator has to remember that it
    // has already reported it.
    EXPECT_EQ(bare.log.Count("mapPathCreator: no MapPointer in the scene"), 1) << "reported once, not every frame";
}

TEST(MapPath, ANewSceneGetsAWorkingPathCreator) {
    TestWorld w;
    // Each visit builds its mesh from its own ground when it loads, as the city does.
    auto build = [&] {
        GameObject& ground = GameObject::Create("Ground");
        ground.layer = Layers::Ground;
        // The box is 1 unit thick and centred at -0.5, which puts its upper face at height 0,
        // where the target stands.
        ground.transform.SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().size = {40, 1, 40};
        ground.AddComponent<NavMeshSurface>().layerMask = LayerMask::Of(Layers::Ground);
        GameObject& marker = GameObject::Create("MapMarker");
        marker.transform.SetPosition({-10, 100, 0});
        marker.AddComponent<MapPointer>();
        GameObject& target = GameObject::Create("Target");
        target.transform.SetPosition({10, 0, 5});
        auto& path = GameObject::Create("MapPathCreator").AddComponent<mapPathCreator>();
        path.onRoadLineRenderer = &GameObject::Create("RoadLine").AddComponent<LineRenderer>();
        path._LayerMask = LayerMask::Of(Layers::Ground);
        path.SetTarget(&target);
    };
    w.world.RegisterScene(5, "City", build);
    ASSERT_TRUE(w.world.RequestLoad(5));
    w.Step(4);
    mapPathCreator* first = mapPathCreator::Instance.get();
    ASSERT_NE(first, nullptr);
    ASSERT_GE(first->onRoadLineRenderer->positionCount(), 2) << "the first visit draws; start " << first->StartTransform.x;

    // Loading the same scene again destroys the objects of the first visit, so "first" must not be
    // used from here on.
    ASSERT_TRUE(w.world.RequestLoad(5));  // the restart
    w.Step(4);
    mapPathCreator* second = mapPathCreator::Instance.get();
    ASSERT_NE(second, nullptr) << "the restarted city has a path creator";
    EXPECT_TRUE(second->gameObject->ActiveInHierarchy());
    ASSERT_NE(second->onRoadLineRenderer.get(), nullptr);
    EXPECT_GE(second->onRoadLineRenderer->positionCount(), 2) << "and it draws";
    // Exactly one: the old creator went with its scene, and the new one did not give way to it.
    EXPECT_EQ(FindObjectsOfType<mapPathCreator>().size(), 1u);
}

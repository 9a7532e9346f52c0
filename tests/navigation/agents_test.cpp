/*
 * Drives navigation agents over a small mesh, 40 m square with a building in the middle, and
 * checks how they move. A test puts an agent in a world, gives it a destination, steps frames and
 * reads back its transform and state, since planning and walking happen during steps. Distances,
 * speeds and times in the checks rest on 60 frames making one second.
 */
#include <gtest/gtest.h>

#include "tests/navigation/NavScene.h"

using namespace nav_test;

namespace {
// The mesh is built in the constructor, before a test can add an agent, so an agent made at a
// walkable point is on the mesh straight away.
struct Block {
    TestWorld w;
    Block() { Nav(w).Build(GroundWithBuilding(), {}); }
};

// Leaves height out, because an agent's height may differ a little from the y of the point it is
// sent to.
float Flat(Vector3 a, Vector3 b) { return glm::length(Vector2(a.x - b.x, a.z - b.z)); }
}  // namespace

TEST(Agents, WalkRoundTheBuildingToTheirDestinationAtTheirSpeed) {
    Block b;
    NavMeshAgent& a = Agent(b.w, {-15, 0, 0}, 4);
    ASSERT_TRUE(a.isOnNavMesh());
    ASSERT_TRUE(a.SetDestination({15, 0, 0}));
    EXPECT_NEAR(a.destination().x, 15, 0.1f);
    EXPECT_TRUE(a.hasPath());
    Vector3 last = a.transform().Position();
    float fastest = 0, nearestWall = Mathf::Infinity;
    bool arrived = b.w.StepUntil([&] {
        Vector3 p = a.transform().Position();
        // Distance covered in one frame times 60 frames gives metres a second: at speed 4 a frame
        // covers about 0.067 m.
        fastest = std::max(fastest, Flat(p, last) * 60);
        // The larger of |x| and |z| drops below 5 only inside the building's footprint, so its
        // smallest value shows how near the walk came to a wall.
        nearestWall = std::min(nearestWall, std::max(std::abs(p.x), std::abs(p.z)));
        last = p;
        // The distance is infinite until the path is planned, so this cannot end the wait before
        // the walk has begun.
        return a.remainingDistance() < 0.05f;
    }, 60 * 30);
    ASSERT_TRUE(arrived);
    EXPECT_LT(Flat(a.transform().Position(), {15, 0, 0}), 0.2f);
    EXPECT_LE(fastest, 4.0f + 0.05f) << "never faster than its speed";
    EXPECT_GT(fastest, 3.5f) << "and gets up to it";
    EXPECT_GE(nearestWall, 5.3f) << "went round, not through";
    b.w.Step(60);
    EXPECT_LT(glm::length(a.velocity()), 0.05f) << "stands at the destination";
}

TEST(Agents, TurnTowardTheWayTheyWalk) {
    Block b;
    NavMeshAgent& a = Agent(b.w, {-15, 0, -15});
    a.SetDestination({15, 0, -15});  // along +x
    b.w.Step(60);
    EXPECT_NEAR(a.transform().EulerAngles().y, 90, 2) << "facing +x";
    // The way back is along -x, so an agent still turning would swing to a yaw of 270.
    a.updateRotation = false;
    a.SetDestination({-15, 0, -15});
    b.w.Step(60);
    EXPECT_NEAR(a.transform().EulerAngles().y, 90, 2) << "left as it was";
}

TEST(Agents, RemainingDistanceFollowsThePath) {
    Block b;
    NavMeshAgent& a = Agent(b.w, {-15, 0, 0});
    EXPECT_EQ(a.remainingDistance(), 0) << "no path";
    a.SetDestination({15, 0, 0});
    EXPECT_EQ(a.remainingDistance(), Mathf::Infinity) << "not planned yet";
    // Planning needs a few frames, and the distance stays infinite until it is done; 0 is kept for
    // having no path.
    ASSERT_TRUE(b.w.StepUntil([&] { return a.remainingDistance() < Mathf::Infinity; }, 10));
    NavMeshPath path;
    // Measured from where the agent stands now, as it may have set off already. The way round is
    // about 34 m against 30 m straight, so a tolerance of 0.5 m tells them apart.
    NavMesh::CalculatePath(a.transform().Position(), {15, 0, 0}, NavMesh::AllAreas, path);
    EXPECT_NEAR(a.remainingDistance(), path.Length(), 0.5f) << "round the building, not straight";
    a.ResetPath();
    EXPECT_FALSE(a.hasPath());
    EXPECT_EQ(a.remainingDistance(), 0);
}

TEST(Agents, StoppingDistanceAndIsStoppedHoldThem) {
    Block b;
    NavMeshAgent& a = Agent(b.w, {-15, 0, -15});
    a.stoppingDistance = 3;
    a.SetDestination({15, 0, -15});
    // At the default 3.5 m/s, 15 seconds are ample for the 27 m to x = 12, so the agent has come
    // to rest by then.
    b.w.Step(60 * 15);
    EXPECT_NEAR(a.transform().Position().x, 12, 0.25f) << "stops its stopping distance short";
    // With no stopping distance the last 3 m are open again, so only isStopped can be holding the
    // agent.
    a.stoppingDistance = 0;
    a.isStopped = true;
    // One second to lose any speed before x is read; the next second must then add nothing.
    b.w.Step(60);
    float x = a.transform().Position().x;
    b.w.Step(60);
    EXPECT_NEAR(a.transform().Position().x, x, 0.01f) << "held while stopped";
    // No new destination is given: the old one has to outlast the stop.
    a.isStopped = false;
    b.w.Step(60 * 3);
    EXPECT_NEAR(a.transform().Position().x, 15, 0.2f) << "goes on to the end when let go";
}

TEST(Agents, AnAgentOffTheMeshDoesNotMoveUntilWarpedOnIt) {
    Block b;
    NavMeshAgent& a = Agent(b.w, {100, 0, 100});
    EXPECT_FALSE(a.isOnNavMesh());
    // The target itself is walkable, so the refusal comes from where the agent stands.
    EXPECT_FALSE(a.SetDestination({0, 0, 15}));
    b.w.Step(30);
    EXPECT_EQ(a.transform().Position(), Vector3(100, 0, 100));
    EXPECT_FALSE(a.Warp({200, 0, 0})) << "still off the mesh";
    // Half a metre above the ground is near enough: the warp succeeds and brings the agent down to
    // the mesh.
    ASSERT_TRUE(a.Warp({-15, 0.5f, 15}));
    EXPECT_TRUE(a.isOnNavMesh());
    EXPECT_NEAR(a.transform().Position().y, 0, 0.25f) << "stands on the mesh";
    ASSERT_TRUE(a.SetDestination({15, 0, 15}));
    b.w.Step(60);
    EXPECT_GT(a.transform().Position().x, -13);
}

TEST(Agents, SetDestinationOffTheMeshFails) {
    Block b;
    NavMeshAgent& a = Agent(b.w, {-15, 0, 0});
    EXPECT_FALSE(a.SetDestination({300, 0, 0}));
    EXPECT_FALSE(a.hasPath());
}

TEST(Agents, ADisabledAgentOrAPausedGameStandsStill) {
    Block b;
    NavMeshAgent& a = Agent(b.w, {-15, 0, -15});
    a.SetDestination({15, 0, -15});
    a.SetEnabled(false);
    b.w.Step(60);
    EXPECT_NEAR(a.transform().Position().x, -15, 0.01f);
    EXPECT_FALSE(a.SetDestination({15, 0, -15}));
    a.SetEnabled(true);
    ASSERT_TRUE(a.SetDestination({15, 0, -15}));
    // The scale is changed only after the last ASSERT. The checks that follow do not leave the
    // test early, so the scale is always set back to 1.
    Time::SetTimeScale(0);
    b.w.Step(60);
    EXPECT_NEAR(a.transform().Position().x, -15, 0.01f) << "no time, no walking";
    Time::SetTimeScale(1);
    b.w.Step(60);
    EXPECT_GT(a.transform().Position().x, -13);
}

TEST(Agents, AnObjectMovedByHandTakesItsAgentAlong) {
    Block b;
    NavMeshAgent& a = Agent(b.w, {-15, 0, -15});
    a.SetDestination({15, 0, -15});
    b.w.Step(10);
    // From this corner the straight line to the destination runs through the building, so a path
    // planned from the old place would not do. The way round is about 45 m, and 20 seconds allow
    // 70 m.
    a.transform().SetPosition({-15, 0, 15});
    b.w.Step(60 * 20);
    EXPECT_LT(Flat(a.transform().Position(), {15, 0, -15}), 0.2f) << "still walks to its destination from there";
}

TEST(Agents, BaseOffsetLiftsTheObject) {
    Block b;
    NavMeshAgent* a = nullptr;
    b.w.Build([&] {
        // Height 8 less the offset of 8 puts the agent's foot at 0, on the ground, so it counts as
        // on the mesh.
        a = &Agent(b.w, {-15, 8, 0});
        a->baseOffset = 8;  // a helicopter kept above the streets
    });
    ASSERT_TRUE(a->isOnNavMesh());
    a->SetDestination({-15, 0, 15});
    b.w.Step(60);
    EXPECT_NEAR(a->transform().Position().y, 8, 0.25f);
    EXPECT_GT(a->transform().Position().z, 2);
}

TEST(Agents, TwoAgentsKeepApart) {
    Block b;
    NavMeshAgent& first = Agent(b.w, {-15, 0, -15});
    NavMeshAgent& second = Agent(b.w, {-15, 0, -12});
    // The two are sent past each other along the same line, so they would meet head-on if neither
    // gave way.
    first.SetDestination({-15, 0, -10});
    second.SetDestination({-15, 0, -15});
    float closest = Mathf::Infinity;
    for (int i = 0; i < 60 * 5; ++i) {
        b.w.Step();
        // Taken every frame, because the end positions, 5 m apart, would not show how near they
        // came in passing.
        closest = std::min(closest, Flat(first.transform().Position(), second.transform().Position()));
    }
    EXPECT_GT(closest, 0.7f) << "they step round each other";
}

TEST(Agents, ANewMeshPlacesAgentsAlreadyOn) {
    TestWorld w;
    NavMeshAgent& a = Agent(w, {-15, 0, -15});
    EXPECT_FALSE(a.isOnNavMesh());
    // No frame is stepped in this test: building and clearing both take effect on the agent at
    // once.
    Nav(w).Build(GroundWithBuilding(), {});
    EXPECT_TRUE(a.isOnNavMesh());
    Nav(w).Clear();
    EXPECT_FALSE(a.isOnNavMesh());
    EXPECT_FALSE(a.SetDestination({15, 0, 15}));
}

// More agents than the crowd first has room for: it makes room, and every agent
// stands on the mesh; one sent off before keeps walking to its destination, and
// the one warped onto the mesh when it was full stands where it was warped to.
TEST(Agents, TheCrowdMakesRoomForMoreAgents) {
    Block b;
    NavMeshAgent& first = Agent(b.w, {-18, 0, -18});
    ASSERT_TRUE(first.SetDestination({18, 0, -18}));
    std::vector<NavMeshAgent*> all{&first};
    // Four rows of 13 agents, x from -18 to 18 in steps of 3, make 52; the row at z = 19 adds 11
    // and the first agent makes 64. The rows keep clear of the building and of the first agent's
    // line at z = -18.
    for (float z : {7.0f, 10.0f, 13.0f, 16.0f})
        for (float x = -18; x <= 18; x += 3) all.push_back(&Agent(b.w, {x, 0, z}));
    for (float x = -15; x <= 15; x += 3) all.push_back(&Agent(b.w, {x, 0, 19}));
    ASSERT_EQ(all.size(), 64u) << "as many as the crowd first has room for";
    NavMeshAgent& warped = Agent(b.w, {100, 0, 100});
    ASSERT_FALSE(warped.isOnNavMesh());
    // The warp brings a 65th agent onto the mesh, which is one more than there was room for.
    EXPECT_TRUE(warped.Warp({0, 0, -10}));
    EXPECT_LT(Flat(warped.transform().Position(), {0, 0, -10}), 0.1f);
    for (size_t i = 0; i < all.size(); ++i) EXPECT_TRUE(all[i]->isOnNavMesh()) << "agent " << i;
    ASSERT_TRUE(first.hasPath()) << "its destination kept";
    // The 36 m take a little over 10 seconds at 3.5 m/s, well within the 30 allowed.
    ASSERT_TRUE(b.w.StepUntil([&] { return Flat(first.transform().Position(), {18, 0, -18}) < 0.5f; }, 60 * 30));
    EXPECT_FALSE(b.w.log.Contains("Navigation crowd is full"));
}

// The district spawner: the first fill, the district shown near the player,
// and the respawn after the last loss.
#include <gtest/gtest.h>

#include <set>

#include "platform/engine/Engine.h"
#include "population/CivilianHealth.h"
#include "population/LifeParent.h"
#include "population/WayPointNavigator.h"
#include "tests/population/cases/CivilianWorld.h"

namespace {
// The list is taken by value, so callers may pass a braced list. count must not exceed its length,
// and each entry needs a CivilianHealth.
void KillAll(std::vector<GameObject*> members, size_t count) {
    for (size_t i = 0; i < count; ++i) members[i]->GetComponent<CivilianHealth>()->DealDamage(1000);
}
}  // namespace

// Six waypoints and five members: the last waypoint is never used, so the five others are each
// taken once. The count runs 2, 3, 4, 5 over four frames, because the start and the end of the
// first frame both place one.
TEST(Spawner, FillsOneMemberAFrameOnDistinctWaypointsNeverTheLast) {
    CivilianWorld w;
    w.PlacePlayer({0, 0, 0});
    LifeSpawner& spawner = w.District(6, 5);
    // One as the spawner starts and one at the end of each frame from then on.
    for (int frame = 1; frame <= 4; ++frame) {
        w.Step();
        EXPECT_EQ(Members(spawner).size(), static_cast<size_t>(frame + 1)) << "frame " << frame;
    }
    // More frames than the fill needs, so a spawner that went on past five would be caught.
    w.Step(3);
    for (GameObject* member : Members(spawner)) {
        EXPECT_EQ(member->GetComponent<LifeParent>()->MyParent.get(), spawner.gameObject);
        EXPECT_TRUE(member->ActiveSelf());
    }
    EXPECT_EQ(std::set<int>(spawner.NumberList.begin(), spawner.NumberList.end()), (std::set<int>{0, 1, 2, 3, 4}))
        << "each of the first five once, never the sixth";
    // The set above hides repeats; the size shows there were none.
    EXPECT_EQ(spawner.NumberList.size(), 5u);
}

// Four waypoints without the last leave three places for five members. The loss that starts a
// refill must therefore be counted against the three placed, since five deaths could never be
// reached.
TEST(Spawner, TooFewSpawnPointsPlaceAsManyAsFitAndSaySo) {
    CivilianWorld w;
    LifeSpawner& spawner = w.District(4, 5);
    w.Step(10);
    EXPECT_EQ(Members(spawner).size(), 3u);
    EXPECT_TRUE(w.test.log.Contains("LifeSpawner District: 3 spawn points for 5 members; placing 3"));
    KillAll(Members(spawner), 3);
    // Nine seconds of delay plus a tenth, six frames, in which three members come back.
    w.StepSeconds(9.1f);
    for (GameObject* member : Members(spawner))
        EXPECT_FALSE(member->GetComponent<CivilianHealth>()->IsDead) << "losing every placed member refills";
}

TEST(Spawner, RespawnsEveryMemberNineSecondsAfterTheLastLossOneAFrame) {
    CivilianWorld w;
    w.PlacePlayer({0, 0, 0});
    LifeSpawner& spawner = w.District(8, 5);
    w.Step(6);
    std::vector<GameObject*> members = Members(spawner);
    ASSERT_EQ(members.size(), 5u);
    KillAll(members, 4);
    // More than twice the delay passes, so a respawn wrongly started by the fourth loss would have
    // shown itself.
    w.StepSeconds(20);
    EXPECT_EQ(spawner.TrafficLoss, 4);
    EXPECT_FALSE(spawner.IsInvoking("Respawn")) << "four of five lost starts nothing";

    KillAll({members[4]}, 1);
    const float lastLoss = Time::time();
    auto alive = [&] {
        int n = 0;
        for (GameObject* m : members) n += m->GetComponent<CivilianHealth>()->IsDead ? 0 : 1;
        return n;
    };
    ASSERT_TRUE(w.test.StepUntil([&] { return alive() > 0; }, 60 * 12));
    // The delay may be off by a frame and a half, about 0.025 seconds, because time only moves in
    // whole frames.
    EXPECT_NEAR(Time::time() - lastLoss, 9.0f, 1.5f / 60) << "the default SpawnTime";
    EXPECT_EQ(alive(), 2) << "one as the respawn starts, one at the end of its frame";
    for (int expected = 3; expected <= 5; ++expected) {
        w.Step();
        EXPECT_EQ(alive(), expected) << "one member back a frame";
    }
    for (GameObject* m : members) {
        auto* health = m->GetComponent<CivilianHealth>();
        // _Health holds the full value that a member comes back with.
        EXPECT_EQ(health->Health, health->_Health);
        EXPECT_FALSE(health->DeathDoll->ActiveSelf());
    }
    EXPECT_EQ(std::set<int>(spawner.NumberList.begin(), spawner.NumberList.end()).size(), 5u)
        << "on distinct waypoints";
    EXPECT_EQ(spawner.TrafficLoss, 0);
    EXPECT_TRUE(spawner.PoolContainerList.empty());
}

// Losses made while a refill is running belong to the next round. Three deaths start the refill,
// the first member dies again and leaves the count at 1, and the other two bring it to 3, which
// starts the second round.
TEST(Spawner, AMemberLostDuringTheRefillComesBackNextRound) {
    CivilianWorld w;
    LifeSpawner& spawner = w.District(8, 3);
    w.Step(4);
    std::vector<GameObject*> members = Members(spawner);
    KillAll(members, 3);
    auto dead = [](GameObject* m) { return m->GetComponent<CivilianHealth>()->IsDead; };
    // Stops at the first frame in which member 0 is alive, while the refill still has work to do.
    ASSERT_TRUE(w.test.StepUntil([&] { return !dead(members[0]); }, 60 * 12));
    // The refill is still bringing the others back when the first falls again.
    members[0]->GetComponent<CivilianHealth>()->DealDamage(1000);
    w.Step(3);
    EXPECT_FALSE(dead(members[1]));
    EXPECT_FALSE(dead(members[2]));
    EXPECT_EQ(spawner.TrafficLoss, 1) << "the new loss counts toward the next round";
    KillAll({members[1], members[2]}, 2);
    w.StepSeconds(9.2f);
    for (GameObject* m : members) EXPECT_FALSE(dead(m)) << m->name << " comes back";
}

// The limit is 50 units from the district's centre, tried at 49 and 51.
TEST(Spawner, ShowsItsMembersOnlyNearThePlayer) {
    CivilianWorld w;
    LifeSpawner& spawner = w.District(8, 3, {0, 0, 0});
    spawner.SpawnerDistance = 50;
    w.PlacePlayer({0, 0, 49});
    w.Step(5);
    EXPECT_TRUE(spawner.SpawnerObject->ActiveSelf());
    std::vector<GameObject*> members = Members(spawner);
    ASSERT_EQ(members.size(), 3u);

    w.PlacePlayer({0, 0, 51});
    w.Step();
    EXPECT_FALSE(spawner.SpawnerObject->ActiveSelf());
    // The position is taken after hiding, so any movement in the next two seconds would be the
    // hidden member's own. Exact equality is fine because nothing should write to it.
    const Vector3 parked = members[0]->transform.Position();
    w.StepSeconds(2);
    EXPECT_EQ(members[0]->transform.Position(), parked) << "a hidden district's members stand still";
    EXPECT_FALSE(members[0]->ActiveInHierarchy());

    w.PlacePlayer({0, 0, 20});
    w.Step();
    EXPECT_TRUE(spawner.SpawnerObject->ActiveSelf());
    w.StepSeconds(1);
    EXPECT_NE(members[0]->transform.Position(), parked) << "and walk on once shown";
}

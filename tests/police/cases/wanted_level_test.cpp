/*
 * Checks how the hub turns points into stars, a title, a running timer and units sent, and how the
 * timer takes all of it back. Points given through IncreaseWantedLevel light stars and dispatch at
 * once, while the frames that follow read the level from the time left, so the two can differ for
 * a while. Many tests therefore look right after the points are given, before any Step. The later
 * ones cover the choice of spawn point, dispatches with nothing to send, and what kills pay.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "police/PoliceCarAI.h"
#include "police/PoliceCarHealth.h"
#include "session/PrefKeys.h"
#include "tests/police/cases/PoliceWorld.h"

namespace {
// Reads the text whether or not the title shows, so an old title can still be read after it was
// hidden.
std::string Title(const PoliceWorld& w) { return w.title->GetComponent<Text>()->text; }

TEST(WantedLevel, TheFirstStarSendsOneUnitFromTheSecondNearestSpawnPoint) {
    PoliceWorld w;
    w.Step();
    GameObject& first = w.Car("PatrolA", 1, PatrolCrew::One);
    GameObject& second = w.StandInUnit("LevelOneSpare", 1);
    GameObject& levelTwo = w.StandInUnit("LevelTwo", 2);
    // Any value other than 5 would do: it shows that the first star starts the interval over.
    w.hub->PoliceRespawnTime = 9;

    w.hub->IncreaseWantedLevel(100);
    EXPECT_TRUE(w.FirstStarsLit(1));
    EXPECT_TRUE(w.title->ActiveSelf());
    EXPECT_EQ(Title(w), "Wanted!");
    EXPECT_FLOAT_EQ(w.hub->CoolDownTime, 40);
    EXPECT_FLOAT_EQ(w.hub->CoolDownTimeSlice, 40);
    EXPECT_FLOAT_EQ(w.hub->PoliceRespawnTime, 5);
    EXPECT_EQ(w.hub->WantedLevelScale, 1);
    EXPECT_TRUE(w.hub->IsWanted);

    EXPECT_EQ(w.hub->ActivePoliceCars, 1);
    // Pool 1 holds two units, and the one entered first is sent.
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_EQ(first.transform.Position(), Vector3(30, 0, 0)) << "the second nearest spawn point";
    EXPECT_EQ(first.transform.Rotation(), Quat::identity);
    EXPECT_TRUE(AI(first).OnPursuit);
    EXPECT_FALSE(w.InPool(1, first));
    EXPECT_EQ(w.hub->DistanceToSpawnPoints, (std::vector<float>{10, 30, 50, 70}));

    // One frame on the time left is just under 40: the level reads 2 while one star shows.
    w.Step();
    // The level's band ends at 40, so 40 less one frame already falls in the band of two. No star
    // is added for it, and only the choice of pool follows the higher number.
    EXPECT_EQ(w.hub->WantedLevelScale, 2);
    EXPECT_TRUE(w.FirstStarsLit(1));

    // The repeat five seconds on takes from the pool the level reads then.
    w.StepSeconds(4.9f);
    EXPECT_FALSE(levelTwo.ActiveSelf());
    // About 4.92 s had passed before this, and 0.2 s more crosses the five seconds.
    w.StepSeconds(0.2f);
    EXPECT_TRUE(levelTwo.ActiveSelf());
    // The spare sits in pool 1 while the level reads 2, so the repeat passes it over.
    EXPECT_FALSE(second.ActiveSelf());
    EXPECT_EQ(w.hub->ActivePoliceCars, 2);

    // The cap holds a third back until one of them returns.
    w.StepSeconds(10);
    EXPECT_FALSE(second.ActiveSelf());
    EXPECT_EQ(w.hub->ActivePoliceCars, 2);
    // Back in pool 2, the unit is the next one the level (still 2) sends: out again at once, not left hidden.
    HealthOf(levelTwo).DeadWithoutFight();
    EXPECT_EQ(w.hub->ActivePoliceCars, 2) << "the freed slot is taken again at once";
    EXPECT_TRUE(levelTwo.ActiveSelf());
    EXPECT_FALSE(w.InPool(2, levelTwo));
    EXPECT_FALSE(second.ActiveSelf());
}

TEST(WantedLevel, EachLevelLightsItsStarsSetsItsTimerAndFlashesItsTitle) {
    struct Case {
        int points;
        int stars;
        float coolDown, slice;
        const char* title;
    };
    // The cases sit on the edges: 99 gives nothing and 100 the first star, 299 is still one star
    // and 300 two, 1199 four and 1200 five. The timer starts at 20 times one more than the stars,
    // so one star gives 40 and five give 120.
    for (auto c : {Case{99, 0, 0, 0, ""}, Case{100, 1, 40, 40, "Wanted!"}, Case{299, 1, 40, 40, "Wanted!"},
                   Case{300, 2, 60, 60, "Criminal!"}, Case{600, 3, 80, 80, "Vigilante!"},
                   Case{900, 4, 100, 100, "Serial Killer!"}, Case{1199, 4, 100, 100, "Serial Killer!"},
                   // Straight to the top with no time left: the timer starts at the top's refill, not below 0.
                   Case{1200, 5, 120, 120, "Most Wanted!"}}) {
        PoliceWorld w;
        w.Step();
        // A unit at every level, so a dispatch from the wrong pool would succeed as well and show
        // up as the right pool not being empty.
        for (int level = 1; level <= 5; ++level) w.StandInUnit("Unit" + std::to_string(level), level);
        // Unlike the 5 a first star sets, so both the reset and, at 99 points, its absence can be
        // seen.
        w.hub->PoliceRespawnTime = 9;
        w.hub->IncreaseWantedLevel(c.points);
        const bool wanted = c.stars > 0;
        EXPECT_TRUE(w.FirstStarsLit(c.stars)) << c.points;
        // Read before any Step: a single frame would take one star's 40 into the next band and the
        // level would read 2.
        EXPECT_EQ(w.hub->WantedLevelScale, c.stars) << c.points;
        EXPECT_FLOAT_EQ(w.hub->CoolDownTime, c.coolDown) << c.points;
        EXPECT_FLOAT_EQ(w.hub->CoolDownTimeSlice, c.slice) << c.points;
        EXPECT_EQ(w.title->ActiveSelf(), wanted) << c.points;
        if (wanted) {
            EXPECT_EQ(Title(w), c.title) << c.points;
        }
        EXPECT_EQ(w.hub->IsWanted, wanted) << c.points;
        EXPECT_EQ(w.hub->ActivePoliceCars, wanted ? 1 : 0) << c.points;
        // Stars gained from none start the dispatch interval over at every level.
        EXPECT_FLOAT_EQ(w.hub->PoliceRespawnTime, wanted ? 5 : 9) << c.points;
        if (wanted) {
            EXPECT_TRUE(w.Pool(c.stars).empty()) << "sent from its own level's pool: " << c.points;
        }
    }
}

// 250 and 40 make 290, still short of the 300 for a second star, so only the sum may change.
TEST(WantedLevel, PointsInsideTheCurrentLevelChangeNothing) {
    PoliceWorld w;
    w.Step();
    w.StandInUnit("First", 1);
    GameObject& spare = w.StandInUnit("Spare", 1);
    w.hub->IncreaseWantedLevel(250);
    // Lets the timer run down to about 39, so that a refill to 40 would show.
    w.StepSeconds(1);
    // Hidden by hand, so a new flash would have to show it again.
    w.title->SetActive(false);
    const float left = w.hub->CoolDownTime;
    w.hub->IncreaseWantedLevel(40);
    EXPECT_EQ(w.hub->WantedLevelPoints, 290);
    EXPECT_FALSE(w.title->ActiveSelf()) << "no new title";
    EXPECT_FLOAT_EQ(w.hub->CoolDownTime, left) << "no refresh";
    EXPECT_EQ(w.hub->ActivePoliceCars, 1);
    EXPECT_FALSE(spare.ActiveSelf()) << "no dispatch";
}

TEST(WantedLevel, PointsStopAt1200AndTheFifthStarKeepsTheTimer) {
    PoliceWorld w;
    w.Step();
    w.hub->MaximumNumberOfPoliceCars = 0;  // the points alone
    w.hub->IncreaseWantedLevel(900);
    // One frame takes the timer below the 100 that four stars set, so a refill by the fifth star
    // could not go unseen.
    w.Step();
    const float left = w.hub->CoolDownTime;
    EXPECT_LT(left, 100);
    w.hub->IncreaseWantedLevel(1000);
    // 900 and 1000 would make 1900; the sum stops at 1200.
    EXPECT_EQ(w.hub->WantedLevelPoints, 1200);
    EXPECT_TRUE(w.FirstStarsLit(5));
    EXPECT_EQ(Title(w), "Serial Killer!") << "the title of four still shows: no new flash";
    EXPECT_FLOAT_EQ(w.hub->CoolDownTime, left) << "five from four leaves the timer";
    EXPECT_FLOAT_EQ(w.hub->CoolDownTimeSlice, 120);
    // Added to the 1200 already there, this would not fit in an int, so the cap has to be applied
    // without forming the full sum.
    w.hub->IncreaseWantedLevel(INT_MAX);
    EXPECT_EQ(w.hub->WantedLevelPoints, 1200) << "no overflow past the cap";

    // Below 90 the fifth star goes out; the points stay.
    ASSERT_TRUE(w.StepUntil([&] { return w.hub->CoolDownTime < 90; }));
    // The stars follow the timer down while the points keep their 1200, so from here the two no
    // longer match.
    EXPECT_TRUE(w.FirstStarsLit(4));
    EXPECT_EQ(w.hub->WantedLevelScale, 4);
    EXPECT_EQ(w.hub->WantedLevelPoints, 1200);
    // Police contact refills to 120: the timer holds the level where it is (90 and more change nothing).
    w.hub->ResetWantedLevelTimer();
    w.Step();
    EXPECT_TRUE(w.FirstStarsLit(4));
    // One frame after the refill the timer stands at about 119.98, hence the small margin.
    EXPECT_NEAR(w.hub->CoolDownTime, 120, 0.05f);
}

TEST(WantedLevel, TheTimerTakesTheStarsAwayBandByBand) {
    struct Case {
        float left;  // after this frame
        int stars, scale;
    };
    // 95 lies inside the top band and keeps five stars; the others lie one second below 90, 60, 40
    // and 20, and each shows one star fewer than the case before.
    for (auto c : {Case{95, 5, 5}, Case{89, 4, 4}, Case{59, 3, 3}, Case{39, 2, 2}, Case{19, 1, 1}}) {
        PoliceWorld w;
        w.Step();
        w.hub->MaximumNumberOfPoliceCars = 0;
        w.hub->IncreaseWantedLevel(1200);
        // One frame is added in advance because the Step below takes it off again, leaving the
        // time named in the case.
        w.hub->CoolDownTime = c.left + 1.0f / 60;
        w.Step();
        EXPECT_TRUE(w.FirstStarsLit(c.stars)) << c.left;
        EXPECT_EQ(w.hub->WantedLevelScale, c.scale) << c.left;
        EXPECT_EQ(w.hub->WantedLevelPoints, 1200) << c.left;
    }
}

TEST(WantedLevel, TheTimerRunningOutClearsPointsAndWithdrawsEveryUnit) {
    PoliceWorld w;
    w.Step();
    GameObject& a = w.StandInUnit("A", 1);
    GameObject& b = w.StandInUnit("B", 2);
    GameObject& idle = w.StandInUnit("Idle", 3);
    // One star and 40 seconds. A goes out at once from pool 1; five seconds on the level reads 2,
    // so B follows from pool 2.
    w.hub->IncreaseWantedLevel(150);
    w.StepSeconds(5.1f);
    ASSERT_TRUE(a.ActiveSelf() && b.ActiveSelf());
    ASSERT_EQ(w.hub->ActivePoliceCars, 2);

    // 5.1 s and 34.8 s make 39.9 s of the 40, so the chase is still on, and the 30 frames (half a
    // second) allowed below are enough to end it.
    w.StepSeconds(34.8f);
    EXPECT_TRUE(w.hub->IsWanted) << "not yet";
    ASSERT_TRUE(w.StepUntil([&] { return !w.hub->IsWanted; }, 30));
    EXPECT_EQ(w.hub->WantedLevelPoints, 0);
    EXPECT_EQ(w.StarsLit(), 0);
    EXPECT_EQ(w.hub->WantedLevelScale, 0);
    EXPECT_FLOAT_EQ(w.hub->CoolDownTimeSlice, 0);
    for (GameObject* unit : {&a, &b, &idle}) EXPECT_FALSE(unit->ActiveSelf()) << unit->name;
    EXPECT_TRUE(w.InPool(1, a));
    EXPECT_TRUE(w.InPool(2, b));
    // Idle was never sent, and the withdrawal must not enter it in its pool a second time.
    EXPECT_TRUE(w.InPool(3, idle));
    EXPECT_EQ(w.hub->ActivePoliceCars, 0);
    // Longer than the five-second interval, so a repeat left running would have sent a unit by
    // now.
    w.StepSeconds(6);
    EXPECT_EQ(w.hub->ActivePoliceCars, 0) << "no dispatch once the stars are gone";
    EXPECT_FALSE(a.ActiveSelf());
}

TEST(WantedLevel, NoPointsDuringATutorialOrWithTheSystemOff) {
    for (bool tutorial : {true, false}) {
        PoliceWorld w;
        w.Step();
        w.StandInUnit("A", 1);
        // Each round has one obstacle only: first a tutorial with the system on, then no tutorial
        // with the system off. 500 points would otherwise light two stars.
        w.hub->TutorialActive = tutorial;
        w.hub->activateWantedSystem = tutorial;
        w.hub->IncreaseWantedLevel(500);
        EXPECT_EQ(w.hub->WantedLevelPoints, 0) << (tutorial ? "tutorial" : "system off");
        EXPECT_EQ(w.StarsLit(), 0);
        EXPECT_EQ(w.hub->ActivePoliceCars, 0);
    }
}

TEST(WantedLevel, TheSpawnPointIsTheSecondNearest) {
    struct Case {
        std::vector<float> distances;
        int index;
    };
    // The answer is an index, not a distance: in {9, 4, 7, 1} the second lowest is 4, at index 1.
    // With none or one the answer is 0, and of two equal distances the later one counts as second.
    for (const auto& c : {Case{{}, 0}, Case{{5}, 0}, Case{{1, 2, 3}, 1}, Case{{3, 1, 2}, 2}, Case{{2, 1}, 0},
                          Case{{1, 1}, 1}, Case{{9, 4, 7, 1}, 1}})
        EXPECT_EQ(GameManager::GetIndexOfLowestValue(c.distances), c.index) << ::testing::PrintToString(c.distances);
}

TEST(WantedLevel, AnEmptyPoolOrNoSpawnPointSendsNothingAndSchedulesNothing) {
    {
        PoliceWorld w;
        w.Step();
        w.hub->IncreaseWantedLevel(100);
        EXPECT_TRUE(w.FirstStarsLit(1));
        EXPECT_EQ(w.hub->ActivePoliceCars, 0);
        // With nothing sent there is no repeat waiting either, so the next attempt has to come
        // from a freed slot.
        EXPECT_FALSE(w.hub->IsInvoking("SpawnPoliceCars"));
        // A unit coming back (a return frees its slot and asks again) is sent at once.
        GameObject& late = w.StandInUnit("Late", 2);
        // After one frame the level reads 2, which is why the late unit waits in pool 2.
        w.Step();
        // No slot is taken here. Were the count to drop to -1 first, the dispatch that follows
        // would bring it to 0 instead of 1.
        w.hub->FreePoliceSlot();
        EXPECT_EQ(w.hub->ActivePoliceCars, 1) << "never below 0 first";
        EXPECT_TRUE(late.ActiveSelf());
    }
    {
        PoliceWorld w;
        w.Step();
        GameObject& unit = w.StandInUnit("A", 1);
        Transform& points = w.hub->PoliceSpawnPoints->transform;
        while (points.ChildCount() > 0) points.GetChild(0)->SetParent(nullptr);
        // The distances are emptied along with the points, so no old entry can stand in for a
        // spawn point.
        w.hub->DistanceToSpawnPoints.clear();
        w.hub->IncreaseWantedLevel(100);
        EXPECT_FALSE(unit.ActiveSelf());
        // The unit was ready in its pool, so the missing spawn point alone held it back, and no
        // slot may be counted as taken.
        EXPECT_EQ(w.hub->ActivePoliceCars, 0);
        EXPECT_TRUE(w.test.log.ContainsFragment("no police spawn point"));
    }
}

TEST(WantedLevel, AnEnemyKillPaysCoinsAndExperienceAndKeepsBoth) {
    PoliceWorld w;
    w.Step();
    w.hub->Coins = 40;
    w.hub->XP = 7;
    // A kill pays 100 coins and 50 experience whatever its points: 40 becomes 140 and 7 becomes
    // 57, while the 35 go to KillPoints.
    w.hub->RegisterEnemyKill(35);
    EXPECT_EQ(w.hub->KillPoints, 35);
    EXPECT_EQ(w.hub->EnemyKillCount, 1);
    EXPECT_EQ(w.hub->Coins, 140);
    EXPECT_EQ(w.hub->XP, 57);
    // The default of -1 tells a value that was never stored from a stored one.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins, -1), 140);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::XP, -1), 57) << "experience outlasts the scene too";

    // Ten below the limit with 100 to come, and experience already at it: both must stop at
    // INT_MAX instead of wrapping to a negative number.
    w.hub->Coins = INT_MAX - 10;
    w.hub->XP = INT_MAX;
    w.hub->RegisterEnemyKill(1);
    EXPECT_EQ(w.hub->Coins, INT_MAX);
    EXPECT_EQ(w.hub->XP, INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins, -1), INT_MAX);
}

TEST(WantedLevel, APoliceKillAddsPointsWithoutALevelCheck) {
    PoliceWorld w;
    w.Step();
    // 400 points given through IncreaseWantedLevel would light two stars; this way only the sum
    // grows and the stars stay dark.
    w.hub->RegisterPoliceKill(400);
    EXPECT_EQ(w.hub->WantedLevelPoints, 400);
    EXPECT_EQ(w.StarsLit(), 0);
}
}  // namespace

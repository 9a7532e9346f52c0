// The tanks and helicopters: the chase, the stop in range, the shot clock,
// the masked ray, the tank's missile after a run of hits, the police units'
// hold on the wanted timer, and the missile's flight.
#include <gtest/gtest.h>

#include <optional>

#include "enemies/hunters/EnemyHelicopterAI.h"
#include "enemies/hunters/EnemyMissile.h"
#include "enemies/hunters/EnemyTankAI.h"
#include "platform/engine/GameObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/LineRenderer.h"
#include "scenes/enemies/HunterPieces.h"
#include "scenes/police/PoliceUnits.h"
#include "tests/enemy_units/cases/EnemyUnitsWorld.h"

namespace {
// A police unit sent out at `at`, facing the player at the origin.
template <class Hunter>
struct Unit {
    GameObject* o = nullptr;
    Hunter* ai = nullptr;
    int missiles = 0;       // made by its gun
    int missileDamage = 0;  // what the last one carries

    Unit(const Unit&) = delete;  // its gun's missile counts into this very record
    Unit(EnemyUnitsWorld& w, GameObject& (*make)(const std::string&, int), Vector3 at) {
        w.Build([&] { o = &make("Unit", 5); });
        ai = o->GetComponent<Hunter>();
        Template missile = ai->Missile;
        ai->Missile = {missile.name, [this, missile]() -> GameObject& {
                           ++missiles;
                           GameObject& made = missile.build();
                           missileDamage = made.GetComponent<EnemyMissile>()->Damage;
                           return made;
                       }};
        o->transform.SetPosition(at);
        o->transform.LookAt(Vector3(0, at.y, 0));
        o->SetActive(true);
    }
};
using Tank = Unit<EnemyTankAI>;
using Helicopter = Unit<EnemyHelicopterAI>;

// The kinds of the next `shots` shots that strike the player: D direct, M missile.
std::string Shots(EnemyUnitsWorld& w, Tank& tank, int shots) {
    std::string kinds;
    int found = w.LogCount("Player Found");
    for (int frame = 0; frame < 120 * shots && static_cast<int>(kinds.size()) < shots; ++frame) {
        const int missiles = tank.missiles;
        w.Step();
        if (w.LogCount("Player Found") == found) continue;
        found = w.LogCount("Player Found");
        kinds += tank.missiles > missiles ? 'M' : 'D';
    }
    return kinds;
}
}  // namespace

TEST(Tank, AMissileFollowsOnceTheDirectHitsExceedItsSwitch) {
    struct Case {
        int switchAfter;
        const char* kinds;
    };
    for (auto [switchAfter, kinds] : {Case{2, "DDDMDDDM"}, Case{0, "DMDMDM"}}) {
        EnemyUnitsWorld w;
        Tank tank(w, &PoliceTank, {0, 0, 15});
        tank.ai->WeaponSwitchAfterShotsHit = switchAfter;
        const std::string expected = kinds;
        EXPECT_EQ(Shots(w, tank, static_cast<int>(expected.size())), expected) << "switch after " << switchAfter;
        EXPECT_FALSE(tank.ai->AI->Enabled()) << "it stopped in range";
    }
}

TEST(Tank, ADirectHitHurtsAtOnceAndTheMissileOnImpact) {
    EnemyUnitsWorld w;
    Tank tank(w, &PoliceTank, {0, 0, 15});
    tank.ai->WeaponSwitchAfterShotsHit = 0;
    const int health = w.hub->Health;
    ASSERT_EQ(Shots(w, tank, 1), "D");
    EXPECT_EQ(w.hub->Health, health - tank.ai->ShootDamage);
    EXPECT_TRUE(tank.ai->TargetLine->gameObject->ActiveSelf());
    EXPECT_TRUE(tank.ai->GunMuzzle->ActiveSelf());
    w.StepSeconds(1.05f);
    EXPECT_FALSE(tank.ai->TargetLine->gameObject->ActiveSelf()) << "the tracer goes a second after the shot";
    EXPECT_FALSE(tank.ai->GunMuzzle->ActiveSelf());
    ASSERT_EQ(Shots(w, tank, 1), "M");
    EXPECT_EQ(w.hub->Health, health - tank.ai->ShootDamage) << "the missile is still on its way";
    w.StepSeconds(1);
    ASSERT_GT(tank.missileDamage, 0);
    EXPECT_EQ(w.hub->Health, health - tank.ai->ShootDamage - tank.missileDamage);
    EXPECT_TRUE(FindObjectsOfType<EnemyMissile>().empty());
}

// Behind a wall the ray meets the wall: no damage, no count, the shot spent.
TEST(Tank, AShotIntoAWallHurtsNothingAndCountsNothing) {
    EnemyUnitsWorld w;
    w.Wall({0, 2, 7}, {8, 4, 0.5f});
    Tank tank(w, &PoliceTank, {0, 0, 15});
    const int health = w.hub->Health;
    ASSERT_TRUE(w.StepUntil([&] { return w.LogCount("Did Hit") == 1; }, 200));
    w.Step();
    EXPECT_EQ(w.LogCount("Player Found"), 0);
    EXPECT_EQ(w.hub->Health, health);
    EXPECT_EQ(tank.ai->WeaponIteratorCount, 0);
    EXPECT_FALSE(tank.ai->Shoot);
    w.Step(95);
    EXPECT_EQ(w.LogCount("Did Hit"), 1) << "the next try is a hundred frames later";
    w.Step(10);
    EXPECT_EQ(w.LogCount("Did Hit"), 2);
}

TEST(Helicopter, ItsFirstMissileComesAfterFiftyEngagedFramesThenEveryHundred) {
    EnemyUnitsWorld w;
    Helicopter heli(w, &PoliceHelicopter, {0, 12, 20});
    ASSERT_TRUE(w.StepUntil([&] { return heli.ai->Once; }, 5));
    EXPECT_FALSE(heli.ai->AI->Enabled());
    EXPECT_EQ(heli.ai->ShootFrames, 49) << "the engaging frame counts";
    w.Step(48);
    EXPECT_FALSE(heli.ai->Shoot);
    w.Step();
    EXPECT_TRUE(heli.ai->Shoot) << "the fiftieth engaged frame";
    EXPECT_EQ(heli.ai->ShootFrames, 100);
    ASSERT_TRUE(w.StepUntil([&] { return heli.missiles == 1; }, 3));
    w.Step(97);
    EXPECT_EQ(heli.missiles, 1);
    ASSERT_TRUE(w.StepUntil([&] { return heli.missiles == 2; }, 5));
}

// A count set to 0 or below in the scene fires on the next engaged frame.
TEST(Hunter, AShotClockAtOrBelowZeroFires) {
    for (int frames : {1, 0, -5}) {
        EnemyUnitsWorld w;
        Tank tank(w, &PoliceTank, {0, 0, 15});
        tank.ai->ShootFrames = frames;
        ASSERT_TRUE(w.StepUntil([&] { return tank.ai->Once; }, 5));
        EXPECT_TRUE(tank.ai->Shoot || w.LogCount("Player Found") == 1) << "ShootFrames " << frames;
        EXPECT_EQ(tank.ai->ShootFrames, 100) << frames;
    }
}

// The player's form switched off (it turned into another) counts as leaving:
// the tank drives again, and the next form is sensed afresh.
TEST(Hunter, APlayerFormSwitchedOffInsideTheVolumeHasLeftIt) {
    struct Case {
        const char* how;
        bool wholeForm;
    };
    for (auto [how, wholeForm] : {Case{"form hidden", true}, Case{"collider off", false}}) {
        EnemyUnitsWorld w;
        Tank tank(w, &PoliceTank, {0, 0, 15});
        ASSERT_TRUE(w.StepUntil([&] { return tank.ai->Once; }, 5)) << how;
        ASSERT_FALSE(tank.ai->AI->Enabled());
        if (wholeForm)
            w.player->SetActive(false);
        else
            w.player->GetComponent<CapsuleCollider>()->SetEnabled(false);
        w.Step(3);
        EXPECT_FALSE(tank.ai->Once) << how;
        EXPECT_TRUE(tank.ai->AI->Enabled()) << how;
        w.player->SetActive(true);
        w.player->GetComponent<CapsuleCollider>()->SetEnabled(true);
        EXPECT_TRUE(w.StepUntil([&] { return tank.ai->Once && !tank.ai->AI->Enabled(); }, 5)) << how;
    }
}

// Near the player a police tank or helicopter keeps the wanted timer full every step.
TEST(Hunter, APoliceUnitInRangeKeepsTheWantedTimerFull) {
    struct Case {
        bool helicopter, police;
        float left;
    };
    for (auto [helicopter, police, left] : {Case{false, true, 77}, Case{true, true, 77}, Case{true, false, 10}}) {
        EnemyUnitsWorld w;
        w.hub->CoolDownTimeSlice = 77;
        w.hub->CoolDownTime = 10;  // level 0: the hub's timer does not run
        std::optional<Helicopter> heli;
        std::optional<Tank> tank;
        ChasingEnemyGun* ai = nullptr;
        if (helicopter)
            ai = heli.emplace(w, &PoliceHelicopter, Vector3(0, 12, 20)).ai;
        else
            ai = tank.emplace(w, &PoliceTank, Vector3(0, 0, 15)).ai;
        ai->PoliceEnemy = police;
        ASSERT_TRUE(w.StepUntil([&] { return ai->Once; }, 5));
        w.hub->CoolDownTime = 10;
        w.Step(2);
        EXPECT_FLOAT_EQ(w.hub->CoolDownTime, left) << "helicopter " << helicopter << " police " << police;
    }
}

// Out of range it drives after the player over the mesh and stops once in range.
TEST(Hunter, ATankHuntsThePlayerOnTheMeshAndStopsInRange) {
    EnemyUnitsWorld w(true);
    Tank tank(w, &PoliceTank, {0, 0, 80});
    w.StepSeconds(1);
    EXPECT_TRUE(tank.ai->AI->Enabled());
    EXPECT_LT(tank.o->transform.Position().z, 79);
    ASSERT_TRUE(w.StepUntil([&] { return tank.ai->Once; }, 60 * 20));
    EXPECT_FALSE(tank.ai->AI->Enabled());
    const Vector3 stopped = tank.o->transform.Position();
    EXPECT_LT(Vec3::Distance(stopped, Vector3(0)), 30);
    w.StepSeconds(1);
    EXPECT_LT(Vec3::Distance(tank.o->transform.Position(), stopped), 0.5f) << "it stays where it stopped";
    EXPECT_EQ(w.LogCount("NOT ON NAVMESH"), 0);
}

TEST(Hunter, WithoutAMeshUnderItTheChaseIsReportedOnce) {
    EnemyUnitsWorld w;
    Tank tank(w, &PoliceTank, {0, 0, 80});
    w.StepSeconds(2);
    EXPECT_EQ(w.LogCount("NOT ON NAVMESH"), 1);
    EXPECT_EQ(tank.o->transform.Position(), Vector3(0, 0, 80));
}

// A missile flies along its forward and bursts on the first thing it meets.
TEST(Missile, ItHurtsThePlayerOnlyWhenThePlayerIsWhatItStrikes) {
    struct Case {
        const char* aim;
        Vector3 from, toward;
        int damage;
    };
    for (auto [aim, from, toward, damage] :
         {Case{"at the player", {0, 1, 12}, {0, 1, 0}, 15}, Case{"at the ground first", {0, 3, 12}, {0, 0, 8}, 0}}) {
        EnemyUnitsWorld w;
        const int health = w.hub->Health;
        const Template missile = hunters::Missile("Missile", 15, 30, Color(1, 1, 1));
        Instantiate(missile, from, Quat::LookRotation(toward - from));
        w.StepSeconds(1.5f);
        EXPECT_EQ(health - w.hub->Health, damage) << aim;
        EXPECT_TRUE(FindObjectsOfType<EnemyMissile>().empty()) << aim;
    }
}

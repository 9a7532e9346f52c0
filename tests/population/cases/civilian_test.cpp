// Civilians: their deaths by damage and by force, the reset, the greeting and
// turning back, the bump and the hostile civilian's gunman mode.
#include <gtest/gtest.h>

#include <climits>

#include "combat/AmmoCounter.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "population/CharacterHitDetector.h"
#include "population/CharacterNavigationController.h"
#include "population/EnemyAI.h"
#include "platform/navigation/NavMeshAgent.h"
#include "population/CivilianHealth.h"
#include "population/HumanAI.h"
#include "population/LifeParent.h"
#include "population/WayPointNavigator.h"
#include "tests/population/cases/CivilianWorld.h"

namespace {
// A spawner the civilian reports its death to; it has no members of its own.
LifeSpawner& Owner(CivilianWorld& w, CivilianHealth& civilian) {
    LifeSpawner& spawner = w.District(3, 0, {100, 0, 100});
    // This link is how a death finds its spawner: TrafficLoss rises on the object named here. The
    // orphan test leaves the link out and gets a log line instead.
    civilian.gameObject->AddComponent<LifeParent>().MyParent = spawner.gameObject;
    return spawner;
}

// Gives the world an ammunition counter with a hidden pickup. The tests read a drop from the
// counter's AmmoPickUpActive flag, not from the pickup object.
AmmoCounter& Ammo(CivilianWorld& w) {
    AmmoCounter* made = nullptr;
    w.test.Build([&] {
        made = &w.test.Create("AmmoCounter").AddComponent<AmmoCounter>();
        GameObject& pickup = w.test.Create("AmmoPickUp");
        pickup.SetActive(false);
        made->AmmoPickUpObject = &pickup;
    });
    return *made;
}
}  // namespace

// Damage and force end in the same dead state but show different bodies: damage shows the
// DeathDoll where it stands, force shows the BodyDouble and sends it flying. The table runs the
// shared checks over both ways of dealing damage and over the kick.
TEST(Civilian, DeathByDamageAndDeathByForceLeaveDifferentBodies) {
    enum class Blow { Shots, HitRecord, Kick };
    struct Case {
        const char* what;
        Blow blow;
        bool doll, thrown;
    };
    for (const Case& c : {Case{"shots", Blow::Shots, true, false}, Case{"a bullet's hit", Blow::HitRecord, true, false},
                          Case{"a kick", Blow::Kick, false, true}}) {
        // A fresh world for each case, so TrafficLoss starts at zero and an exact count of 1 means
        // this one death.
        CivilianWorld w;
        CivilianHealth& civilian = w.Civilian({0, 0, 0});
        LifeSpawner& spawner = Owner(w, civilian);
        w.Step(3);
        switch (c.blow) {
            case Blow::Shots:
                // Taking Health - 1 first pins the threshold whatever the starting health is: one
                // point left is alive, zero is dead.
                civilian.DealDamage(civilian.Health - 1);
                EXPECT_FALSE(civilian.IsDead) << c.what << ": one point left";
                civilian.DealDamage(1);
                break;
            case Blow::HitRecord:
                // The hit carries a fractional damage while health is whole. Whether the 0.9 is
                // cut off or rounded up, the blow still covers the full health.
                civilian.OnHit({.damage = civilian.Health + 0.9f});
                break;
            case Blow::Kick:
                civilian.DieFromExternalForce({0, 0.5f, 0.9f}, 3);
                break;
        }
        EXPECT_TRUE(civilian.IsDead) << c.what;
        EXPECT_EQ(civilian.DeathDoll->ActiveSelf(), c.doll) << c.what;
        EXPECT_EQ(civilian.BodyDouble->ActiveSelf(), c.thrown) << c.what;
        EXPECT_FALSE(civilian.CharacterRenderer->ActiveSelf()) << c.what;
        EXPECT_FALSE(civilian.GetComponent<CharacterNavigationController>()->Enabled()) << c.what;
        EXPECT_FALSE(civilian.GetComponent<Collider>()->Enabled()) << c.what << ": the first collider";
        EXPECT_TRUE(civilian.GetComponent<Rigidbody>()->isKinematic) << c.what;
        EXPECT_EQ(spawner.TrafficLoss, 1) << c.what << ": the spawner counts it either way";

        // The double's first child carries the rigidbody that flies, so its movement is measured
        // and not that of the double's root. It is followed in the damage cases too, where the
        // hidden double must not move at all.
        Rigidbody* thrown = civilian.BodyDouble->transform.GetChild(0)->gameObject->GetComponent<Rigidbody>();
        const Vector3 before = thrown->transform().Position();
        w.StepSeconds(0.3f);
        // More than 2 m in 0.3 s means an average above about 6.6 m/s, well beyond a body merely
        // slumping.
        const float flown = Vec3::Distance(thrown->transform().Position(), before);
        if (c.thrown) EXPECT_GT(flown, 2.0f) << c.what << ": the double is thrown";
        else EXPECT_EQ(flown, 0) << c.what;

        civilian.DealDamage(5);
        EXPECT_EQ(spawner.TrafficLoss, 1) << c.what << ": a second death is guarded";
    }
}

TEST(Civilian, DeathByDamageDropsAmmunitionOrHealthHalfTheTimeEach) {
    CivilianWorld w;
    AmmoCounter& ammo = Ammo(w);
    GameObject& pickup = GameObject::Create("HealthPickUpObject");
    pickup.SetActive(false);
    w.hub->HealthPickUpObject = &pickup;
    int ammunition = 0, health = 0;
    for (int i = 0; i < 40; ++i) {
        // Civilians stand 4 m apart, the last at x = 156, so the 0.01 m check below can tell this
        // death's pickup position from that of an earlier one.
        CivilianHealth& civilian = w.Civilian({4.0f * i, 0, 0});
        Owner(w, civilian);
        w.Step();
        // Both flags are lowered before each death; one left up from the last round would be
        // counted again.
        ammo.AmmoPickUpActive = false;
        w.hub->HealthPickUpActive = false;
        civilian.DealDamage(1000);
        if (ammo.AmmoPickUpActive) ++ammunition;
        if (w.hub->HealthPickUpActive) {
            ++health;
            EXPECT_LT(Vec3::Distance(pickup.transform.Position(), civilian.transform().Position()), 0.01f)
                << "the health pickup drops where the civilian died";
        }
    }
    EXPECT_EQ(ammunition + health, 40) << "one pickup a death";
    // An even chance over 40 deaths gives 20 of each kind with a spread of about 3. Asking for at
    // least 11 leaves room for luck yet catches a drop that strongly favours one side. As the sum
    // is 40, each count lies between 11 and 29.
    EXPECT_GT(ammunition, 10);
    EXPECT_GT(health, 10);
}

TEST(Civilian, DummiesAndOrphansRegisterNoLossAndDummiesDropNothing) {
    CivilianWorld w;
    AmmoCounter& ammo = Ammo(w);
    // Drops are a matter of chance, so one dummy proves little; ten deaths in a row without a
    // pickup do.
    for (int i = 0; i < 10; ++i) {
        CivilianHealth& dummy = w.Civilian({4.0f * i, 0, 0});
        dummy.isDummy = true;
        w.Step();
        // Cleared just before the blow, so the search for "pickup" sees messages from this death
        // alone.
        w.test.log.Clear();
        dummy.DealDamage(1000);
        EXPECT_TRUE(dummy.IsDead);
        EXPECT_FALSE(ammo.AmmoPickUpActive);
        EXPECT_FALSE(w.test.log.ContainsFragment("pickup"));
    }
    CivilianHealth& orphan = w.Civilian({0, 0, 50});
    w.Step();
    orphan.DieFromExternalForce({0, 0, 1}, 1);
    EXPECT_TRUE(orphan.IsDead) << "a civilian without a spawner still dies";
    EXPECT_TRUE(w.test.log.Contains("CivilianHealth Civilian: no spawner to tell of its death"));
}

TEST(Civilian, DamageSumsSaturate) {
    CivilianWorld w;
    CivilianHealth& civilian = w.Civilian({0, 0, 0});
    w.Step();
    // Starting from 100, say, the first blow leaves 100 - 2147483647 = -2147483547. The second
    // would pass the lowest int and is held there at -2147483648. Negative damage then adds: minus
    // -5 gives INT_MIN + 5.
    civilian.DealDamage(INT_MAX);
    EXPECT_TRUE(civilian.IsDead);
    civilian.DealDamage(INT_MAX);
    EXPECT_EQ(civilian.Health, INT_MIN) << "health keeps falling after death but never wraps round";
    civilian.DealDamage(-5);
    EXPECT_EQ(civilian.Health, INT_MIN + 5);
}

TEST(Civilian, ResetBringsItBackWholeAndClearsTheBodiesLeftBehind) {
    CivilianWorld w;
    CivilianHealth& civilian = w.Civilian({0, 0, 0});
    Owner(w, civilian);
    w.Step(3);
    Transform& thrown = *civilian.BodyDouble->transform.GetChild(0);
    // Taken before the throw and in local space, as this is the place that Reset has to restore.
    const Vector3 restingPlace = thrown.LocalPosition();
    civilian.DieFromExternalForce({0, 0.5f, 1}, 1);
    w.StepSeconds(0.5f);
    // A blow to the already dead body drives health further down, so Reset has to restore it from
    // _Health after both kinds of harm.
    civilian.DealDamage(1000);
    civilian.Reset();
    EXPECT_FALSE(civilian.IsDead);
    EXPECT_EQ(civilian.Health, civilian._Health);
    EXPECT_FALSE(civilian.DeathDoll->ActiveSelf());
    EXPECT_FALSE(civilian.BodyDouble->ActiveSelf());
    EXPECT_EQ(thrown.LocalPosition(), restingPlace) << "the double waits where the next death needs it";
    EXPECT_TRUE(civilian.CharacterRenderer->ActiveSelf());
    EXPECT_TRUE(civilian.GetComponent<Collider>()->Enabled());
    EXPECT_FALSE(civilian.GetComponent<Rigidbody>()->isKinematic);
    auto* walker = civilian.GetComponent<CharacterNavigationController>();
    EXPECT_TRUE(walker->Enabled());
    EXPECT_TRUE(walker->EngineRunning);
    EXPECT_TRUE(civilian.GetComponent<WayPointNavigator>()->Enabled());
    EXPECT_TRUE(civilian.GetComponent<CharacterHitDetector>()->Enabled());
    // Read with no step since Reset, while the trigger is still waiting for the animator to use
    // it.
    EXPECT_TRUE(civilian.GetComponent<Animator>()->IsTriggerSet("Walk"));
}

TEST(Civilian, StopsGreetsTurnsBackOnTheTenthFrameAndThenIgnoresThePlayer) {
    CivilianWorld w;
    CivilianHealth& civilian = w.Civilian({0, 0, 0});
    HumanAI& ai = CivilianWorld::Mind(civilian);
    // A short wait keeps the count checkable: the frame in which it stops is the first, eight more
    // make nine, and the next one turns it.
    ai._FrameTimeToChangeDirection = 10;
    auto* walker = civilian.GetComponent<CharacterNavigationController>();
    auto* navigator = civilian.GetComponent<WayPointNavigator>();
    WayPoint* ahead = navigator->CurrentWayPoint.get();
    w.Step(2);
    w.PlacePlayer(civilian.transform().Position() + Vector3(0, 0, 1));
    w.Step();
    EXPECT_TRUE(ai.Stop);
    EXPECT_TRUE(ai.Waiting);
    EXPECT_TRUE(walker->HurdleAhead);
    w.Step(8);
    EXPECT_FALSE(ai.Turn) << "nine frames: still waiting";
    w.Step();
    EXPECT_TRUE(ai.Turn) << "the tenth frame, counting the one it stopped in";
    EXPECT_EQ(navigator->Direction, 1);
    EXPECT_EQ(navigator->CurrentWayPoint.get(), ahead) << "the first waypoint has none before it: it keeps it";
    // The two flags end one frame apart. Turn holds for frames 1 to 9 and drops on frame 10, but
    // Stop stays false through frame 10 and comes back on frame 11, in the step after the loop.
    for (int frame = 1; frame <= 10; ++frame) {
        w.Step();
        EXPECT_FALSE(ai.Stop) << "frame " << frame << " after the turn: the player is ignored";
        EXPECT_EQ(ai.Turn, frame < 10) << "frame " << frame;
    }
    w.Step();
    EXPECT_TRUE(ai.Stop) << "then it minds the player again";
}

TEST(Civilian, ABumpKnocksItOverFor120FramesAwayFromTheBlow) {
    struct Case {
        const char* what;
        float playerZ;  // the civilian faces +z
        const char* fall;
    };
    for (const Case& c : {Case{"from the front", 0.3f, "FallBack"}, Case{"from behind", -0.3f, "FallFront"}}) {
        CivilianWorld w;
        CivilianHealth& civilian = w.Civilian({0, 0, 0});
        HumanAI& ai = CivilianWorld::Mind(civilian);
        // Zero leaves no distance at which the approaching player could make it stop and greet, so
        // the bump is tested by itself.
        ai.StoppingDistance = 0;
        w.Step(2);
        // A player collider walks into the bump volume.
        GameObject& shoulder = w.test.Create("Shoulder");
        shoulder.tag = "Player";
        // Begins at five times the final distance, 1.5 m instead of 0.3 m. The check that Hit is
        // still false there shows that the later move into the volume causes the fall.
        shoulder.transform.SetPosition({0, 1, c.playerZ * 5});
        auto& box = shoulder.AddComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = {0.3f, 0.3f, 0.3f};
        w.PlacePlayer(shoulder.transform.Position());
        w.Step(2);
        EXPECT_FALSE(ai.Hit) << c.what;
        shoulder.transform.SetPosition({0, 1, c.playerZ});
        w.PlacePlayer({0, 1, c.playerZ});
        auto* animator = civilian.GetComponent<Animator>();
        ASSERT_TRUE(w.test.StepUntil([&] { return ai.Hit; }, 5)) << c.what;
        EXPECT_EQ(animator->CurrentStateName(), c.fall) << c.what;
        int frames = 0;
        // The cap ends the loop if Hit is never cleared; the count of 200 then fails the check
        // below instead of hanging the test.
        while (ai.Hit && frames < 200) {
            w.Step();
            ++frames;
        }
        // One frame of leeway allows for whether the frame of the blow itself is counted.
        EXPECT_NEAR(frames, 120, 1) << c.what;
        EXPECT_FALSE(civilian.GetComponent<CharacterHitDetector>()->Once) << c.what;
    }
}

TEST(Civilian, AHostileCivilianTurnsGunmanOnItsFirstBumpAndComesBackPeaceful) {
    CivilianWorld w;
    CivilianHealth& civilian = w.Civilian({0, 0, 0}, true);
    HumanAI& ai = CivilianWorld::Mind(civilian);
    w.Step(2);
    w.PlacePlayer({0, 0, 5});
    // Called directly in place of a physical bump, and no step follows, so the switch to gunman
    // has to be complete when the call returns.
    ai.ToggleHit(true);
    auto* gunman = civilian.GetComponent<EnemyAI>();
    EXPECT_TRUE(ai.OnVengence);
    EXPECT_TRUE(ai.IsNowHostile);
    EXPECT_TRUE(gunman->Enabled());
    EXPECT_TRUE(gunman->Gun->ActiveSelf());
    EXPECT_FALSE(gunman->PatrolMode);
    EXPECT_FALSE(civilian.GetComponent<CharacterNavigationController>()->Enabled());
    EXPECT_FALSE(civilian.GetComponent<CharacterHitDetector>()->Enabled());
    EXPECT_FALSE(ai.gameObject->ActiveSelf());
    // The colliders trade places: the box serves the walking civilian and the sphere the gunman.
    // Reset must swap them back, as checked further down.
    EXPECT_TRUE(civilian.GetComponent<SphereCollider>()->Enabled());
    EXPECT_FALSE(civilian.GetComponent<BoxCollider>()->Enabled());
    EXPECT_TRUE(civilian.GetComponent<NavMeshAgent>()->Enabled());

    civilian.DealDamage(1000);
    EXPECT_FALSE(gunman->Enabled());
    EXPECT_FALSE(gunman->Gun->ActiveSelf());
    civilian.Reset();
    EXPECT_FALSE(ai.HostileBehaviour) << "it has fought once";
    EXPECT_FALSE(ai.OnVengence);
    EXPECT_TRUE(ai.gameObject->ActiveSelf());
    EXPECT_FALSE(civilian.GetComponent<SphereCollider>()->Enabled());
    EXPECT_TRUE(civilian.GetComponent<BoxCollider>()->Enabled());
    // The same call as before, but HostileBehaviour is now false, so it ends in a fall. The player
    // is still at z = 5, in front, hence FallBack as in the bump test.
    ai.ToggleHit(true);
    EXPECT_FALSE(ai.OnVengence) << "a bump now only knocks it over";
    EXPECT_TRUE(civilian.GetComponent<Animator>()->IsTriggerSet("FallBack"));
}

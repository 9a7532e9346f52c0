// A traffic car's damage: its smoke stages, the explosion and its wanted
// points, the wreck taken off the street and reset like new; a police car's
// first blow letting its officer out; the tutorial's full hits.
#include <gtest/gtest.h>

#include "combat/StrikeReactions.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "population/CharacterNavigationController.h"
#include "population/TrafficCarHealth.h"
#include "traffic/CarArtificialIntelligence.h"
#include "tests/traffic/cases/TrafficWorld.h"

namespace {
// A reference that was never set counts as hidden, so a false result does not prove that the
// object exists.
bool Shown(const Ref<GameObject>& o) { return o && o->ActiveSelf(); }

// Counts by name over the whole world and ignores whether an officer is active. A hidden officer
// would still count, so zero means that none is alive.
int Officers(TrafficWorld& w) {
    int n = 0;
    for (const auto& o : w.test.world.Objects())
        if (o->IsAlive() && o->name == "PoliceOfficer") ++n;
    return n;
}
}  // namespace

TEST(TrafficCarHealth, SmokesLightlyThenHeavilyAndExplodesAddingItsWantedPoints) {
    // What one blow should leave behind. The blows fall on the same car, so a row builds on the
    // health left by the row before.
    struct Stage { int blow; int health; bool light, heavy, exploded; };
    TrafficWorld w;
    GameObject& car = w.Car({}, -50);
    TrafficCarHealth& health = Health(car);
    // The table below is worked out from 60 health and a low mark of 20; if either changes, the
    // test stops here instead of failing row by row.
    ASSERT_EQ(health.Health, 60);
    ASSERT_EQ(health.LowHealth, 20);
    const int before = w.hub->WantedLevelPoints;
    // 60 - 30 = 30 and 30 - 9 = 21 are above the low mark and smoke lightly. 21 - 1 = 20 is
    // exactly on it and already smokes heavily, so the mark itself counts as low. The last 20
    // reach 0, where both smokes go off.
    for (auto [blow, left, light, heavy, exploded] :
         {Stage{30, 30, true, false, false}, {9, 21, true, false, false}, {1, 20, false, true, false},
          {20, 0, false, false, true}}) {
        health.DealDamage(blow);
        EXPECT_EQ(health.Health, left);
        EXPECT_EQ(Shown(health.LightSmoke), light) << "at " << left;
        EXPECT_EQ(Shown(health.HeavySmoke), heavy) << "at " << left;
        EXPECT_EQ(health.IsDead, exploded) << "at " << left;
    }
    // Compared with the points from before the first blow, so this also shows that the smoke
    // stages add none of their own.
    EXPECT_EQ(w.hub->WantedLevelPoints - before, health.LifeValue);
    EXPECT_TRUE(Shown(health.DeathExplosion));
    for (const Ref<GameObject>& wheel : health.Wheels) EXPECT_FALSE(Shown(wheel));
    EXPECT_FALSE(car.GetComponent<BoxCollider>()->Enabled()) << "the wreck's hull is off";
    EXPECT_FALSE(Walker(car).Enabled());
    EXPECT_TRUE(Sensor(car).IsWrecked);
    EXPECT_EQ(w.spawner->TrafficLoss, 1);

    // A blow to the wreck while it still lies on the street must change neither the points nor the
    // loss count.
    health.DealDamage(50);
    EXPECT_EQ(w.hub->WantedLevelPoints - before, health.LifeValue) << "a wreck explodes once";
    EXPECT_EQ(w.spawner->TrafficLoss, 1);
    // 2.9 s and then 3.1 s in all enclose the 3 s removal from both sides.
    w.StepSeconds(2.9f);
    EXPECT_TRUE(car.ActiveSelf());
    w.StepSeconds(0.2f);
    EXPECT_FALSE(car.ActiveSelf()) << "taken off the street 3 s after the blast";
}

TEST(TrafficCarHealth, ResetAfterAWreckDrivesAgainWithItsSensorOn) {
    TrafficWorld w;
    GameObject& car = w.Car({}, -50);
    TrafficCarHealth& health = Health(car);
    // 100 is more than the full 60, so one blow is enough; 3.2 s later the wreck has been taken
    // off.
    health.DealDamage(100);
    w.StepSeconds(3.2f);
    ASSERT_FALSE(car.ActiveSelf());
    // A wrecked sensor switches its own object off when a car passes through it.
    Sensor(car).gameObject->SetActive(false);

    // The reset runs while the car is still inactive and its sensor's object is switched off on
    // its own. Activating the car would not bring that object back, so ResetCar has to do it.
    health.ResetCar();
    car.SetActive(true);
    CarArtificialIntelligence* sensor = CarArtificialIntelligence::Of(car);
    ASSERT_NE(sensor, nullptr);
    EXPECT_FALSE(sensor->IsWrecked);
    EXPECT_TRUE(sensor->gameObject->ActiveSelf());
    EXPECT_TRUE(sensor->Enabled());
    EXPECT_FALSE(health.IsDead);
    EXPECT_EQ(health.Health, 60);
    EXPECT_FALSE(Shown(health.DeathExplosion));
    for (const Ref<GameObject>& wheel : health.Wheels) EXPECT_TRUE(Shown(wheel));
    EXPECT_TRUE(car.GetComponent<BoxCollider>()->Enabled());
    EXPECT_TRUE(car.GetComponent<Rigidbody>()->isKinematic) << "its walker drives it again";
    EXPECT_FLOAT_EQ(car.transform.LocalScale().x, 0.75f);
    // The position is taken after the reset, so only driving done from here on counts.
    const float z = Z(car);
    w.StepSeconds(1);
    EXPECT_GT(Z(car), z + 3) << "it drives on";

    // Its sensor works again: the player ahead holds it.
    w.PutPlayer(car.transform.Position() + Vector3(0, 0, 3));
    w.Step(2);
    EXPECT_TRUE(sensor->Stop);
}

TEST(TrafficCarHealth, PoliceCarsFirstKickOnlyLetsItsOfficerOut) {
    TrafficWorld w;
    GameObject& car = w.Car({.kind = TrafficCarKind::Police, .hostile = false}, -50);
    TrafficCarHealth& health = Health(car);
    const Vector3 push{0, 0.5f, 1};
    // The kick carries 25 damage, yet the car's full 90 must stay: the blow is spent on letting
    // the officer out.
    strike::HitTrafficCar(car, 25, &push, true);
    EXPECT_TRUE(health.PoliceOut);
    EXPECT_EQ(health.Health, 90) << "the first kick only opens the door";
    EXPECT_FALSE(Walker(car).EngineRunning);
    w.Step();
    EXPECT_EQ(Officers(w), 1);

    // With PoliceOut set, the same kick now costs health: 90 - 25 = 65.
    strike::HitTrafficCar(car, 25, &push, true);
    EXPECT_EQ(health.Health, 65);
    EXPECT_TRUE(health.Hit);
    w.Step();
    EXPECT_EQ(Officers(w), 1) << "one officer a car";
}

TEST(TrafficCarHealth, PoliceCarsOfficerGoesWhenTheWantedLevelEndsAndTheCarStaysOpened) {
    TrafficWorld w;
    GameObject& car = w.Car({.kind = TrafficCarKind::Police, .hostile = false}, -50);
    TrafficCarHealth& health = Health(car);
    const Vector3 push{0, 0.5f, 1};
    strike::HitTrafficCar(car, 25, &push, true);
    // The wanted level is raised only after the officer is out, so there is a chase whose end can
    // take him away again.
    w.hub->IncreaseWantedLevel(150);
    ASSERT_TRUE(w.hub->IsWanted);
    w.Step();
    ASSERT_EQ(Officers(w), 1);

    w.hub->CoolDownTime = 0.5f;  // the chase is over half a second from now
    // 60 steps are one second, twice the cool-down set above.
    ASSERT_TRUE(w.test.StepUntil([&] { return !w.hub->IsWanted; }, 60));
    w.Step();
    EXPECT_EQ(Officers(w), 0) << "withdrawn with the police units";

    // The car itself is as its officer left it: the door stays open, later blows hurt it.
    EXPECT_TRUE(health.PoliceOut);
    // PoliceOut is still set, so this kick is not treated as a first one: it costs 25 and brings
    // nobody out.
    strike::HitTrafficCar(car, 25, &push, true);
    EXPECT_EQ(health.Health, 65);
    w.Step();
    EXPECT_EQ(Officers(w), 0) << "no second officer";
}

TEST(TrafficCarHealth, PoliceCarsFirstShotHurtsAndLetsItsOfficerOut) {
    TrafficWorld w;
    GameObject& car = w.Car({.kind = TrafficCarKind::Police, .hostile = false}, -50);
    TrafficCarHealth& health = Health(car);
    // Unlike the first kick, damage dealt directly is taken in full, 90 - 30 = 60, and still opens
    // the door.
    health.DealDamage(30);
    EXPECT_EQ(health.Health, 60);
    EXPECT_TRUE(health.Hit);
    EXPECT_TRUE(health.PoliceOut);
    // The second shot comes before any step has run, so two shots in the same frame must still
    // bring out a single officer.
    health.DealDamage(30);
    w.Step();
    EXPECT_EQ(Officers(w), 1);
}

TEST(TrafficCarHealth, HitRecordsCountWholePointsAndAHundredDuringATutorial) {
    struct Case { bool tutorial; float damage; int taken; };
    // The damage is cut toward zero, not rounded down: 12.9 takes 12, 0.7 takes nothing, and -3.5
    // gives back 3 where rounding down would give 4. In a tutorial the amount is ignored, so even
    // 0 takes 100.
    for (auto [tutorial, damage, taken] :
         {Case{false, 12.9f, 12}, {false, 0.7f, 0}, {false, -3.5f, -3}, {true, 5, 100}, {true, 0, 100}}) {
        // A new world for each case keeps the tutorial flag and the damage from carrying over.
        TrafficWorld w;
        GameObject& car = w.Car({}, -50);
        TrafficCarHealth& health = Health(car);
        // 500 is well above the largest loss of 100, so no case ends in an explosion.
        health.Health = 500;
        w.hub->TutorialActive = tutorial;
        HitRecord hit;
        hit.damage = damage;
        health.OnHit(hit);
        EXPECT_EQ(500 - health.Health, taken) << damage << (tutorial ? " in a tutorial" : "");
    }
}

TEST(TrafficCarHealth, ADummyCarTakenOffCountsNoLossAndHasNoSensor) {
    TrafficWorld w;
    GameObject* dummy = nullptr;
    // Made by hand instead of through Car(), so it has no sensor, walker or link to the spawner;
    // taking it off must manage without them.
    w.test.Build([&] {
        dummy = &w.test.Create("Dummy");
        dummy->tag = "DummyCar";
        dummy->AddComponent<Rigidbody>();
        dummy->AddComponent<BoxCollider>();
        dummy->AddComponent<TrafficCarHealth>().DummyCar = true;
    });
    // Cleared after the build, so the log check below sees only what is written from here on.
    w.test.log.Clear();
    TrafficCarHealth& health = *dummy->GetComponent<TrafficCarHealth>();
    health.DeadWithoutExplosion();
    EXPECT_TRUE(health.IsDead);
    EXPECT_EQ(w.spawner->TrafficLoss, 0);
    EXPECT_FALSE(w.test.log.ContainsFragment("no spawner"));
}

TEST(TrafficCarHealth, ACarOffTheStreetWithoutABlastCountsItsLossOnceAndAddsNoPoints) {
    TrafficWorld w;
    GameObject& car = w.Car({}, -50);
    TrafficCarHealth& health = Health(car);
    const int before = w.hub->WantedLevelPoints;
    // Called twice with no step between, so the first call has to mark the car dead at once for
    // the loss to stay at 1.
    health.DeadWithoutExplosion();
    health.DeadWithoutExplosion();
    EXPECT_TRUE(health.IsDead);
    EXPECT_EQ(w.spawner->TrafficLoss, 1);
    EXPECT_EQ(w.hub->WantedLevelPoints, before);
    EXPECT_TRUE(Sensor(car).IsWrecked);
}

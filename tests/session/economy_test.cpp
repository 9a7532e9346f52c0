// The city's service points and pickups: what a visit pays, heals and
// refills, how long a point rests, the first-use prompts and their keys, and
// the one-of-a-kind pickups with their life times.
#include <gtest/gtest.h>

#include "combat/AmmoCounter.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/packages/thirdperson/Gun.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "scenes/CityBuilders.h"
#include "scenes/city/CityGenerator.h"
#include "session/PickUps.h"
#include "session/PrefKeys.h"
#include "session/ServicePoints.h"
#include "tests/session/SessionWorld.h"

namespace {
constexpr float kRest = 30;  // the city's rest time of every point

// A later visit with the robot, the city's service points around the start
// (an ATM 7 m ahead, a charger 7 m behind, a food stall 24 m ahead), its
// pickups, and an ammunition counter with four guns.
struct Economy : ::testing::Test {
    SessionWorld w;
    GameManager* hub = nullptr;
    AmmoCounter* counter = nullptr;
    GameObject* robot = nullptr;

    // The counter, its four guns and the crate are wired up before BuildCityEconomy runs, and the
    // closing step gives the new objects a frame before a test touches them.
    void SetUp() override {
        hub = &w.OpenLaterVisit();
        robot = hub->RobotPlayer.get();
        ASSERT_NE(robot, nullptr);
        counter = &GameObject::Create("AmmoCounter").AddComponent<AmmoCounter>();
        hub->AmmoCounterWindow = counter;
        for (int i = 0; i < 4; ++i) {
            GameObject& gun = GameObject::Create("Gun" + std::to_string(i + 1));
            gun.AddComponent<Gun>();
            counter->Weapons[i] = &gun;
        }
        GameObject& crate = GameObject::Create("AmmoPickUp");
        // Inactive until a test drops it through ActivateAmmoPickUp.
        crate.SetActive(false);
        auto& volume = crate.AddComponent<BoxCollider>();
        volume.isTrigger = true;
        volume.size = {2, 2, 2};
        counter->AmmoPickUpObject = &crate;
        CityLayout noStreets;
        BuildCityEconomy(*hub, noStreets);
        w.Step();
    }
    GameObject& Point(const char* name) { return *GameObject::Find(name); }
    // The robot walks up to a point's front (or into anything else) and away again, 30 m aside.
    void Visit(GameObject& target) {
        // A service point is entered a step along its forward axis, while a pickup is entered at
        // its own position. The robot is set 0.2 m above the target's height in both cases.
        const bool point = target.GetComponent<ServicePoint>() != nullptr;
        robot->transform.SetPosition(target.transform.Position() + (point ? target.transform.Forward() : Vec3::zero) +
                                     Vector3(0, 0.2f, 0));
        w.Step(3);
        // The target's position is read again here, so a pickup that drifted during the first
        // three frames is still left a full 30 m behind. The frames that follow let the robot's
        // departure register before the next visit.
        robot->transform.SetPosition(target.transform.Position() + Vector3(30, 0.2f, 0));
        w.Step(3);
    }
    // Gives an empty string while the hub has no prompt text, so a comparison fails instead of
    // reading through null.
    std::string Prompt() const { return hub->InteractableTutorialText ? hub->InteractableTutorialText->text : ""; }
    Gun& GunAt(int i) { return *counter->Weapons[i]->GetComponent<Gun>(); }
};

TEST_F(Economy, AnATMPaysOnceWithinItsRestAndTheCoinsAreSaved) {
    // Payments are checked against this starting balance, so the test does not depend on what the
    // visit opened with.
    const int before = hub->Coins;
    GameObject& atm = Point("ATM");
    auto& point = *atm.GetComponent<ATMTrigger>();
    Visit(atm);
    EXPECT_EQ(hub->Coins, before + 100);
    EXPECT_EQ(hub->CoinsText->text, std::to_string(before + 100));
    EXPECT_EQ(w.SavedInt(PrefKeys::Coins), before + 100) << "on the file, not only in the store";
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::ATMTutorial), 1);
    EXPECT_EQ(Prompt(), "Use The ATMs Around The City To Collect Coins.");
    EXPECT_TRUE(point.Once);
    EXPECT_FALSE(point.Particles->ActiveSelf()) << "the ready marker is hidden while it rests";
    EXPECT_TRUE(point.CoinShower->ActiveSelf());

    Visit(atm);
    EXPECT_EQ(hub->Coins, before + 100) << "a second visit within the rest pays nothing";
    EXPECT_EQ(w.analytics.Count("ATMAccessed"), 1);

    // The rest began with the first visit and the second visit has used some frames of it, so a
    // whole kRest from here is sure to outlast it.
    w.StepSeconds(kRest);
    EXPECT_FALSE(point.Once);
    EXPECT_TRUE(point.Particles->ActiveSelf());
    Visit(atm);
    EXPECT_EQ(hub->Coins, before + 200);
    EXPECT_EQ(w.analytics.Count("ATMAccessed"), 2) << "logged at every use";
}

TEST_F(Economy, OnlyThePlayerIsServed) {
    GameObject& atm = Point("ATM");
    GameObject& stranger = GameObject::Create("Stranger");
    // Moves the robot well away from the ATM, so that the stranger alone can set it off.
    robot->transform.SetPosition({0, 0.2f, 60});
    stranger.tag = "NPC";
    // Kinematic, so gravity and contacts do not push the stranger off the ATM during the three
    // frames.
    stranger.AddComponent<Rigidbody>().isKinematic = true;
    stranger.AddComponent<BoxCollider>();
    stranger.transform.SetPosition(atm.transform.Position());
    w.Step(3);
    EXPECT_FALSE(atm.GetComponent<ATMTrigger>()->Once);
}

TEST_F(Economy, AFoodStallHealsAndItsPromptComesOnceUnlessOverridden) {
    // Without the override, two uses give one prompt and leave the key at 1. With it, both uses
    // prompt and the key stays 0. The prompts are counted through the FoodStallAccessed event.
    struct Case { bool override_; int prompts; int keyAfter; };
    for (auto [override_, prompts, keyAfter] : {Case{false, 1, 1}, Case{true, 2, 0}}) {
        // The first case leaves this key at 1 in the same store, so it is cleared for the second
        // case to start as a first use.
        PlayerPrefs::SetInt(PrefKeys::HealthStandTutorial, 0);
        hub->DeveloperTutorialWindowOverride = override_;
        w.analytics.Clear();
        GameObject& stall = Point("FoodStall");
        auto& point = *stall.GetComponent<FoodStallTrigger>();
        w.StepSeconds(kRest);  // the last case's rest is over
        for (int use = 0; use < 2; ++use) {
            // Healing stops at full health, 100, so 1000 fills it whatever the last use left. The
            // 70 damage then leaves 30, and the visit must end at 30 plus the stall's
            // HealthPoints.
            hub->AddHealth(1000);
            hub->PlayerDamage(70);
            // The vendor's state entries add up over all uses, so each use is compared with the
            // count just before it.
            int sales = point.SalesWoman->StateEntries("GiveHealth");
            Visit(stall);
            EXPECT_EQ(hub->Health, 30 + point.HealthPoints) << "override " << override_ << " use " << use;
            EXPECT_EQ(point.SalesWoman->StateEntries("GiveHealth"), sales + 1) << "the vendor hands the food over";
            w.StepSeconds(kRest);
        }
        EXPECT_EQ(w.analytics.Count("FoodStallAccessed"), prompts) << "override " << override_;
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::HealthStandTutorial), keyAfter) << "override " << override_;
    }
}

TEST_F(Economy, TheChargerRefillsEnergyAndEveryGunAtEveryUse) {
    GameObject& charger = Point("EnergyCharger");
    for (int use = 0; use < 2; ++use) {
        // From 1000, this leaves 100 in each round, because the visit before it filled the energy
        // up again.
        hub->ConsumeEnergy(900);
        // The guns get different low reserves, 0 to 3, so a refill that skipped one or mixed up
        // their indices would show.
        for (int i = 0; i < 4; ++i) GunAt(i).reserve = i;
        Visit(charger);
        EXPECT_EQ(hub->Energy, 1000) << "use " << use;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(GunAt(i).reserve, AmmoCounter::FullReserve[i]) << "use " << use << " gun " << i;
        // Unlike the food stall's event, this one is logged at each use, although the tutorial key
        // is set to 1.
        EXPECT_EQ(w.analytics.Count("EnergyChargerAccessed"), use + 1);
        w.StepSeconds(kRest);
    }
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::EnergyChargerTutorial), 1);
}

TEST_F(Economy, AHealthPickUpHealsOnceAndFreesItsKind) {
    GameObject& drop = GameObject::Create("Victim");
    drop.transform.SetPosition({40, 0, 40});
    hub->ActivateHealthPickUp(drop.transform);
    GameObject& pickup = *hub->HealthPickUpObject;
    ASSERT_TRUE(pickup.ActiveSelf());
    EXPECT_TRUE(hub->HealthPickUpActive);
    const Vector3 dropped = pickup.transform.Position();

    GameObject& second = GameObject::Create("SecondVictim");
    second.transform.SetPosition({-40, 0, -40});
    hub->ActivateHealthPickUp(second.transform);
    // Compared exactly, which works because no frame has run since the first drop and the pickup
    // has not started to drift. Had the second drop been accepted, it would be near (-40, -40).
    EXPECT_EQ(pickup.transform.Position(), dropped) << "a second drop while one is out is lost";

    w.StepSeconds(1);
    // One second at 2 m a second gives 2 m; the tolerance of 0.1 m covers 0.05 s of frame
    // rounding.
    EXPECT_NEAR(Vec3::Distance(pickup.transform.Position(), dropped), 2.0f, 0.1f) << "it drifts at 2 m a second";

    // At full health the pickup is still taken and its effect shown.
    Visit(pickup);
    EXPECT_FALSE(pickup.ActiveSelf());
    EXPECT_FALSE(hub->HealthPickUpActive);
    EXPECT_TRUE(hub->HealthReviveParticles->ActiveSelf());
}

TEST_F(Economy, AReusedPickUpIsNotEndedByAnEarlierDropsExpiry) {
    GameObject& victim = GameObject::Create("Victim");
    victim.transform.SetPosition({40, 0, 40});
    GameObject& pickup = *hub->HealthPickUpObject;
    // The waits below are derived from the pickup's own life time, so they follow a change of that
    // value as long as it stays well above 5 s.
    const float life = pickup.GetComponent<HealthPickUp>()->AutoDestructTime;
    hub->ActivateHealthPickUp(victim.transform);
    w.StepSeconds(2);
    Visit(pickup);  // taken: the first drop's expiry would still be due at `life`
    ASSERT_FALSE(pickup.ActiveSelf());
    w.StepSeconds(3);
    hub->ActivateHealthPickUp(victim.transform);  // reused at 5 s
    // This ends about a second after the first drop would have expired, counted from the start of
    // the test, but only life - 4 seconds into the second drop. The pickup is still out only if
    // the old expiry no longer counts.
    w.StepSeconds(life - 5 + 1);
    EXPECT_TRUE(pickup.ActiveSelf()) << "the earlier drop's expiry was cancelled";
    // Five more seconds bring the second drop to about life + 1 seconds of its own, just past its
    // end.
    w.StepSeconds(5);
    EXPECT_FALSE(pickup.ActiveSelf()) << "its own expiry ends it";
    EXPECT_FALSE(hub->HealthPickUpActive);
}

TEST_F(Economy, AnAmmoPickUpGivesTheSelectedGunAClip) {
    counter->SelectedWeapon = 1;
    // Starting from an empty reserve, the count after the visit is exactly what the crate gave:
    // one clip of the gun at index 1.
    GunAt(1).reserve = 0;
    GameObject& victim = GameObject::Create("Victim");
    victim.transform.SetPosition({40, 0, 40});
    counter->ActivateAmmoPickUp(victim.transform);
    ASSERT_TRUE(counter->AmmoPickUpActive);
    Visit(*counter->AmmoPickUpObject);
    EXPECT_EQ(GunAt(1).reserve, AmmoCounter::ClipSize[1]);
    EXPECT_FALSE(counter->AmmoPickUpActive);
    EXPECT_TRUE(w.log().Contains("-NO AMMO REGENERATION PARTICLES EXIST-")) << "the crate has no effect here";
}

TEST_F(Economy, EachAnimalIsDroppedAtMostOncePerVisit) {
    GameObject& first = GameObject::Create("First");
    first.transform.SetPosition({10, 0, 10});
    GameObject& second = GameObject::Create("Second");
    second.transform.SetPosition({-10, 0, -10});
    hub->ActivateGoatPickUp(first.transform);
    GameObject& goat = *hub->GoatObject;
    // Hiding the goat by hand leaves GoatActive set, and that flag is what refuses the second
    // drop. The health pickup differs: its flag clears when it is taken or expires, so it can be
    // dropped again.
    goat.SetActive(false);  // gone from view, but its flag lasts the visit
    hub->ActivateGoatPickUp(second.transform);
    EXPECT_FALSE(goat.ActiveSelf());
    EXPECT_EQ(goat.transform.Position(), Vector3(10, 0, 10));
    EXPECT_TRUE(hub->GoatActive);
}
}  // namespace

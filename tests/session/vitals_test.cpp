/*
 * Checks the player's health and energy pools, the bars that show them, and what follows from
 * damage, healing, spending and death. The tests call the hub's methods directly, read pools and
 * bars at once, and step frames where a timer or a delayed call is involved. Most of them share a
 * fixture that opens a later visit, so no fly-through holds the timers. Unless a test says
 * otherwise, health runs to 100 and energy to 1000.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/TintAnimator.h"
#include "platform/input/TouchButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/services/PlayerPrefs.h"
#include "session/PrefKeys.h"
#include "session/QuorvaneDataManager.h"
#include "tests/session/SessionWorld.h"

namespace {
// Each test gets a fresh world and hub. The assertion in SetUp keeps a test body from running on a
// hub that has not reached play.
struct Vitals : ::testing::Test {
    SessionWorld w;
    GameManager* hub = nullptr;
    void SetUp() override {
        hub = &w.OpenLaterVisit();
        ASSERT_TRUE(hub->MasterUserInterface->ActiveSelf());
    }
    float HealthBar() const { return hub->HealthFiller->fillAmount(); }
    float EnergyBar() const { return hub->EnergyFiller->fillAmount(); }
};

TEST_F(Vitals, DamageAndHealingMoveHealthAndBar) {
    hub->PlayerDamage(30);
    EXPECT_EQ(hub->Health, 70);
    EXPECT_NEAR(HealthBar(), 0.7f, 1e-5f);
    EXPECT_TRUE(hub->HurtScreen->ActiveSelf());
    // 70 + 50 would be 120; both the pool and the bar have to stop at the maximum.
    hub->AddHealth(50);
    EXPECT_EQ(hub->Health, 100) << "capped at the remote PlayerHealth";
    EXPECT_FLOAT_EQ(HealthBar(), 1.0f) << "the bar stops at full";
    EXPECT_TRUE(hub->HealthUpTextFlash->ActiveSelf());
    EXPECT_FALSE(hub->Dead);
}

TEST(VitalsDeath, ComesExactlyAtZeroHealth) {
    struct Case {
        int damage;
        bool dies;
    };
    // A hit of 99 leaves 1 point and a bar of 0.01. A hit of 150 leaves -50, yet the bar stays at
    // 0, so pool and bar are checked apart. Healing does not undo a death, so each case needs its
    // own hub.
    for (auto [damage, dies] : {Case{99, false}, Case{100, true}, Case{150, true}}) {
        SessionWorld fresh;
        GameManager& h = fresh.BuildHub();
        fresh.Step();
        h.PlayerDamage(damage);
        EXPECT_EQ(h.Dead, dies) << "a hit of " << damage << " at 100";
        EXPECT_EQ(h.Health, 100 - damage) << "health may drop below 0";
        EXPECT_NEAR(h.HealthFiller->fillAmount(), damage >= 100 ? 0.0f : (100 - damage) / 100.0f, 1e-5f);
    }
}

TEST_F(Vitals, InvincibleIgnoresDamageCompletely) {
    hub->PlayerInvincible = true;
    hub->PlayerDamage(60);
    EXPECT_EQ(hub->Health, 100);
    EXPECT_FLOAT_EQ(HealthBar(), 1.0f);
    EXPECT_FALSE(hub->HurtScreen->ActiveSelf()) << "no flash either";
}

TEST_F(Vitals, HurtFlashLasts90FramesAfterTheLastHit) {
    hub->PlayerDamage(5);
    // After 50 frames the first flash has 40 left. The second hit must set the timer back to 90;
    // without that the screen would hide 40 frames later, well before the 89 checked here.
    w.Step(50);
    hub->PlayerDamage(5);
    w.Step(89);
    EXPECT_TRUE(hub->HurtScreen->ActiveSelf()) << "89 frames after the second hit";
    w.Step(1);
    EXPECT_FALSE(hub->HurtScreen->ActiveSelf()) << "90 frames after it";
    EXPECT_EQ(hub->HurtScreenTimer, 0) << "not reset when it hides";
}

TEST_F(Vitals, HurtFlashStandsStillDuringTheFlyThrough) {
    hub->InteractableTutorialPlaying = true;
    hub->PlayerDamage(5);
    // More than twice the 90 frames a flash lasts, so a running timer would have hidden the
    // screen.
    w.Step(200);
    EXPECT_TRUE(hub->HurtScreen->ActiveSelf());
    EXPECT_EQ(hub->HurtScreenTimer, 90);
    float before = hub->AnalyticsTime;
    EXPECT_LT(before, 60) << "the play-time counter still runs";
}

TEST_F(Vitals, SpendingMoreEnergyThanLeftEmptiesThePoolAndLocksTheSpecials) {
    // Taken before the pool runs dry, because locking paints both buttons red and the refill has
    // to bring these colours back.
    const Color smashColor = hub->GroundSmashButton->GetComponent<Image>()->color;
    const Color boltColor = hub->EnergyLightningButton->GetComponent<Image>()->color;
    ASSERT_NE(smashColor, Color::white()) << "the HUD gives the specials a colour of their own";
    hub->ConsumeEnergy(800);
    EXPECT_EQ(hub->Energy, 200);
    EXPECT_TRUE(hub->GroundSmashButton->interactable);
    // Only 200 are left, so a cost of 300 is not refused: it takes the rest and stops at 0, and
    // reaching 0 is what locks the specials.
    hub->ConsumeEnergy(300);
    EXPECT_EQ(hub->Energy, 0);
    EXPECT_FLOAT_EQ(EnergyBar(), 0.0f);
    for (Button* special : {hub->GroundSmashButton.get(), hub->EnergyLightningButton.get()}) {
        EXPECT_FALSE(special->interactable) << special->gameObject->name;
        EXPECT_EQ(special->GetComponent<Image>()->color, Color::red()) << special->gameObject->name;
    }
    // The jump button is locked in other ways than the two specials: its touch component is
    // switched off, its sprite stops catching touches, and the red goes through the TintAnimator.
    EXPECT_FALSE(hub->JumpButton->GetComponent<TouchButton>()->Enabled());
    EXPECT_FALSE(hub->JumpButtonSprite->GetComponent<Image>()->raycastTarget);
    EXPECT_EQ(hub->JumpButtonSprite->GetComponent<TintAnimator>()->color(), Color::red());
    EXPECT_TRUE(hub->InteractableTutorialWindow->ActiveSelf());
    EXPECT_EQ(hub->InteractableTutorialText->text, "Go To An Energy Charger To Restore Energy For Special Moves.");

    hub->ConsumeEnergy(50);
    EXPECT_EQ(hub->Energy, 0) << "an empty pool takes nothing";

    hub->AddEnergy(1000);
    EXPECT_EQ(hub->Energy, 1000);
    EXPECT_FLOAT_EQ(EnergyBar(), 1.0f);
    EXPECT_TRUE(hub->GroundSmashButton->interactable);
    EXPECT_EQ(hub->GroundSmashButton->GetComponent<Image>()->color, smashColor) << "back to its own colour";
    EXPECT_EQ(hub->EnergyLightningButton->GetComponent<Image>()->color, boltColor);
    EXPECT_TRUE(hub->JumpButton->GetComponent<TouchButton>()->Enabled());
    EXPECT_TRUE(hub->EnergyShield->ActiveSelf());
    EXPECT_TRUE(hub->EnergyUpTextFlash->ActiveSelf());
    hub->AddEnergy(500);
    EXPECT_EQ(hub->Energy, 1000) << "capped at 1000";
}

TEST_F(Vitals, DyingTwiceLogsOnceAndShowsOneFailedScreen) {
    hub->PlayerDamage(100);
    // Health is already 0, so this is a second death, and the hit after it a third chance to log
    // or schedule again.
    hub->Die();
    hub->PlayerDamage(10);
    EXPECT_EQ(w.analytics.Count("PlayerDead"), 1);
    EXPECT_TRUE(hub->DeathScreen->ActiveSelf());
    EXPECT_FALSE(hub->RobotControls->ActiveSelf());
    EXPECT_TRUE(hub->UserInterface->ActiveSelf());
    EXPECT_FALSE(hub->CallScreen->ActiveSelf());
    EXPECT_EQ(AudioListener::volume(), 0);
    w.Step();
    // Room for 4800 stereo frames, a tenth of a second at 48000 Hz.
    std::vector<float> mix(2 * 4800);
    AudioSystem::Current().Mix(mix.data(), 4800, 2, 48000);
    float loudest = 0;
    for (float sample : mix) loudest = std::max(loudest, std::fabs(sample));
    EXPECT_GT(loudest, 0.01f) << "the death music is heard with the master volume at 0";
    Animator* robot = hub->RobotPlayer->GetComponent<Animator>();
    // The step above may already have used up the trigger, so the state it leads to is accepted as
    // well.
    EXPECT_TRUE(robot->IsTriggerSet("Dead") || robot->IsInState("Dead"));
    EXPECT_TRUE(hub->HurtScreen->ActiveSelf()) << "damage after death still flashes";
    EXPECT_EQ(hub->IsInvoking("ActivateFailedScreen"), true);

    // The failed screen is due 5 s after death: 4.9 s stay short of that and another 0.2 s pass
    // it.
    w.StepSeconds(4.9f);
    EXPECT_FALSE(hub->FailedScreen->ActiveSelf());
    w.StepSeconds(0.2f);
    EXPECT_TRUE(hub->FailedScreen->ActiveSelf());
    EXPECT_EQ(Time::timeScale(), 0);
    // Showing the screen stops the clock, so a second scheduled call would still be pending here.
    EXPECT_FALSE(hub->IsInvoking()) << "one failed screen only";

    hub->AddHealth(40);
    EXPECT_TRUE(hub->Dead) << "healing does not revive";
}

TEST_F(Vitals, NoticesShowOnceAndHideThemselves) {
    hub->FlashRespectText();
    ASSERT_TRUE(hub->RespectFlashText->ActiveSelf());
    w.StepSeconds(1);
    hub->FlashRespectText();  // already showing: not restarted
    // By now 2.1 s have passed since the first call but 1.1 s since the second, so a restarted
    // notice would still be showing.
    w.StepSeconds(1.1f);
    EXPECT_FALSE(hub->RespectFlashText->ActiveSelf());
}
// A second session's bars follow that session's pools: they start full and
// move with its damage and healing (a bar cut loose from health stays full).
TEST(VitalsSecondSession, BarsFollowTheNewSessionsHealthAndEnergy) {
    SessionWorld w;
    // Marks the first run as done, so both sessions go without the fly-through.
    PlayerPrefs::SetInt(PrefKeys::GamePlayFirstRun, 1);
    SceneManager::Register(5, "City", [&] { w.BuildHub(); });
    SceneManager::LoadScene(5);
    w.StepSeconds(1);
    // Restart destroys this hub during a later frame. The Ref then turns false, which lets the
    // wait below tell the old hub from its successor.
    Ref<GameManager> first = GameManager::Instance.get();
    ASSERT_TRUE(first);
    // Leaves 40 health and 600 energy, so bars or pools carried over would not start full.
    first->PlayerDamage(60);
    first->ConsumeEnergy(400);
    first->Restart();
    ASSERT_TRUE(w.StepUntil([&] { return !first && GameManager::Instance; }, 60)) << "a new scene, a new hub";
    w.Step();
    GameManager& second = *GameManager::Instance;
    EXPECT_FLOAT_EQ(second.HealthFiller->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(second.EnergyFiller->fillAmount(), 1.0f);
    // 100 - 30 gives 0.7 and 1000 - 250 gives 0.75; healing 10 then lifts the health bar to 0.8.
    second.PlayerDamage(30);
    second.ConsumeEnergy(250);
    EXPECT_EQ(second.Health, 70);
    EXPECT_NEAR(second.HealthFiller->fillAmount(), 0.7f, 1e-5f);
    EXPECT_NEAR(second.EnergyFiller->fillAmount(), 0.75f, 1e-5f);
    second.AddHealth(10);
    EXPECT_NEAR(second.HealthFiller->fillAmount(), 0.8f, 1e-5f);
}
}  // namespace

namespace {
// Huge amounts stop at the limits instead of wrapping round (the sanitizer
// build reports a wrap as signed overflow).
TEST_F(Vitals, HugeAmountsSaturateInsteadOfWrapping) {
    hub->AddHealth(INT_MAX);
    EXPECT_EQ(hub->Health, 100) << "capped at the session's maximum";
    hub->AddEnergy(INT_MAX);
    EXPECT_EQ(hub->Energy, 1000);
    // 100 - INT_MAX is -2147483547 and still fits an int. The second hit would go below INT_MIN,
    // so that one must be held there.
    hub->PlayerDamage(INT_MAX);
    EXPECT_EQ(hub->Health, 100 - INT_MAX);
    EXPECT_TRUE(hub->Dead);
    hub->PlayerDamage(INT_MAX);
    EXPECT_EQ(hub->Health, INT_MIN) << "held at the bottom, not wrapped to a full bar";
    // A negative amount would lower health further, so healing needs the lower limit as well as
    // the cap.
    hub->AddHealth(INT_MIN);
    EXPECT_EQ(hub->Health, INT_MIN);
    // Taking away INT_MIN means adding 2147483648 to 1000, more than an int holds. Spending has no
    // cap at 1000, so the pool ends at INT_MAX.
    hub->ConsumeEnergy(INT_MIN);
    EXPECT_EQ(hub->Energy, INT_MAX) << "a negative cost is taken as written, and saturates";
}

// The session's maximum is what it started with: a fetch that lands later
// changes the next session, not this bar.
TEST_F(Vitals, HealingCapsAtTheMaximumTheSessionStartedWith) {
    // Changed after the hub was built with 100. Damage leaves 60, and healing by 500 must stop at
    // 100, not at 270; otherwise the bar, whose unit is 1/100, would no longer match the pool.
    QuorvaneDataManager::Instance->_ServerGameData.PlayerHealth = 270;
    hub->PlayerDamage(40);
    hub->AddHealth(500);
    EXPECT_EQ(hub->Health, 100);
    EXPECT_FLOAT_EQ(HealthBar(), 1.0f);
}
}  // namespace

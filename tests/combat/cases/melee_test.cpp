/*
 * Runs the robot's melee strikes in a gameplay world, both by holding the button and by calling
 * the controller directly. A held button counts down _HoldTime to each strike; a strike sets an
 * animator trigger, logs its number and moves MeeleModifier one place round a cycle of four. The
 * animation's events then open and close the collider that belongs to the strike. Timing tests
 * read the strikes from the shared log, so it has to be cleared or compared with an earlier count.
 * Other tests switch the robot off and on to see which state a form change resets.
 */
#include <gtest/gtest.h>

#include "combat/CharacterCombatController.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "tests/combat/world/GameplayWorld.h"

namespace {
// The strike log lines seen so far: "1" to "4", one per strike of the cycle.
int Strikes(const LogCapture& log) {
    // The total covers everything since the log was last cleared, so callers clear it first or
    // compare two counts.
    int n = 0;
    for (const char* line : {"1", "2", "3", "4"}) n += log.Count(line);
    return n;
}

// The pointers refer to objects inside w and are valid as long as this struct lives. Each test
// builds its own, so the cycle begins at its first strike.
struct MeleeRobot {
    GameplayWorld w;
    GameObject* robot;
    CharacterCombatController* combat;
    Animator* animator;

    MeleeRobot() {
        robot = &w.BuildRobot();
        combat = robot->GetComponent<CharacterCombatController>();
        animator = robot->GetComponent<Animator>();
        w.StepSeconds(0.5f);  // settles on the ground
        // Whatever was logged while the robot settled is dropped, so the counts begin at zero.
        w.log().Clear();
    }
};

TEST(Melee, HoldThrowsOneStrikePerInterval) {
    struct Case {
        float held;
        int strikes;
    };
    // The times sit on either side of the strikes, which fall at about 0.81, 1.91 and 3.01 s: 0.8
    // s gives none and 0.9 s one, 1.9 s still one, 3.0 s two and 3.1 s three.
    for (auto [held, strikes] : {Case{0.5f, 0}, {0.8f, 0}, {0.9f, 1}, {1.9f, 1}, {3.0f, 2}, {3.1f, 3}}) {
        MeleeRobot r;
        r.w.Press("MeeleButton");
        r.w.StepSeconds(held);
        EXPECT_EQ(Strikes(r.w.log()), strikes) << "held " << held << " s";
    }
}

TEST(Melee, StrikesComeAtTheHoldTimeThenEveryInterval) {
    MeleeRobot r;
    r.w.Press("MeeleButton");
    std::vector<float> at;
    const float pressed = Time::time();
    // 200 frames at 60 a second last about 3.3 s, enough for the third strike and too short for a
    // fourth at about 4.1 s.
    for (int frame = 0; frame < 200; ++frame) {
        // The log is not cleared in this loop, so a strike shows as a rise in the count across a
        // single step.
        int before = Strikes(r.w.log());
        r.w.Step();
        if (Strikes(r.w.log()) > before) at.push_back(Time::time() - pressed);
    }
    // Stops the test on a wrong count, because the lines below index into the list.
    ASSERT_EQ(at.size(), 3u) << "about 0.81 s, 1.91 s and 3.01 s";
    // Each wait is counted in whole frames from the frame of the last strike.
    const float frame = 1.0f / 60, slack = 1e-4f;
    EXPECT_GE(at[0], 0.81f - slack);
    // A strike can come up to one frame late, as the countdown is tested once per frame, but not
    // early.
    EXPECT_LE(at[0], 0.81f + frame);
    for (size_t i = 1; i < at.size(); ++i) {
        EXPECT_GE(at[i] - at[i - 1], 1.1f - slack) << "strike " << i + 1;
        EXPECT_LE(at[i] - at[i - 1], 1.1f + frame + slack) << "strike " << i + 1;
    }
}

TEST(Melee, ReleasingRestartsTheWait) {
    MeleeRobot r;
    // Together the presses last 2.1 s, well past the 0.81 s of a single wait, so a countdown that
    // kept running between them would throw a strike.
    for (int press = 0; press < 3; ++press) {
        r.w.Press("MeeleButton");
        r.w.StepSeconds(0.7f);
        r.w.Release("MeeleButton");
        r.w.Step(2);
    }
    EXPECT_EQ(Strikes(r.w.log()), 0) << "three short presses add up to nothing";
    // The countdown is back at its full value, not merely above zero.
    EXPECT_FLOAT_EQ(r.combat->_HoldTime, r.combat->HoldTime);
}

TEST(Melee, FourStrikesCycleAndTheFifthIsAPunch) {
    MeleeRobot r;
    struct Expect {
        const char* trigger;
        int modifierAfter;
        const char* logLine;
    };
    // Each row gives the trigger, the position after the strike and the logged line. The fourth
    // strike wraps the position to 0, so the fifth row repeats the first.
    const Expect cycle[] = {{"Punch", 1, "1"},
                            {"StrikeKick", 2, "2"},
                            {"PunchB", 3, "3"},
                            {"BigKick", 0, "4"},
                            {"Punch", 1, "1"}};
    int strike = 0;
    for (const Expect& e : cycle) {
        ++strike;
        // Clearing before each strike lets the log be compared with exactly one line.
        r.w.log().Clear();
        r.combat->MeeleAttack();
        // The trigger is read straight after the call, before a step gives the animator a chance
        // to act on it.
        EXPECT_TRUE(r.animator->IsTriggerSet(e.trigger)) << "strike " << strike;
        EXPECT_EQ(r.combat->MeeleModifier, e.modifierAfter) << "strike " << strike;
        EXPECT_EQ(r.w.log().Lines(), std::vector<std::string>{e.logLine}) << "strike " << strike;
        r.w.StepSeconds(1.2f);  // the strike plays out
    }
}

TEST(Melee, OffTheCycleThrowsAPunchAndStaysPut) {
    MeleeRobot r;
    // 7 lies outside the positions 0 to 3. The controller falls back to a punch without moving the
    // position, so further attacks would stay off the cycle as well.
    r.combat->MeeleModifier = 7;
    r.combat->MeeleAttack();
    EXPECT_TRUE(r.animator->IsTriggerSet("Punch"));
    EXPECT_EQ(r.combat->MeeleModifier, 7);
    EXPECT_EQ(Strikes(r.w.log()), 0) << "no log line off the cycle";
}

TEST(Melee, EachStrikeAnimationOpensAndClosesItsOwnCollider) {
    MeleeRobot r;
    struct Window {
        const char* trigger;
        Ref<SphereCollider> collider;
    };
    // The order must be that of the strike cycle: the loop below calls MeeleAttack once per entry
    // and expects that entry's collider to open.
    const Window windows[] = {{"Punch", r.combat->PunchCollider},
                              {"StrikeKick", r.combat->HighKickCollider},
                              {"PunchB", r.combat->PunchBCollider},
                              {"BigKick", r.combat->BigKickCollider}};
    for (const Window& window : windows) {
        ASSERT_TRUE(window.collider) << window.trigger;
        // The tag decides which hit component acts. Triggers containing "Kick" need
        // "KickCollider", and the two punches need "SmashCollider".
        EXPECT_EQ(
            window.collider->gameObject->tag,
            std::string(window.trigger).find("Kick") != std::string::npos ? "KickCollider" : "SmashCollider")
            << window.trigger;
    }
    for (const Window& window : windows) {
        r.combat->MeeleAttack();
        int framesOpen = 0;
        bool othersStayedShut = true;
        // 70 frames are about 1.17 s, long enough for the window to open and close and for the
        // animator to return to Idle before the next strike.
        for (int frame = 0; frame < 70; ++frame) {
            r.w.Step();
            if (window.collider->gameObject->ActiveSelf()) ++framesOpen;
            // The triggers are compared as pointers, which works because both entries come from
            // the same array.
            for (const Window& other : windows)
                if (other.trigger != window.trigger && other.collider->gameObject->ActiveSelf())
                    othersStayedShut = false;
        }
        EXPECT_GT(framesOpen, 5) << window.trigger << " opens its window";
        EXPECT_FALSE(window.collider->gameObject->ActiveSelf()) << window.trigger << " closes it again";
        EXPECT_TRUE(othersStayedShut) << window.trigger;
        EXPECT_EQ(r.animator->StateEntries(window.trigger), 1) << window.trigger;
        EXPECT_EQ(r.animator->CurrentStateName(), "Idle") << window.trigger;
    }
}

TEST(Melee, EnablingHidesEffectsAndStrikeWindowsButNotTheKicks) {
    MeleeRobot r;
    GameObject& roar = r.w.test.Create("EffectRoar");
    GameObject& shark = r.w.test.Create("EffectShark");
    r.combat->EffectRoar = &roar;
    r.combat->EffectShark = &shark;
    // Two windows and the special attack flag are set first, so that the checks after the form
    // change can tell a reset from a state that was never on.
    r.combat->ActivatePunchCollider();
    r.combat->ActivateBigKickCollider();
    r.combat->SpecialAttackState(1);

    r.robot->SetActive(false);  // another form is shown
    r.robot->SetActive(true);   // and the robot again

    EXPECT_FALSE(roar.ActiveSelf());
    EXPECT_FALSE(shark.ActiveSelf());
    EXPECT_FALSE(r.combat->isSpecialAttackPlaying);
    EXPECT_FALSE(r.combat->PunchCollider->gameObject->ActiveSelf());
    EXPECT_TRUE(r.combat->BigKickCollider->gameObject->ActiveSelf())
        << "only its own Deactivate closes the big kick";
    r.combat->DeactivateBigKickCollider();
    EXPECT_FALSE(r.combat->BigKickCollider->gameObject->ActiveSelf());
}

// Two strikes leave the position at 2. Switching the robot off and on must not reset it, so the
// next strike logs "3" and not "1".
TEST(Melee, CyclePositionSurvivesAFormChange) {
    MeleeRobot r;
    r.combat->MeeleAttack();
    r.combat->MeeleAttack();
    r.robot->SetActive(false);
    r.w.Step();
    r.robot->SetActive(true);
    r.w.Step();
    EXPECT_EQ(r.combat->MeeleModifier, 2);
    r.w.log().Clear();
    r.combat->MeeleAttack();
    EXPECT_EQ(r.w.log().Lines(), std::vector<std::string>{"3"}) << "the cycle goes on with the second punch";
}

TEST(Melee, SpecialAttackStateSetsAndClearsOnlyForZeroAndOne) {
    struct Case {
        bool before;
        int state;
        bool after;
    };
    MeleeRobot r;
    // Besides 1 setting and 0 clearing the flag, 2 and -1 are tried; they must leave it as it was,
    // so 2 is tested from both true and false.
    for (auto [before, state, after] :
         {Case{false, 1, true}, {true, 0, false}, {true, 2, true}, {false, 2, false}, {true, -1, true}}) {
        r.combat->isSpecialAttackPlaying = before;
        r.combat->SpecialAttackState(state);
        EXPECT_EQ(r.combat->isSpecialAttackPlaying, after) << "from " << before << " with state " << state;
    }
}

TEST(Melee, AnimationEventsReachTheStrikeWindowsByName) {
    MeleeRobot r;
    // The event's name is matched to the controller's method as text, so renaming a method breaks
    // this without a compile error.
    r.animator->FireEvent("ActivateHighKickCollider");
    EXPECT_TRUE(r.combat->HighKickCollider->gameObject->ActiveSelf());
    r.animator->FireEvent("DeactivateHighKickCollider");
    EXPECT_FALSE(r.combat->HighKickCollider->gameObject->ActiveSelf());
    // This event also passes a number, which arrives as the method's state argument.
    r.animator->FireEvent("SpecialAttackState", 1);
    EXPECT_TRUE(r.combat->isSpecialAttackPlaying);
}
}  // namespace

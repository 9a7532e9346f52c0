// The robot's special moves: the effect attacks under the special camera and
// their end, the run smash's one sequence, the energy the smash and the ball
// cost when they end, the jump smash's own close, the kick button, and moves
// and strikes that reach a parked dummy car.
#include <gtest/gtest.h>

#include "combat/CharacterCombatController.h"
#include "combat/KickDetector.h"
#include "platform/animation/Animator.h"
#include "platform/packages/thirdperson/CharacterMotor.h"
#include "platform/packages/thirdperson/ThirdPersonInput.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "population/TrafficCarHealth.h"
#include "tests/combat/world/GameplayWorld.h"

namespace {
// The pointers refer to objects owned by w, so they are good only while this struct lives. Tests
// that loop over cases build a new one in each pass, so a hidden effect or a spent trigger cannot
// carry over into the next case.
struct SpecialRobot {
    GameplayWorld w;
    GameObject* robot;
    CharacterCombatController* combat;
    Animator* animator;

    // Zero means no car, because BuildSpecialRobot makes one only for a distance above zero.
    explicit SpecialRobot(float carAhead = 0) {
        robot = &w.BuildSpecialRobot(carAhead);
        combat = robot->GetComponent<CharacterCombatController>();
        animator = robot->GetComponent<Animator>();
        w.StepSeconds(0.5f);  // settles on the ground
    }
    GameObject& KickButton() { return *combat->KickColliderDetector->KickButton; }
    // Null when the robot was built without a car, so tests assert on the result before using it.
    TrafficCarHealth* Car() {
        GameObject* car = w.world().Find("DummyCar");
        return car ? car->GetComponent<TrafficCarHealth>() : nullptr;
    }
};

// One row drives the same test body through a member pointer. The object name and the animator
// name are kept apart because they can differ: the object EffectMagic goes with the trigger
// MagicEffect. The trigger's name is also the name of the state it leads to.
struct EffectAttack {
    void (CharacterCombatController::*play)();
    const char* effect;
    const char* trigger;
};
const EffectAttack kEffectAttacks[] = {
    {&CharacterCombatController::PlayEffectRoar, "EffectRoar", "EffectRoar"},
    {&CharacterCombatController::PlayMagicAttack, "EffectMagic", "MagicEffect"},
    {&CharacterCombatController::PlayTornadoEffect, "EffectTornado", "TornadoEffect"},
    {&CharacterCombatController::PlaySharkEffect, "EffectShark", "SharkEffect"},
};

TEST(SpecialAttacks, AnEffectAttackShowsItsCameraAndBothGoWhenTheEffectEnds) {
    for (const EffectAttack& attack : kEffectAttacks) {
        SpecialRobot r;
        GameObject* camera = r.combat->SpecialAttackCamera.get();
        // The lookup by name must find nothing while the effect is hidden, so after the play call
        // the effect is taken from CurrentSpecialEffect instead.
        GameObject* effect = r.w.world().Find(attack.effect);
        ASSERT_TRUE(camera && !effect) << "both hidden at first: " << attack.effect;
        (r.combat->*attack.play)();
        effect = r.combat->CurrentSpecialEffect.get();
        ASSERT_TRUE(effect) << attack.effect;
        EXPECT_EQ(effect->name, attack.effect);
        EXPECT_TRUE(effect->ActiveSelf());
        EXPECT_TRUE(camera->ActiveSelf()) << attack.effect;
        // The effect must be placed at the SpecialEffectPosition marker, to within a millimetre.
        EXPECT_TRUE(Vec3::Distance(effect->transform.Position(),
                                   r.combat->SpecialEffectPosition->transform.Position()) < 1e-3f);
        // The play call only sets a trigger. The animator needs a frame to enter the state, and it
        // is the animation that then raises isSpecialAttackPlaying.
        r.w.Step();
        EXPECT_TRUE(r.animator->IsInState(attack.trigger)) << attack.effect;
        EXPECT_TRUE(r.combat->isSpecialAttackPlaying) << "the animation marks its start";

        // The effect lasts 3 s, so this ends a little after it. The effect pointer stays usable
        // because the object is switched off rather than destroyed, and the second play below must
        // switch on that same object.
        r.w.StepSeconds(3.2f);
        EXPECT_FALSE(effect->ActiveSelf()) << attack.effect << " switches itself off";
        EXPECT_FALSE(camera->ActiveSelf()) << "the special camera goes with it: " << attack.effect;
        EXPECT_FALSE(r.combat->isSpecialAttackPlaying);

        (r.combat->*attack.play)();
        EXPECT_TRUE(effect->ActiveSelf()) << attack.effect << " plays a second time";
        EXPECT_TRUE(camera->ActiveSelf());
    }
}

TEST(SpecialAttacks, AnEffectAttackStartsOnlyOnTheGroundAndWhenNothingElsePlays) {
    // Each case sets one blocking condition and leaves the other two clear, so a refusal can be
    // put down to that condition alone.
    enum class Block { Airborne, EffectStillOn, SpecialPlaying };
    for (Block block : {Block::Airborne, Block::EffectStillOn, Block::SpecialPlaying}) {
        SpecialRobot r;
        GameObject* roar = r.combat->EffectRoar.get();
        switch (block) {
            // No frame runs between this write and the play call, so the motor has no chance to
            // work out its ground contact again and undo it.
            case Block::Airborne: r.combat->movementMotor->isGrounded = false; break;
            case Block::EffectStillOn: roar->SetActive(true); break;
            case Block::SpecialPlaying: r.combat->isSpecialAttackPlaying = true; break;
        }
        r.combat->PlayEffectRoar();
        // A refused attack must leave no trace: no camera, no trigger and no current effect. In
        // the EffectStillOn case the roar was switched on by hand, so CurrentSpecialEffect is
        // still null there too.
        EXPECT_FALSE(r.combat->SpecialAttackCamera->ActiveSelf()) << "case " << static_cast<int>(block);
        EXPECT_FALSE(r.animator->IsTriggerSet("EffectRoar")) << "case " << static_cast<int>(block);
        EXPECT_EQ(r.combat->CurrentSpecialEffect.get(), nullptr);
    }
}

TEST(SpecialAttacks, PressesDuringTheRunSmashWaitStartOnlyOneSequence) {
    SpecialRobot r;
    // The presses fall at 0, 0.2 and 0.4 s, and the loop ends at 0.6 s. The later two arrive while
    // the first is still waiting to start its animation.
    for (int press = 0; press < 3; ++press) {
        r.combat->PlayRunSmashEffect();
        r.w.StepSeconds(0.2f);
    }
    r.w.StepSeconds(0.3f);  // 0.9 s from the first press: the run smash runs
    EXPECT_TRUE(r.animator->IsInState("RunSmash"));
    EXPECT_TRUE(r.combat->movementMotor->meleeRootMotion);
    EXPECT_TRUE(r.combat->SpecialAttackCamera->ActiveSelf());
    // A second sequence would ask for the run smash again after its own wait.
    r.w.StepSeconds(0.6f);
    EXPECT_FALSE(r.animator->IsTriggerSet("RunSmash")) << "one sequence, however many presses";

    // The clock now reads 0.9 + 0.6 + 2.5 = 4.0 s. A sequence started by the third press would run
    // until about 4.15 s, so the cleared flags also show that it never began.
    r.w.StepSeconds(2.5f);  // past 3.75 s
    EXPECT_FALSE(r.combat->movementMotor->meleeRootMotion);
    EXPECT_FALSE(r.combat->runSmashPending);
    EXPECT_FALSE(r.combat->EffectRunSmash->ActiveSelf());
    EXPECT_FALSE(r.combat->SpecialAttackCamera->ActiveSelf());
    r.combat->PlayRunSmashEffect();
    EXPECT_TRUE(r.combat->runSmashPending) << "a later press starts a new one";
}

TEST(SpecialAttacks, TheJumpSmashClosesItselfWithoutSpendingEnergy) {
    SpecialRobot r;
    r.combat->ActivateJumpSmash();
    GameObject& smash = *r.combat->SmashCollider->gameObject;
    EXPECT_TRUE(smash.ActiveSelf());
    EXPECT_TRUE(r.combat->JumpParticles->ActiveSelf());
    // The checks at 0.7 s and 0.8 s bracket the close at 0.75 s. Nothing here calls
    // DeactivateJumpSmash, so the move has to end by its own timer.
    r.w.StepSeconds(0.7f);
    EXPECT_TRUE(smash.ActiveSelf());
    r.w.StepSeconds(0.1f);
    EXPECT_FALSE(smash.ActiveSelf()) << "closed 0.75 s later";
    EXPECT_FALSE(r.combat->JumpParticles->ActiveSelf());
}

TEST(SpecialAttacks, TheKickButtonShowsNearAKickableTargetAndHidesWhenATrafficCarLeaves) {
    struct Case {
        const char* tag;
        bool shown;
        bool hiddenWhenItLeaves;
    };
    // Only the tag changes between cases, since Block puts every target on the same layer with the
    // same box. DummyCar, NPC, Police and Enemy leave the button shown after they go; TrafficCar
    // alone takes it away.
    for (const Case& c : {Case{"DummyCar", true, false}, Case{"TrafficCar", true, true}, Case{"NPC", true, false},
                          Case{"Police", true, false}, Case{"Enemy", true, false}, Case{"Building", false, false}}) {
        SpecialRobot r;
        GameObject& button = r.KickButton();
        // The box stands on the ground, from y 0 to 2, and its near face is at z = 2.5 - 0.5 = 2 m
        // in front of the robot.
        GameObject& target = r.w.Block("Target", {0, 1, 2.5f}, {1, 2, 1}, c.tag);
        // The button follows contacts found by the physics, so a few frames must pass after the
        // target appears and again after it is moved.
        r.w.Step(3);
        EXPECT_EQ(button.ActiveSelf(), c.shown) << c.tag << " beside the robot";
        target.transform.SetPosition({0, 1, 40});
        r.w.Step(3);
        EXPECT_EQ(button.ActiveSelf(), c.shown && !c.hiddenWhenItLeaves) << c.tag << " gone";
    }
}

TEST(SpecialAttacks, TheKickWindowsCloseHidesTheKickButtonOutsideTheTutorial) {
    for (bool tutorial : {false, true}) {
        SpecialRobot r;
        r.combat->isTutorial = tutorial;
        GameObject& button = r.KickButton();
        // There is no target here to bring the button up, so it is shown by hand. What remains
        // visible at the end then depends only on DeactivateKickCollider and isTutorial.
        button.SetActive(true);
        r.combat->ActivateKickCollider();
        EXPECT_TRUE(r.combat->KickBoxCollider->gameObject->ActiveSelf());
        r.combat->DeactivateKickCollider();
        EXPECT_FALSE(r.combat->KickBoxCollider->gameObject->ActiveSelf());
        EXPECT_EQ(button.ActiveSelf(), tutorial) << (tutorial ? "tutorial" : "city");
    }
}

// The moves through their animations, against a dummy car parked in front.
TEST(SpecialAttacks, TheKickAndTheRoarReachAParkedCarAndTheSmashDoesNot) {
    struct Case {
        void (CharacterCombatController::*press)();
        int damage;  // to the car
        bool thrown;
    };
    for (const Case& c : {Case{&CharacterCombatController::Kick, 25, true},
                          Case{&CharacterCombatController::PlayEffectRoar, 35, true},
                          Case{&CharacterCombatController::GroundSmash, 0, false}}) {
        SpecialRobot r(2.4f);
        TrafficCarHealth* car = r.Car();
        ASSERT_TRUE(car);
        // Taken by value before the move, so it still holds the parked place after the car has
        // been pushed.
        const Vector3 parked = car->transform().Position();
        (r.combat->*c.press)();
        r.w.StepSeconds(1.5f);
        // _Health is the full amount and Health what is left, so the difference is the damage
        // taken: 25 for the kick, 35 for the roar, 0 for the smash.
        EXPECT_EQ(car->_Health - car->Health, c.damage);
        auto* body = car->GetComponent<Rigidbody>();
        // A parked car is held by its body's constraints. A hit that throws it must clear them
        // all, while the smash must leave some in place.
        EXPECT_EQ(body->constraints == RigidbodyConstraints::None, c.thrown);
        if (c.thrown) {
            EXPECT_GT(Vec3::Distance(parked, car->transform().Position()), 0.3f) << "pushed or spun";
        }
    }
}

TEST(SpecialAttacks, TheComboKicksHurtAParkedCar) {
    SpecialRobot r(1.9f);
    TrafficCarHealth* car = r.Car();
    ASSERT_TRUE(car);
    // The punch (a smash's hit) leaves the car alone; the strike kick after it is a kick.
    r.w.Press("MeeleButton");
    // Held strikes come at about 0.81, 1.91 and 3.01 s, so 2.6 s takes in the punch and the strike
    // kick but not a third blow. The whole 15 therefore comes from the kick.
    r.w.StepSeconds(2.6f);
    r.w.Release("MeeleButton");
    r.w.StepSeconds(0.5f);
    EXPECT_EQ(car->_Health - car->Health, 15);
}
}  // namespace

namespace {
// The robot of the city, with its hub and HUD.
struct CityRobot {
    GameplayWorld w;
    GameManager* hub;
    CharacterCombatController* combat;

    CityRobot() {
        hub = &w.BuildHub();
        w.StepSeconds(0.5f);  // the robot settles on the ground
        combat = hub->RobotPlayer->GetComponent<CharacterCombatController>();
    }
    // A HUD button, shown or not (the master user interface opens later).
    Button& HudButton(const std::string& name) {
        // The search includes inactive buttons, since the interface that holds them may still be
        // closed.
        for (Button* button : w.world().FindObjectsOfType<Button>(true))
            if (button->gameObject->name == name) return *button;
        // ADD_FAILURE marks the test failed but does not stop it, so some valid button must still
        // be returned to satisfy the reference.
        ADD_FAILURE() << "no button " << name;
        return *hub->GroundSmashButton;
    }
};

TEST(SpecialAttacks, TheSmashAndTheBallCostEnergyWhenTheirWindowCloses) {
    using C = CharacterCombatController;
    struct Case {
        const char* move;
        void (C::*open)();
        void (C::*close)();
        int before, after;
    };
    // A close takes 50, so 1000 becomes 950. With only 30 left the result stops at 0 instead of
    // going to -20. The jump smash row shows that its close is free.
    for (const Case& c : {Case{"ground smash", &C::ActivateGroundSmash, &C::DeactivateGroundSmash, 1000, 950},
                          Case{"energy ball", &C::ActivateEnergyBall, &C::DeactivateEnergyBall, 1000, 950},
                          Case{"jump smash", &C::ActivateJumpSmash, &C::DeactivateJumpSmash, 1000, 1000},
                          Case{"ground smash on 30", &C::ActivateGroundSmash, &C::DeactivateGroundSmash, 30, 0}}) {
        CityRobot r;
        r.hub->Energy = c.before;
        (r.combat->*c.open)();
        EXPECT_EQ(r.hub->Energy, c.before) << c.move << ": nothing while the window is open";
        (r.combat->*c.close)();
        EXPECT_EQ(r.hub->Energy, c.after) << c.move;
        // Both buttons depend on the energy left, whichever move spent it: at 0 the ground smash
        // greys the lightning button as well as its own.
        const bool left = c.after > 0;
        EXPECT_EQ(r.hub->GroundSmashButton->interactable, left) << c.move;
        EXPECT_EQ(r.hub->EnergyLightningButton->interactable, left) << c.move;
    }
}

TEST(SpecialAttacks, ASmashCutOffBeforeItsWindowClosesCostsNothing) {
    CityRobot r;
    r.hub->Energy = 1000;
    GameObject& smash = *r.combat->SmashCollider->gameObject;
    r.combat->GroundSmash();
    // The window is opened by the animation, so the test polls for it, giving up after 120 frames.
    ASSERT_TRUE(r.w.test.StepUntil([&] { return smash.ActiveSelf(); }, 120)) << "the smash's window opens";
    r.hub->RobotPlayer->SetActive(false);  // put away mid-move, as a transformation does
    // Long enough for the window's usual close to have come, had the robot stayed active. The cost
    // is taken at that close, so the energy must be untouched.
    r.w.StepSeconds(2);
    EXPECT_EQ(r.hub->Energy, 1000);
}

TEST(SpecialAttacks, TheRunSmashLowersTheGunAndSelectsItAgainAfterwards) {
    CityRobot r;
    r.hub->ActivateGun(2);
    ThirdPersonInput* input = r.hub->TPI.get();
    ASSERT_EQ(input->selectedWeapon, 2);
    r.combat->PlayRunSmashEffect();
    EXPECT_EQ(input->selectedWeapon, 0) << "lowered at once";
    // The checks at 3.6 s and 3.9 s bracket the return of the gun at about 3.75 s. Weapon 0 means
    // that none is held.
    r.w.StepSeconds(3.6f);
    EXPECT_EQ(input->selectedWeapon, 0);
    r.w.StepSeconds(0.3f);
    EXPECT_EQ(input->selectedWeapon, 2) << "about 3.75 s later";
    EXPECT_EQ(r.hub->CurrentGun, 2);
}

TEST(SpecialAttacks, TheSpecialButtonsPlayTheirMoves) {
    struct Case {
        const char* button;
        const char* trigger;
    };
    for (const Case& c : {Case{"GroundSmashButton", "GroundSmash"}, Case{"EnergyLightningButton", "FireBall"},
                          Case{"BlastButton", "BlastAttack"}, Case{"BeamButton", "BeamAttack"},
                          Case{"RoarButton", "EffectRoar"}, Case{"MagicButton", "MagicEffect"},
                          Case{"TornadoButton", "TornadoEffect"}, Case{"SharkButton", "SharkEffect"}}) {
        CityRobot r;
        // Invoking the click directly works even when the button is hidden. The trigger is read
        // before any frame runs, because the animator uses it up when it changes state.
        r.HudButton(c.button).onClick.Invoke();
        EXPECT_TRUE(r.combat->AnimationController->IsTriggerSet(c.trigger)) << c.button;
    }
}

TEST(SpecialAttacks, TheBlastAndBeamButtonsGreyWithTheEnergySpecials) {
    CityRobot r;
    r.hub->MasterUserInterface->SetActive(true);  // the controls are on screen
    // Spending exactly what the hub holds brings the energy to zero, whatever the starting amount
    // is.
    r.hub->ConsumeEnergy(r.hub->Energy);
    r.w.Step();
    for (const char* name : {"BlastButton", "BeamButton"})
        EXPECT_FALSE(r.HudButton(name).interactable) << name;
    r.hub->AddEnergy(100);
    r.w.Step();
    for (const char* name : {"BlastButton", "BeamButton"})
        EXPECT_TRUE(r.HudButton(name).interactable) << name;
}
}  // namespace

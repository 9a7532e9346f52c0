#include <gtest/gtest.h>

#include <algorithm>

#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/packages/creature/CreatureAI.h"
#include "population/variants/CreatureBystander.h"
#include "population/variants/NPC.h"
#include "scenes/population/VariantPieces.h"
#include "session/GameManager.h"
#include "tests/support/TestWorld.h"
#include "tests/support/WorldPieces.h"

namespace {
struct ParkWorld {
    TestWorld test;
    GameManager* hub = nullptr;
    GameObject* player = nullptr;

    ParkWorld() {
        test.Build([&] {
            // The ground comes with a navigation mesh, on which the creatures of the later tests
            // walk.
            MakeGround(test, {.side = 80, .navMesh = true});
            player = &MakeStandInPlayer(test, {.name = "Robot",
                                               .collider = false,
                                               .body = StandInOptions::Body::None,
                                               .layer = Layers::Default,
                                               .at = {0, 0, 5}});
            hub = &test.Create("GameManager").AddComponent<GameManager>();
            hub->ActivePlayer = player;
        });
        test.Step();  // the hub takes its starting values on its first frame
        hub->Health = 100;
    }
    // Makes a bystander aware of the player and steps twice before handing it out, so that tests
    // start with one already running. The object belongs to the world, so the reference must not
    // outlive it.
    NPC& Bystander(int attackType) {
        NPC* made = nullptr;
        test.Build([&] { made = MakeBystander(attackType, 0, player).GetComponent<NPC>(); });
        test.Step(2);
        return *made;
    }
};
}  // namespace

TEST(Bystander, HurtItTurnsOnThePlayerOnceOrFleesOnce) {
    struct Case { int attackType; CreatureBehaviour after; bool fled; };
    // Types 0 and 1 fight and 2 flees. Type 7 stands for a value with no reaction: it loses health
    // like the others but stays passive.
    for (auto [attackType, after, fled] : {Case{0, CreatureBehaviour::Aggressive, false},
                                           {1, CreatureBehaviour::Aggressive, false},
                                           {2, CreatureBehaviour::Cautious, true},
                                           {7, CreatureBehaviour::Passive, false}}) {
        ParkWorld w;
        NPC& npc = w.Bystander(attackType);
        CreatureAI& brain = *npc.agent;
        // The player's strike, through the bystander's body as the combat code delivers it.
        npc.gameObject->GetComponent<CreatureBystander>()->TakeDamage(10, false);
        EXPECT_EQ(brain.health, 70) << "attack type " << attackType;
        EXPECT_EQ(brain.behaviour, after) << "attack type " << attackType;
        EXPECT_EQ(npc.fleed, fled) << "attack type " << attackType;
        if (after == CreatureBehaviour::Aggressive) {
            EXPECT_EQ(brain.target.get(), w.player);
            EXPECT_EQ(brain.confidence, CreatureConfidence::Brave);
        }
        if (fled) {
            EXPECT_EQ(brain.confidence, CreatureConfidence::Coward);
            EXPECT_EQ(brain.wanderAnimation, CreatureWanderAnimation::Running);
        }
    }
}

TEST(Bystander, TurnsAggressiveOnItsFirstDamageOnly) {
    ParkWorld w;
    NPC& npc = w.Bystander(1);
    CreatureAI& brain = *npc.agent;
    // Hurts the brain directly, naming the player as the attacker, instead of going through the
    // body.
    brain.TakeDamage(10, CreatureAttacker::Player);
    ASSERT_TRUE(npc.isShooting);
    // Put back by hand, because an already aggressive creature could not show whether the second
    // hurt turned it again.
    brain.behaviour = CreatureBehaviour::Passive;  // calmed by someone else
    brain.TakeDamage(10, CreatureAttacker::Player);
    EXPECT_EQ(brain.behaviour, CreatureBehaviour::Passive) << "a second hurt does not turn it again";
}

TEST(Bystander, AFleeingOneRunsFromThePlayerAndAFighterStrikesIt) {
    ParkWorld w;
    NPC& runner = w.Bystander(2);
    runner.agent->TakeDamage(10, CreatureAttacker::Player);
    // Taken after the hurt but before any time passes, so the gain of more than 3 units comes from
    // the flight alone.
    const float before = Vec3::Distance(runner.transform().Position(), w.player->transform.Position());
    w.test.StepSeconds(2);
    EXPECT_GT(Vec3::Distance(runner.transform().Position(), w.player->transform.Position()), before + 3);

    NPC& fighter = w.Bystander(0);
    fighter.agent->TakeDamage(10, CreatureAttacker::Player);
    // Health was set to 100 by the fixture, so the first drop below it is the strike landing.
    ASSERT_TRUE(w.test.StepUntil([&] { return w.hub->Health < 100; }, 60 * 8)) << "it closes in and strikes";
    EXPECT_EQ(fighter.agent->waitBetweenAttacks, fighter.waitBeforeNextAttack);
}

TEST(Bystander, UnhurtItStrollsAboutWhereItStood) {
    ParkWorld w;
    NPC& npc = w.Bystander(0);
    const Vector3 home = npc.transform().Position();
    float farthest = 0;
    // Samples the walk every half second for 10 seconds. The limit leaves slack beyond the wander
    // radius: a radius of 10, for example, would allow 15.5.
    for (int i = 0; i < 20; ++i) {
        w.test.StepSeconds(0.5f);
        farthest = std::max(farthest, Vec3::Distance(npc.transform().Position(), home));
        EXPECT_LT(Vec3::Distance(npc.transform().Position(), home), npc.agent->wanderRadius * 1.5f + 0.5f);
    }
    // The limit above would also hold for a creature that never moved, so the farthest distance
    // has to show that it did.
    EXPECT_GT(farthest, 0.5f) << "it walks about";
    EXPECT_EQ(w.hub->Health, 100) << "and leaves the player alone";
}

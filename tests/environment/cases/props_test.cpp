/*
 * Knocks a tree over with a kinematic box and follows it until it is hidden and, once the player
 * is far enough away, stands again. PropWorld builds the scene and moves the player: Bump walks it
 * into the tree, PlayerAt places it at a distance, and Shown reads whether the tree is drawn and
 * solid. Time passes only when the world is stepped, so each delay is counted from the step in
 * which Bump ended.
 */
#include <gtest/gtest.h>

#include "audio/SoundManager.h"
#include "environment/TreePhysics.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "session/GameManager.h"
#include "tests/support/TestWorld.h"
#include "tests/support/WorldPieces.h"

namespace {
// A tree on flat ground and the player's body, a kinematic box that walks into it.
struct PropWorld {
    TestWorld test;
    TreePhysics* tree = nullptr;
    GameObject* player = nullptr;
    GameObject* crown = nullptr;
    const Vector3 treeAt{0, 0, 0};

    PropWorld() {
        test.Build([&] {
            MakeGround(test, {.side = 400});

            GameObject& t = test.Create("Tree");
            t.transform.SetPosition(treeAt);
            t.AddComponent<Rigidbody>().mass = 60;
            auto& box = t.AddComponent<BoxCollider>();
            box.size = {0.5f, 3.4f, 0.5f};
            // Half the height, so the box stands on the ground: 1.7 - 3.4 / 2 = 0. The player's
            // box is placed the same way.
            box.center = {0, 1.7f, 0};
            t.AddComponent<Renderer>();
            crown = &test.Create("Crown");  // drawn by several shapes, as the city's trees are
            crown->transform.SetParent(&t.transform);
            crown->AddComponent<Renderer>();
            tree = &t.AddComponent<TreePhysics>();

            GameObject& p = test.Create("Robot");
            p.tag = "Player";
            // The facing sides start 2.35 m apart (3 - 0.4 - 0.25), so nothing touches before
            // Bump.
            p.transform.SetPosition({0, 0, -3});
            p.AddComponent<Rigidbody>().isKinematic = true;
            auto& body = p.AddComponent<BoxCollider>();
            body.size = {0.8f, 1.8f, 0.8f};
            body.center = {0, 0.9f, 0};
            player = &p;

            GameObject& h = test.Create("GameManager");
            // The tag marks what may knock the tree down, while ActivePlayer is whom the distance
            // is measured from. Later tests take away one or the other.
            h.AddComponent<GameManager>().ActivePlayer = player;
        });
        test.Step(5);
    }
    // Also checks that the trunk and the crown agree, so a prop hidden in part fails the calling
    // test whatever value it expected.
    bool Shown() const {
        const bool drawn = tree->GetComponent<Renderer>()->Enabled(), crownDrawn = crown->GetComponent<Renderer>()->Enabled();
        EXPECT_EQ(drawn, crownDrawn) << "the whole prop goes and comes back";
        return drawn && tree->GetComponent<BoxCollider>()->Enabled();
    }
    // Walks the player through the tree's place.
    void Bump() {
        // Up to 60 steps of 0.1 m lead from z = -3 to z = 3, right through the tree. The walk ends
        // at the hit, so the timing that follows starts there.
        for (int i = 0; i < 60 && !tree->Once; ++i) {
            player->transform.SetPosition(player->transform.Position() + Vector3(0, 0, 0.1f));
            test.Step();
        }
    }
    void PlayerAt(float distance) {
        player->transform.SetPosition(treeAt + Vector3(distance, 0, 0));
        test.Step(2);
    }
};
}  // namespace

TEST(Props, StandsStillUntilThePlayerHitsIt) {
    PropWorld w;
    w.test.StepSeconds(2);
    EXPECT_NEAR(w.tree->transform().Position().y, 0, 1e-3f);
    EXPECT_FALSE(w.tree->Once);
}

TEST(Props, KnockedDownVanishesAfterThreeSecondsAndStandsAgainBeyondItsDistance) {
    PropWorld w;
    w.Bump();
    // Stops the test here if there was no hit, since the times below would then measure nothing.
    ASSERT_TRUE(w.tree->Once);
    w.test.StepSeconds(2.9f);
    EXPECT_TRUE(w.Shown()) << "still falling";
    w.test.StepSeconds(0.2f);
    EXPECT_FALSE(w.Shown()) << "vanished 3 s after the hit";
    EXPECT_TRUE(w.tree->Hit);

    struct Case { float distance; bool back; };
    // The rows share one world, so the one that brings the tree back has to come last. At exactly
    // 99 it stays away; at 99.1 it returns.
    for (auto [distance, back] : {Case{50, false}, {99, false}, {99.1f, true}}) {
        w.PlayerAt(distance);
        EXPECT_EQ(w.Shown(), back) << "player " << distance << " m away";
    }
    EXPECT_FALSE(w.tree->Once);
    EXPECT_FALSE(w.tree->Hit);
    EXPECT_NEAR(Vec3::Distance(w.tree->transform().Position(), w.treeAt), 0, 1e-3f) << "back in its place";
    EXPECT_LT(Quat::Angle(w.tree->transform().Rotation(), Quaternion(1, 0, 0, 0)), 0.1f) << "standing upright";
}

TEST(Props, WaitsWhileNoFormIsActive) {
    PropWorld w;
    w.Bump();
    w.test.StepSeconds(3.1f);
    ASSERT_TRUE(w.tree->Hit);
    GameManager::Instance->ActivePlayer = nullptr;
    w.test.Step(3);
    EXPECT_FALSE(w.Shown()) << "no player to measure from: it stays hidden";
}

TEST(Props, AnythingButThePlayerOnlyPushesIt) {
    PropWorld w;
    // The box is still the ActivePlayer and walks the same way, so the missing tag alone makes the
    // difference.
    w.player->tag = "Untagged";
    w.Bump();
    // Longer than the three seconds after which a real hit would have hidden the tree.
    w.test.StepSeconds(3.5f);
    EXPECT_FALSE(w.tree->Once);
    EXPECT_TRUE(w.Shown());
}

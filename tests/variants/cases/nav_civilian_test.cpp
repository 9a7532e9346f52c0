/*
 * Checks how a pedestrian on a navigation mesh walks, waits for the player, falls as a ragdoll
 * when bumped and gets up again. The cases build their own world, so one can't affect another, and
 * move simulated time forward by stepping it. StreetWorld supplies the scene for all but the plain
 * bone-copy case; LeanIn and StepAway start and end the contact that the pedestrian reacts to. The
 * checks then read its public state: which of the model, ragdoll and agent is on, and where its
 * body is.
 */
#include <gtest/gtest.h>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "population/variants/CivilianAI.h"
#include "scenes/characters/CharacterBodies.h"
#include "scenes/population/VariantPieces.h"
#include "tests/support/TestWorld.h"
#include "tests/support/WorldPieces.h"

namespace {
// Flat ground with its mesh, a pedestrian at the origin and the player, a
// dynamic upright body, far away until a case brings it in.
struct StreetWorld {
    TestWorld test;
    CivilianAI* civilian = nullptr;
    GameObject* player = nullptr;
    Rigidbody* playerBody = nullptr;

    StreetWorld() {
        test.Build([&] {
            MakeGround(test, {.side = 100, .navMesh = true});

            player = &test.Create("Robot");
            player->tag = "Player";
            player->layer = Layers::Player;
            player->transform.SetPosition({40, 0, 40});
            playerBody = &player->AddComponent<Rigidbody>();
            playerBody->mass = 200;
            playerBody->constraints = RigidbodyConstraints::FreezeRotation;
            auto& capsule = player->AddComponent<CapsuleCollider>();
            capsule.center = {0, 1, 0};
            capsule.radius = 0.4f;

            civilian = MakeNavCivilian(0).GetComponent<CivilianAI>();
        });
        // The world runs a little before the case begins, so a case starts from components that
        // have already been updated, not from a freshly built scene.
        test.Step(3);
    }
    Animator& Animation() const { return *civilian->GetComponent<Animator>(); }
    NavMeshAgent& Agent() const { return *civilian->AIAgent; }
    // The ragdoll's first child shows where the fallen body really lies; the pedestrian's own
    // transform need not be at that spot while it is down.
    Transform& Hips() const { return *civilian->RagDoll->transform.GetChild(0); }
    // Brings the player 1 m from the pedestrian's body and keeps it pressing on it: on the side
    // away from a fallen ragdoll (a ragdoll in between would be what it pushes), from behind
    // while it stands.
    void LeanIn(float seconds) {
        Vector3 at = civilian->transform().Position();
        Vector3 away = at - Hips().Position();
        away.y = 0;
        // With the hips within 0.1 m of the root there is no usable direction to normalize, so the
        // fallen case then falls back to the same -z side as the standing one.
        Vector3 side = civilian->Hit && Vec3::Magnitude(away) > 0.1f ? Vec3::Normalized(away) : Vector3(0, 0, -1);
        player->transform.SetPosition(at + side);
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            Vector3 toward = civilian->transform().Position() - player->transform.Position();
            toward.y = 0;
            Vector3 push = Vec3::Normalized(toward) * 2.0f;
            // Set again before every step because contact slows the body; the push stays at 2 m/s
            // along the ground while the vertical speed is left to the physics. LeanIn(0.5f) does
            // this for about 30 steps.
            playerBody->velocity = Vector3(push.x, playerBody->velocity.y, push.z);
            test.Step();
        }
    }
    void StepAway() {
        player->transform.SetPosition({40, 0, 40});
        // Without this the player would keep the 2 m/s of the last push after being moved away.
        playerBody->velocity = Vec3::zero;
    }
};
}  // namespace

TEST(NavCivilian, WalksToItsDestinationOverTheMesh) {
    StreetWorld w;
    w.civilian->SetDestination({0, 0, 8});
    EXPECT_FALSE(w.civilian->ReachedDestination);
    // The limit is 900 steps, 15 seconds at 60 steps a second, so a pedestrian that gets stuck
    // fails the case instead of hanging it.
    ASSERT_TRUE(w.test.StepUntil([&] { return w.civilian->ReachedDestination; }, 60 * 15));
    EXPECT_LT(Vec3::Distance(w.civilian->transform().Position(), {0, 0, 8}), w.civilian->StopDistance + 0.2f);
}

TEST(NavCivilian, StandsWhileThePlayerIsNearAndWalksOnWhenItLeaves) {
    StreetWorld w;
    w.civilian->SetDestination({0, 0, 20});
    w.test.StepSeconds(1);
    Vector3 at = w.civilian->transform().Position();
    w.player->transform.SetPosition(at + Vector3(0, 0, 1.6f));  // in its volume, clear of its body
    // A kinematic player stays exactly where it was put, so the pedestrian sees a steady obstacle
    // that neither falls nor gets pushed aside.
    w.playerBody->isKinematic = true;
    w.test.StepSeconds(1);
    EXPECT_TRUE(w.civilian->HurdleAhead);
    EXPECT_FALSE(w.Agent().Enabled());
    // Taken a second after the player appeared, so the way covered while coming to a halt doesn't
    // count against the 0.05 m allowed below.
    Vector3 waited = w.civilian->transform().Position();
    w.test.StepSeconds(1);
    EXPECT_LT(Vec3::Distance(w.civilian->transform().Position(), waited), 0.05f) << "it stands";
    EXPECT_FALSE(w.civilian->Hit);
    w.StepAway();
    w.test.StepSeconds(1.5f);
    EXPECT_FALSE(w.civilian->HurdleAhead);
    EXPECT_TRUE(w.Agent().Enabled());
    EXPECT_GT(Vec3::Distance(w.civilian->transform().Position(), waited), 0.5f) << "walking again";
}

TEST(NavCivilian, FallsAsARagdollAndGetsUpAfterTheContactEnds) {
    StreetWorld w;
    // Measured on the walking model before the bump, as that model is switched off during the
    // fall; the later check wants the ragdoll's hips at least 0.3 m lower, which the Hit flag
    // alone would not prove.
    const float standingHips = w.civilian->CharacterModel->transform.GetChild(0)->Position().y;
    w.LeanIn(0.5f);
    ASSERT_TRUE(w.civilian->Hit);
    EXPECT_FALSE(w.civilian->CharacterModel->ActiveSelf());
    EXPECT_TRUE(w.civilian->RagDoll->ActiveSelf());
    EXPECT_FALSE(w.Agent().Enabled());

    // Leaned against for longer than its wake-up time, it stays down.
    w.LeanIn(4);
    EXPECT_TRUE(w.civilian->Hit);
    EXPECT_TRUE(w.civilian->StillCollision);
    EXPECT_LT(w.Hips().Position().y, standingHips - 0.3f) << "the ragdoll has fallen";

    w.StepAway();
    // The two waits bracket the wake-up: still down 2.8 s after the player left, up by 3.2 s. A
    // changed WakeUpTime needs both numbers changed with it.
    w.test.StepSeconds(2.8f);
    EXPECT_TRUE(w.civilian->Hit) << "up only WakeUpTime after the contact ended";
    w.test.StepSeconds(0.4f);
    EXPECT_FALSE(w.civilian->Hit);
    EXPECT_TRUE(w.civilian->CharacterModel->ActiveSelf());
    EXPECT_FALSE(w.civilian->RagDoll->ActiveSelf());
    EXPECT_TRUE(w.Agent().Enabled());
    EXPECT_TRUE(w.civilian->GetComponent<Rigidbody>()->isKinematic);

    // Up again, it walks on to a new destination.
    Vector3 stood = w.civilian->transform().Position();
    w.civilian->SetDestination(stood + Vector3(6, 0, 0));
    w.test.StepSeconds(2);
    EXPECT_GT(Vec3::Distance(w.civilian->transform().Position(), stood), 1.5f) << "walking again";
}

TEST(NavCivilian, GetsUpWhereItsRagdollLay) {
    StreetWorld w;
    w.LeanIn(1.5f);
    ASSERT_TRUE(w.civilian->Hit);
    const Vector3 fellAt = w.civilian->transform().Position();
    w.StepAway();
    Vector3 lay{0};  // where the ragdoll's hips are on its last frame down
    // The condition runs again and again while the body is down and overwrites lay, so when Hit
    // turns false lay still holds the last place before getting up. Reading the hips afterwards
    // would be too late, since the ragdoll is switched off by then.
    ASSERT_TRUE(w.test.StepUntil(
        [&] {
            if (!w.civilian->Hit) return true;
            lay = w.Hips().Position();
            return false;
        },
        60 * 8));
    const Vector3 stood = w.civilian->transform().Position();
    EXPECT_NEAR(stood.x, lay.x, 0.1f);
    EXPECT_NEAR(stood.z, lay.z, 0.1f);
    // Sideways the pedestrian must follow the ragdoll, but its height is compared with the root's
    // height at the fall.
    EXPECT_NEAR(stood.y, fellAt.y, 0.25f) << "on its feet (on the mesh), not at the height of its hips";
}

TEST(NavCivilian, HitFreezeHappensOnceAndGivesBackTheWalking) {
    StreetWorld w;
    w.LeanIn(0.3f);
    EXPECT_FALSE(w.Animation().Enabled()) << "frozen by the first bump";
    EXPECT_FALSE(w.civilian->Enabled());
    w.StepAway();
    // The freeze has to end while the pedestrian may still be lying down: this looks only at the
    // animator and the component, and getting up is checked 3.5 s later.
    w.test.StepSeconds(2);
    EXPECT_TRUE(w.Animation().Enabled());
    EXPECT_TRUE(w.civilian->Enabled()) << "the walking comes back after the freeze";
    w.test.StepSeconds(3.5f);
    ASSERT_FALSE(w.civilian->Hit) << "up again";

    w.LeanIn(0.3f);
    EXPECT_TRUE(w.civilian->Hit) << "a second bump fells it again";
    // Both stay enabled although Hit is set, which tells this second fall from the first, where
    // the same 0.3 s of leaning left them disabled.
    EXPECT_TRUE(w.civilian->Enabled());
    EXPECT_TRUE(w.Animation().Enabled()) << "but freezes nothing";
}

TEST(NavCivilian, BoneCopyRefusesDifferentSkeletonsButStillFalls) {
    StreetWorld w;
    // A ragdoll with one bone too many.
    w.test.Create("Extra", &w.civilian->RagDoll->transform);
    // Starts the fall directly, without the player, so the extra bone is the only unusual thing in
    // the case.
    w.civilian->ToggleHit();
    EXPECT_TRUE(w.test.log.Contains("-RAGDOLL AND CHARACTER BONES NUMBER MISMATCH-"));
    EXPECT_TRUE(w.civilian->Hit);
    EXPECT_TRUE(w.civilian->RagDoll->ActiveSelf());
}

TEST(NavCivilian, BoneCopyGivesEveryBoneItsPose) {
    TestWorld test;
    GameObject *from = nullptr, *to = nullptr;
    test.Build([&] {
        from = &BuildHumanoidBody(test.Create("A"), BodyKind::Civilian);
        to = &BuildHumanoidBody(test.Create("B"), BodyKind::Civilian);
    });
    // A bent elbow moves the hand below it, so the hand matches at the end only if the rotation
    // was copied as well as the positions; the shifted root does the same for the body's place.
    from->transform.Find("Hips/Torso/UpperArmL/LowerArmL")->SetLocalEulerAngles({50, 0, 0});
    from->transform.SetPosition({3, 0, 1});
    CivilianAI::CopyTransformData(from->transform, to->transform, Vec3::zero);
    for (const char* bone : {"Hips", "Hips/Torso/Head", "Hips/Torso/UpperArmL/LowerArmL/HandL"})
        EXPECT_LT(Vec3::Distance(from->transform.Find(bone)->Position(), to->transform.Find(bone)->Position()), 1e-4f)
            << bone;
}

// Its ragdoll starts from the pose it walked in at the bump, whether or not a
// frame was drawn on the way (the animation's pose is written only for a drawn frame).
TEST(NavCivilian, FallsFromTheSamePoseDrawnOrNot) {
    // Runs the same walk and bump in a world of its own and returns copied values, since that
    // world is gone when the lambda ends.
    auto fallen = [](bool drawn) {
        StreetWorld w;
        w.civilian->SetDestination({0, 0, 20});
        w.test.StepSeconds(1);
        if (drawn) w.test.world.GetModule<AnimationSystem>().ApplyPoses();
        w.test.StepSeconds(0.7f);
        w.LeanIn(0.3f);
        std::vector<Vector3> bones;
        // Positions are taken relative to the hips, so the two runs are compared by pose and not
        // by where the body ended up.
        for (const char* bone : {"Hips", "Hips/Torso/Head", "Hips/Torso/UpperArmL/LowerArmL/HandL", "Hips/UpperLegR/LowerLegR"})
            bones.push_back(w.civilian->RagDoll->transform.Find(bone)->Position() - w.Hips().Position());
        return std::make_pair(w.civilian->Hit, bones);
    };
    auto [drawnHit, drawn] = fallen(true);
    auto [plainHit, plain] = fallen(false);
    // Without a fall in both runs the comparison would say nothing about the ragdoll's starting
    // pose.
    ASSERT_TRUE(drawnHit && plainHit);
    for (size_t i = 0; i < drawn.size(); ++i) EXPECT_LT(Vec3::Distance(drawn[i], plain[i]), 1e-4f) << "bone " << i;
}

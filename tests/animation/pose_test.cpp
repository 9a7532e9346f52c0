/*
 * Checks how clips are sampled and how the animator writes the result to the transforms of a small
 * body of root, hips and leg. Time and pose are separate: stepping the world moves the playhead,
 * and Draw then applies the pose, so most checks need both, in that order. The expected values are
 * the parts' rest pose with the clip's offset and rotation added on top.
 */
#include <gtest/gtest.h>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "tests/support/TestWorld.h"

namespace {
// The angle of a rotation about x, in degrees (-180..180).
float Pitch(Quaternion q) {
    float x = Quat::ToEuler(q).x;
    // Folds angles above 180 to negative ones: 350 becomes -10, so a tiny swing below zero
    // compares as close to zero.
    return x > 180 ? x - 360 : x;
}

// A leg that swings from 0 to 60 degrees over a second, and back.
std::shared_ptr<AnimationClip> Swing(const std::string& name, float to, bool loop) {
    auto clip = std::make_shared<AnimationClip>(name, 1.0f, loop);
    // Tracks name a part by its path below the root. The first and last keys are equal, so the
    // loop closes without a jump.
    clip->Track("Hips/Leg").Rotate(0, {0, 0, 0}).Rotate(0.5f, {to, 0, 0}).Rotate(1, {0, 0, 0});
    clip->Track("Hips").Move(0, {0, 0, 0}).Move(0.5f, {0, 0.2f, 0}).Move(1, {0, 0, 0});
    return clip;
}

struct Body {
    GameObject* root;
    Transform* hips;
    Transform* leg;
    Animator* animator;
};

// A root with hips and a leg below them; the leg is built turned 90 degrees about y.
Body MakeBody(TestWorld& w, std::shared_ptr<AnimatorController> controller) {
    GameObject& root = w.Create("Walker");
    GameObject& hips = w.Create("Hips", &root.transform);
    // A rest height other than zero tells an offset added to the rest pose (1.2 at the top) from
    // one that replaces it (0.2).
    hips.transform.SetLocalPosition({0, 1, 0});
    GameObject& leg = w.Create("Leg", &hips.transform);
    leg.transform.SetLocalPosition({0.2f, -0.1f, 0});
    leg.transform.SetLocalEulerAngles({0, 90, 0});
    auto& a = root.AddComponent<Animator>();
    a.runtimeAnimatorController = std::move(controller);
    return {&root, &hips.transform, &leg.transform, &a};
}

// Does by hand what drawing a frame needs. Without it the transforms keep their old pose, except
// under AlwaysAnimate.
void Draw(TestWorld& w) { w.world.GetModule<AnimationSystem>().ApplyPoses(); }
}  // namespace

TEST(AnimationClip, EasesBetweenKeysAndHoldsOutsideThem) {
    AnimationClip clip("Lift", 2.0f, false);
    // The keys leave half a second free at both ends, where the nearest key's value must hold.
    clip.Track("Arm").Rotate(0.5f, {0, 0, 0}).Rotate(1.5f, {80, 0, 0}).Move(0.5f, {0, 0, 0}).Move(1.5f, {0, 1, 0});
    struct Case {
        float time;
        float pitch;  // smoothstep of the share of the way: 0.25 -> 0.15625
        float lift;
    };
    // At 1.25 s the share is 0.75, eased to 0.75 * 0.75 * (3 - 2 * 0.75) = 0.84375, and 80 degrees
    // times that is 67.5.
    for (auto [time, pitch, lift] : {Case{0, 0, 0}, {0.5f, 0, 0}, {0.75f, 12.5f, 0.15625f}, {1.0f, 40, 0.5f},
                                     {1.25f, 67.5f, 0.84375f}, {1.5f, 80, 1}, {2.0f, 80, 1}}) {
        const ClipTrack& arm = *clip.FindTrack("Arm");
        EXPECT_NEAR(Pitch(arm.RotationAt(time)), pitch, 0.05f) << "at " << time << " s";
        EXPECT_NEAR(arm.OffsetAt(time).y, lift, 1e-4f) << "at " << time << " s";
    }
}

TEST(AnimationClip, LoopingClipWrapsAndOneShotHoldsItsEnd) {
    AnimationClip loop("Walk", 0.8f, true), once("Land", 0.8f, false);
    // The argument counts clip lengths, not seconds: 1.25 wraps to 0.25, and 0.25 * 0.8 s = 0.2 s.
    // The one-shot clip is held between 0 and 0.8 s instead.
    EXPECT_NEAR(loop.TimeAt(1.25f), 0.2f, 1e-5f);
    EXPECT_NEAR(loop.TimeAt(0.5f), 0.4f, 1e-5f);
    EXPECT_NEAR(once.TimeAt(1.25f), 0.8f, 1e-5f);
    EXPECT_NEAR(once.TimeAt(-0.5f), 0.0f, 1e-5f);
}

TEST(AnimatorPose, StateMotionPosesThePartsOnTopOfTheirRestPose) {
    TestWorld w;
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Walk", 1.0f, true).Motion(Swing("Walk", 60, true));
    Body b = MakeBody(w, c);
    w.StepSeconds(0.25f);
    EXPECT_NEAR(Pitch(b.leg->LocalRotation()), 0, 1e-3f) << "not drawn yet: the parts stay put";
    Draw(w);
    // A quarter through: halfway to the first key, eased -> 30 degrees; the hips rise by 0.1.
    Quaternion expected = Quat::Euler(0, 90, 0) * Quat::Euler(30, 0, 0);
    EXPECT_NEAR(glm::dot(b.leg->LocalRotation(), expected), 1, 1e-4f) << "the rest yaw stays under the swing";
    EXPECT_NEAR(b.hips->LocalPosition().y, 1.1f, 1e-3f);
    EXPECT_NEAR(b.leg->LocalPosition().x, 0.2f, 1e-5f) << "a part without position keys keeps its place";

    w.StepSeconds(1.0f);  // the loop comes round to the same place
    Draw(w);
    EXPECT_NEAR(glm::dot(b.leg->LocalRotation(), expected), 1, 1e-3f);
}

TEST(AnimatorPose, TransitionBlendsFromTheOldPoseOverItsDuration) {
    TestWorld w;
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Kick", AnimatorControllerParameterType::Trigger);
    // Both hold still: the old at 0 degrees, the new at 80.
    auto stand = std::make_shared<AnimationClip>("Stand", 1.0f, true);
    stand->Track("Hips/Leg").Rotate(0, {0, 0, 0});
    auto kick = std::make_shared<AnimationClip>("Kick", 1.0f, false);
    kick->Track("Hips/Leg").Rotate(0, {80, 0, 0});
    c->AddState("Stand", 1.0f, true).Motion(stand);
    c->AddState("Kick", 1.0f).Motion(kick);
    c->AddState("Still", 1.0f, true);  // no motion: the rest pose
    c->AddTransition("Stand", "Kick").If("Kick").Blend(0.2f);
    c->AddTransition("Kick", "Still").ExitTime(1.0f).Blend(0.5f);
    Body b = MakeBody(w, c);
    // Removes the yaw the leg was built with, leaving a rotation about x alone for Pitch to read.
    b.leg->SetLocalEulerAngles({0, 0, 0});
    w.Step();
    b.animator->SetTrigger("Kick");  // the next step enters Kick and blends for its own frame too
    struct Case {
        float after;  // seconds since the trigger
        float pitch;
    };
    float elapsed = 0;
    // The blend is linear, unlike the easing between keys: after 0.05 of 0.2 s the share is 0.25
    // and the pitch 20, where easing would give 12.5.
    for (auto [after, pitch] : {Case{0.05f, 20}, {0.1f, 40}, {0.15f, 60}, {0.2f, 80}, {0.4f, 80}}) {
        // The cases count from the trigger, so only the difference to the previous case is
        // stepped.
        w.StepSeconds(after - elapsed);
        elapsed = after;
        Draw(w);
        EXPECT_EQ(b.animator->CurrentStateName(), "Kick") << "the state changes at once, only the pose blends";
        EXPECT_NEAR(Pitch(b.leg->LocalRotation()), pitch, 0.6f) << after << " s into the blend";
    }
    // Into a state without motion: back to the rest pose through the blend.
    w.StepSeconds(0.6f + 0.25f);
    Draw(w);
    EXPECT_EQ(b.animator->CurrentStateName(), "Still");
    EXPECT_NEAR(Pitch(b.leg->LocalRotation()), 40, 1.5f) << "halfway out";
    w.StepSeconds(0.3f);
    Draw(w);
    EXPECT_NEAR(Pitch(b.leg->LocalRotation()), 0, 1e-3f);
}

TEST(AnimatorPose, WalkCycleFollowsTheMoveSpeed) {
    struct Case {
        float speed;   // m/s
        float cycles;  // walk cycles in 2 s; the clip is authored at 1.6 m/s, one cycle a second
    };
    for (auto [speed, cycles] : {Case{0, 0}, {0.8f, 1}, {1.6f, 2}, {3.2f, 4}}) {
        TestWorld w;
        auto c = std::make_shared<AnimatorController>();
        c->AddParameter("Speed", AnimatorControllerParameterType::Float);
        // Playback runs at Speed / 1.6, so 0.8 m/s plays at half rate and covers one cycle in 2 s.
        c->AddState("Walk", 1.0f, true).Motion(Swing("Walk", 60, true)).SpeedFrom("Speed", 1.6f);
        Body b = MakeBody(w, c);
        b.animator->SetFloat("Speed", speed);
        w.StepSeconds(2.0f);
        // The state's time keeps counting over the loops: at 3.2 m/s it reads 4 although the clip
        // lasts 1 s.
        EXPECT_NEAR(b.animator->CurrentStateTime(), cycles, 0.03f) << speed << " m/s";
    }
}

TEST(AnimatorPose, AlwaysAnimateWritesThePoseEveryStep) {
    TestWorld w;
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Walk", 1.0f, true).Motion(Swing("Walk", 60, true));
    Body b = MakeBody(w, c);
    b.animator->cullingMode = AnimatorCullingMode::AlwaysAnimate;
    w.StepSeconds(0.5f);
    // No Draw comes before this check; the step itself has to write the pose. Half a second is the
    // top key, 1 + 0.2.
    EXPECT_NEAR(b.hips->LocalPosition().y, 1.2f, 0.01f);
}

TEST(AnimatorPose, ClipNamingAMissingPartSaysSoOnceAndPosesTheRest) {
    TestWorld w;
    auto clip = Swing("Walk", 60, true);
    clip->Track("Hips/Tail").Rotate(0, {10, 0, 0});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Walk", 1.0f, true).Motion(clip);
    Body b = MakeBody(w, c);
    // Three poses, so a message repeated at each one would be counted three times.
    for (int i = 0; i < 3; ++i) {
        w.StepSeconds(0.1f);
        Draw(w);
    }
    EXPECT_EQ(w.log.Count("Animator 'Walker': clip 'Walk' moves 'Hips/Tail', which the object does not have"), 1);
    EXPECT_GT(b.hips->LocalPosition().y, 1.0f);

    // A destroyed part is skipped from then on.
    Destroy(*b.leg->gameObject);
    w.StepSeconds(0.1f);
    Draw(w);
    EXPECT_EQ(b.hips->ChildCount(), 0);
}

TEST(AnimatorPose, ADrawThatLeavesAnAnimatorOutPosesItAtALaterOne) {
    TestWorld w;
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Walk", 1.0f, true).Motion(Swing("Walk", 60, true));
    Body seen = MakeBody(w, c), unseen = MakeBody(w, c);
    w.StepSeconds(0.5f);
    // The filter picks the animators to pose. No time passes before the full draw below, so the
    // other body's pose must still be waiting there.
    w.world.GetModule<AnimationSystem>().ApplyPoses([&](const Animator& a) { return &a == seen.animator; });
    EXPECT_NEAR(seen.hips->LocalPosition().y, 1.2f, 0.01f);
    EXPECT_FLOAT_EQ(unseen.hips->LocalPosition().y, 1) << "left as it was built";
    Draw(w);
    EXPECT_NEAR(unseen.hips->LocalPosition().y, 1.2f, 0.01f) << "the pose waited for the next draw";
    Quaternion swung = Quat::Euler(0, 90, 0) * Quat::Euler(60, 0, 0);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(unseen.leg->LocalRotation(), swung)), 1, 1e-3f);
}

/*
 * Checks that the built character bodies, their animation clips, and the guns and strike colliders
 * on the robot agree with one another. The first tests build bare bodies and compare clip paths,
 * heights and joint names; the clip tests then join clips to animator states and slide a tiger
 * along to see its state follow. The last tests play a state on a whole robot for a set time and
 * compare its limbs with a muzzle or a collider. After playing a state, they call ApplyPoses
 * before measuring, so that the transforms hold the pose of that moment.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/packages/thirdperson/Gun.h"
#include "platform/packages/thirdperson/ThirdPersonInput.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "scenes/characters/CharacterAnimators.h"
#include "scenes/characters/CharacterBodies.h"
#include "scenes/characters/CharacterClips.h"
#include "scenes/combat/CombatParts.h"
#include "scenes/robot/RobotForm.h"
#include "tests/support/TestWorld.h"

namespace {
// The world-space box round every shape below `root`.
Bounds Extent(GameObject& root) {
    // The first shape's box replaces the default one instead of joining it; otherwise the result
    // could take in a place where no shape is. A root without renderers gives back the default
    // box.
    Bounds all;
    bool first = true;
    for (Renderer* r : root.GetComponentsInChildren<Renderer>()) {
        if (first)
            all = r->bounds();
        else
            all.Encapsulate(r->bounds());
        first = false;
    }
    return all;
}

const char* KindName(BodyKind kind) {
    // The switch has no default, so a compiler that warns about unhandled enumerators points here
    // when a kind is added.
    switch (kind) {
        case BodyKind::Robot: return "robot";
        case BodyKind::Civilian: return "civilian";
        case BodyKind::Officer: return "officer";
        case BodyKind::Gangster: return "gangster";
        case BodyKind::Droid: return "droid";
    }
    return "?";
}
}  // namespace

TEST(CharacterBodies, EveryHumanoidClipFindsEveryPartItMovesOnEveryKind) {
    // The kinds are listed by hand: a new BodyKind has to be added here to be covered. Track paths
    // are looked up from the owner, so a joint renamed or moved in the body but not in the clips
    // fails with its path in the message.
    for (BodyKind kind : {BodyKind::Robot, BodyKind::Civilian, BodyKind::Officer, BodyKind::Gangster, BodyKind::Droid}) {
        TestWorld w;
        GameObject& owner = w.Create("Owner");
        BuildHumanoidBody(owner, kind);
        for (const auto& [name, clip] : HumanoidClips().clips)
            for (const ClipTrack& track : clip->tracks)
                EXPECT_NE(owner.transform.Find(track.path), nullptr)
                    << KindName(kind) << ": clip " << name << " moves " << track.path;
    }
    TestWorld w;
    GameObject& tiger = w.Create("Tiger");
    BuildTigerBody(tiger);
    for (const auto& [name, clip] : TigerClips().clips)
        for (const ClipTrack& track : clip->tracks)
            EXPECT_NE(tiger.transform.Find(track.path), nullptr) << "tiger clip " << name << " moves " << track.path;
}

TEST(CharacterBodies, StandOnTheGroundAtTheirKindsHeight) {
    struct Case {
        BodyKind kind;
        float lowest, highest;  // metres above the owner
    };
    for (auto [kind, lowest, highest] : {Case{BodyKind::Robot, 1.8f, 2.0f}, {BodyKind::Civilian, 1.65f, 1.85f},
                                         {BodyKind::Officer, 1.7f, 1.95f}, {BodyKind::Gangster, 1.65f, 1.9f},
                                         {BodyKind::Droid, 1.7f, 1.95f}}) {
        for (int scheme : {0, 2, 5, -1}) {  // out-of-range schemes wrap
            TestWorld w;
            GameObject& owner = w.Create("Owner");
            // The owner stands off the origin and 1 m up, so a body built round the world's origin
            // fails. Heights below are therefore measured from y = 1.
            owner.transform.SetPosition({3, 1, -2});
            BuildHumanoidBody(owner, kind, scheme);
            Bounds b = Extent(owner);
            EXPECT_NEAR(b.min().y, 1, 0.03f) << KindName(kind) << ": the soles on the ground";
            EXPECT_GE(b.max().y - 1, lowest) << KindName(kind);
            EXPECT_LE(b.max().y - 1, highest) << KindName(kind);
            EXPECT_NEAR(b.center.x, 3, 0.05f) << KindName(kind) << ": built round the owner";
        }
    }
    TestWorld w;
    GameObject& tiger = w.Create("Tiger");
    BuildTigerBody(tiger);
    EXPECT_NEAR(Extent(tiger).min().y, 0, 0.03f) << "the tiger's paws on the ground";
}

TEST(CharacterBodies, PartLooksAreFoundByJointName) {
    TestWorld w;
    GameObject& owner = w.Create("Owner");
    BuildHumanoidBody(owner, BodyKind::Officer, 1);
    for (const char* joint : {"Torso", "Head", "UpperArmR", "LowerLegL", "HandR"}) {
        // The look is a direct child of the joint and carries the renderer. A name that the body
        // does not have gives null, as "Tail" shows below.
        GameObject* look = BodyPartLook(owner, joint);
        ASSERT_NE(look, nullptr) << joint;
        EXPECT_EQ(look->transform.Parent()->gameObject->name, joint);
        EXPECT_NE(look->GetComponent<Renderer>(), nullptr) << joint;
    }
    EXPECT_EQ(BodyPartLook(owner, "Tail"), nullptr);
}

TEST(CharacterClips, StatesGetTheirClipAndTheWalkingOnesFollowTheSpeed) {
    AnimatorController c;
    c.AddParameter("Speed", AnimatorControllerParameterType::Float);
    // The names cover the ways a state can be matched: Punch has a clip of its own name, Airborne
    // takes the one called Fall, and Unknown is left without a motion.
    for (const char* s : {"Idle", "Walk", "Run", "Punch", "Airborne", "Unknown"}) c.AddState(s, 1.0f, true);
    AnimateStates(c, HumanoidClips());
    EXPECT_EQ(c.FindState("Punch")->motion, HumanoidClips().clips.at("Punch"));
    EXPECT_EQ(c.FindState("Airborne")->motion, HumanoidClips().clips.at("Fall")) << "in the air, falling";
    EXPECT_EQ(c.FindState("Unknown")->motion, nullptr);
    EXPECT_EQ(c.FindState("Walk")->speedParameter, "Speed");
    EXPECT_FLOAT_EQ(c.FindState("Walk")->speedReference, 1.6f);
    EXPECT_FLOAT_EQ(c.FindState("Run")->speedReference, 5.0f);
    EXPECT_TRUE(c.FindState("Punch")->speedParameter.empty()) << "a strike plays at its own pace";

    // Without a Speed parameter the state must not name one, or it would refer to something this
    // controller does not have.
    AnimatorController noSpeed;
    noSpeed.AddState("Walk", 1.0f, true);
    AnimateStates(noSpeed, HumanoidClips());
    EXPECT_TRUE(noSpeed.FindState("Walk")->speedParameter.empty()) << "no parameter to follow";
}

TEST(CharacterClips, TigerWalksAndRunsWithItsSpeedOverTheGround) {
    TestWorld w;
    GameObject* tiger = nullptr;
    w.Build([&] {
        tiger = &w.Create("Tiger");
        BuildTigerBody(*tiger);
        AnimateTiger(*tiger);
    });
    auto* animator = tiger->GetComponent<Animator>();
    struct Case {
        float speed;  // m/s, the tiger slid along by hand
        const char* state;
    };
    // The cases share one tiger, so each begins in the state the last one left. Idle comes last,
    // so that the strike below starts from a standstill.
    for (auto [speed, state] : {Case{2, "Walk"}, {8, "Run"}, {0, "Idle"}}) {
        for (int i = 0; i < 60; ++i) {
            // Sixty steps of speed / 60 make one second at that speed. The tiger is moved by its
            // transform alone, so the animator's speed has to come from the change of position.
            tiger->transform.SetPosition(tiger->transform.Position() + Vector3(0, 0, speed / 60));
            w.Step();
        }
        EXPECT_EQ(animator->CurrentStateName(), state) << speed << " m/s";
    }
    Transform* leg = tiger->transform.Find(bodypath::FrontLegL);
    animator->SetTrigger("Action");
    w.StepSeconds(0.3f);
    w.world.GetModule<AnimationSystem>().ApplyPoses();
    EXPECT_EQ(animator->CurrentStateName(), "Attack");
    // The point 0.4 m below the leg's joint stands for the paw. It is compared with the tiger's
    // own height, where the paws rest, so it must have risen by more than 0.7 m.
    EXPECT_GT(leg->TransformPoint({0, -0.4f, 0}).y, tiger->transform.Position().y + 0.7f)
        << "the front paw comes up to strike";
}

namespace {
// The robot's poses: where its parts are at a moment of a state.
struct PosedRobot {
    TestWorld w;
    // Both pointers refer to objects that live in the world above, so they are valid only as long
    // as this fixture is.
    GameObject* robot = nullptr;
    Animator* animator = nullptr;

    PosedRobot() {
        w.Build([&] { robot = &MakeRobotForm(); });
        animator = robot->GetComponent<Animator>();
    }
    // Plays the state, lets the time pass, then writes the pose to the transforms; a call to Local
    // made before this last step could read an older pose.
    void PoseAt(const std::string& state, float seconds) {
        animator->Play(state);
        w.StepSeconds(seconds);
        w.world.GetModule<AnimationSystem>().ApplyPoses();
    }
    // Takes a point from a part's space to the world and back into the robot's, so the result can
    // be compared with the LocalPosition of a direct child of the robot. The path must exist,
    // since the found part is used without a check.
    Vector3 Local(const char* path, Vector3 point = Vector3(0)) {
        return robot->transform.InverseTransformPoint(robot->transform.Find(path)->TransformPoint(point));
    }
};
}  // namespace

TEST(RobotPoses, AimedGunsEndAtTheMuzzleTheirShotsLeaveFrom) {
    PosedRobot r;
    auto* input = r.robot->GetComponent<ThirdPersonInput>();
    // Slots count from 1 and the Guns array from 0, hence slot - 1 below.
    for (int slot = 1; slot <= 4; ++slot) {
        input->SelectWeapon(slot);
        r.animator->SetBool("Aiming", true);  // as the gun holds it while its button is down
        r.PoseAt("Shoot", 0.35f);
        ASSERT_EQ(r.animator->CurrentStateName(), "Shoot");
        Gun& gun = *input->Guns[slot - 1];
        Transform* model = gun.transform().Find("Model");
        Vector3 barrelEnd = model->TransformPoint({0, 0, 0.5f});  // the box is 1 long before its scale
        Vector3 m = gun.muzzle->transform.Position();
        EXPECT_LT(Vec3::Distance(barrelEnd, m), 0.2f) << "gun " << slot << ": barrel " << barrelEnd.x << ", "
                                                      << barrelEnd.y << ", " << barrelEnd.z << " muzzle " << m.x
                                                      << ", " << m.y << ", " << m.z;
        // A dot product above 0.95 lets the barrel point at most about 18 degrees away from
        // straight ahead.
        EXPECT_GT(glm::dot(model->Forward(), r.robot->transform.Forward()), 0.95f) << "gun " << slot << " aims ahead";
    }
}

TEST(RobotPoses, StrikesReachTheirCollidersInsideTheirWindows) {
    struct Case {
        const char* strike;
        float at;  // seconds: the middle of the strike's window
        const char* collider;
        const char* limb;  // the joint whose far end lands the blow
        float reach;       // metres from the joint to that end
    };
    for (auto [strike, at, collider, limb, reach] :
         {Case{"Punch", 0.25f, "PunchCollider", bodypath::HandR, 0.0f},
          {"PunchB", 0.25f, "PunchBCollider", "Model/Hips/Torso/UpperArmL/LowerArmL/HandL", 0.0f},
          {"StrikeKick", 0.38f, "HighKickCollider", bodypath::LowerLegR, 0.4f},
          {"BigKick", 0.5f, "BigKickCollider", bodypath::LowerLegR, 0.4f}}) {
        // A new robot for each strike, so that no pose or state is carried over from the one
        // before.
        PosedRobot r;
        r.w.Build([&] { AddRobotMelee(*r.robot, false); });
        // Taken before the strike is played, as the position to compare with. Limbs run down their
        // joint's local y: a reach of 0.4 below the lower leg's joint is the foot, and 0 is the
        // hand's joint itself.
        Vector3 rest = r.Local(limb, {0, -reach, 0});
        r.PoseAt(strike, at);
        Vector3 blow = r.Local(limb, {0, -reach, 0});
        Transform* c = r.robot->transform.Find(collider);
        ASSERT_NE(c, nullptr) << collider;
        float radius = c->gameObject->GetComponent<SphereCollider>()->radius;
        // The limb may end up to 0.15 m outside the sphere, since the check is on a single point
        // and not on the limb's thickness.
        EXPECT_LT(Vec3::Distance(blow, c->LocalPosition()), radius + 0.15f)
            << strike << ": the blow lands in its collider, at " << blow.x << ", " << blow.y << ", " << blow.z;
        // At rest the limb must be outside the sphere; otherwise the check above could pass
        // without the strike moving anything.
        EXPECT_GT(Vec3::Distance(rest, c->LocalPosition()), radius) << strike << ": and is not there at rest";
    }
}

/*
 * Checks the player's robot as MakeRobotForm builds it and as it behaves under input. The tests of
 * its parts and guns build it in a bare TestWorld with options of their own, while the footstep
 * and camera tests take a RobotFixture, which brings the robot, its input and its camera together.
 * Each test, and each footstep case, makes a new world, so no state passes between them. Only the
 * footstep test steps frames and holds controls; the others look at the robot as it starts.
 */
#include <gtest/gtest.h>

#include "audio/CharacterSoundController.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "tests/packages/RobotFixture.h"

namespace {

TEST(RobotForm, IsTaggedPlayerOnEveryColliderAndCarriesItsParts) {
    TestWorld w;
    GameObject* robot = nullptr;
    w.Build([&] { robot = &MakeRobotForm({.name = "RobotPlayer", .position = {3, 0, 4}, .heading = 90}); });
    EXPECT_EQ(robot->name, "RobotPlayer");
    EXPECT_NEAR(Vec3::Distance(robot->transform.Position(), {3, 0, 4}), 0, 1e-4f);
    EXPECT_NEAR(robot->transform.EulerAngles().y, 90, 0.01f);
    // The argument true takes in inactive children, so colliders on hidden parts must carry the
    // player's tag and layer too.
    for (auto* c : robot->GetComponentsInChildren<Collider>(true)) {
        EXPECT_EQ(c->gameObject->tag, "Player") << c->gameObject->name;
        EXPECT_EQ(c->gameObject->layer, Layers::Player) << c->gameObject->name;
    }
    EXPECT_NE(robot->GetComponent<CapsuleCollider>(), nullptr);
    EXPECT_NE(robot->GetComponent<Rigidbody>(), nullptr);
    EXPECT_NE(robot->GetComponent<CharacterMotor>(), nullptr);
    EXPECT_NE(robot->GetComponent<ThirdPersonInput>(), nullptr);
    EXPECT_NE(robot->GetComponent<WalkingCharacter>(), nullptr);
    auto* animator = robot->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    for (const char* p : {"Dead", "Dance", "Speed", "Grounded"}) EXPECT_TRUE(animator->HasParameter(p)) << p;
    Transform* model = robot->transform.Find("Model");
    ASSERT_NE(model, nullptr) << "it has a look";
    EXPECT_GT(model->ChildCount(), 0);
}

// The walk and the run play a footstep as each foot lands; standing still plays none.
TEST(RobotForm, FootstepsFollowTheWalkAndTheRun) {
    struct Case {
        float forward;
        bool run;
        int fewest, most;  // steps heard in 3 s
    };
    // Only the first entry names Case; the type of the others follows from it. The bounds are
    // wide: 3 to 12 steps in 3 s is a walk of one to four steps a second.
    for (auto [forward, run, fewest, most] : {Case{0, false, 0, 0}, {1, false, 3, 12}, {1, true, 5, 20}}) {
        SCOPED_TRACE(run ? "run" : forward > 0 ? "walk" : "stand");
        RobotFixture f;
        auto* feet = f.robot->GetComponent<CharacterSoundController>();
        ASSERT_NE(feet, nullptr);
        ASSERT_TRUE(feet->AudioPlayer && feet->FootSound);
        f.w.SetAxis("Vertical", forward);
        if (run) f.w.Press("Sprint");
        int steps = 0;
        // Starts from the present state, so a sound already playing before the first frame is not
        // counted as a step.
        bool was = feet->AudioPlayer->isPlaying();
        for (int frame = 0; frame < 180; ++frame) {
            f.w.Step();
            bool now = feet->AudioPlayer->isPlaying();
            // Counts only the change from silent to playing, so a sound that lasts several frames
            // is one step: silent, playing, playing, silent, playing gives 2. A step that starts
            // while the last one still sounds adds nothing.
            steps += now && !was;
            was = now;
        }
        EXPECT_GE(steps, fewest);
        EXPECT_LE(steps, most);
        EXPECT_FALSE(f.w.log.ContainsFragment("has no receiver"));
    }
}

TEST(RobotForm, FourGunsWithTheCallersDamageLoadedFromTheirReserve) {
    TestWorld w;
    GameObject* robot = nullptr;
    w.Build([&] {
        robot = &MakeRobotForm({.gunDamage = {11, 22, 33.5f, 44}, .gunReserve = {70, 250, 5, 0}});
    });
    auto* input = robot->GetComponent<ThirdPersonInput>();
    // The loop below indexes guns 0 to 3, so a different count must stop the test here.
    ASSERT_EQ(input->Guns.size(), 4u);
    const float damage[] = {11, 22, 33.5f, 44};
    const int total[] = {70, 250, 5, 0};
    for (int i = 0; i < 4; ++i) {
        Gun& gun = *input->Guns[i];
        EXPECT_FLOAT_EQ(gun.damage, damage[i]) << "gun " << i + 1;
        // The caller's reserve is the gun's whole supply, and the first magazine is filled out of
        // it. With 5 rounds and a magazine of 30, say, 5 are loaded and none are left; with 0 the
        // gun starts empty. The next check shows that no round is lost or added.
        EXPECT_EQ(gun.loaded, std::min(gun.magazineSize, total[i])) << "gun " << i + 1;
        EXPECT_EQ(gun.loaded + gun.reserve, total[i]) << "gun " << i + 1;
        EXPECT_FALSE(gun.armed) << "gun " << i + 1;
        EXPECT_FALSE(gun.gameObject->ActiveSelf()) << "gun " << i + 1;
    }
}

TEST(RobotForm, CameraIsTheMainCameraBehindTheRobot) {
    RobotFixture f(45);
    GameObject& camera = *f.camera->gameObject;
    EXPECT_EQ(camera.tag, "MainCamera");
    EXPECT_EQ(Camera::main(), camera.GetComponent<Camera>());
    // The links must all meet in one camera: it follows this robot, the input steers by it and
    // every gun aims through it.
    EXPECT_EQ(f.camera->target.get(), f.robot);
    EXPECT_EQ(f.input->camera.get(), f.camera);
    for (auto& gun : f.input->Guns) EXPECT_EQ(gun->aimCamera.get(), f.camera);
    EXPECT_NEAR(f.camera->horizontalAngle, 45, 0.01f) << "starts behind the robot's heading";
}

}  // namespace

/*
 * Flies a drone by simulated keys and checks its speed, turning, lean, rotor speeds and the camera
 * that trails it. Keys go to the current InputSystem, DroneMovement turns them into inputs and
 * body velocity, and the propellers and follow camera work from the same drone. DroneFixture holds
 * that drone in empty air at height 30, and CameraFixture adds the camera in a second build, once
 * there is a drone to find. The tests hold a key, step the world, then read the result.
 */
#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/packages/drone/DroneFollowCamera.h"
#include "platform/packages/drone/DroneMovement.h"
#include "platform/packages/drone/DronePropellers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/TestWorld.h"

namespace {

struct DroneFixture {
    TestWorld w;
    GameObject* drone = nullptr;
    DroneMovement* flight = nullptr;
    Rigidbody* body = nullptr;
    GameObject* model = nullptr;
    DronePropellers* props = nullptr;
    std::vector<GameObject*> rotors;  // front left, front right, back left, back right

    explicit DroneFixture(float heading = 0, float frameStep = 1.0f / 60.0f) : w(frameStep) {
        w.Build([&] {
            drone = &w.Create("Drone");
            drone->transform.SetPositionAndRotation({0, 30, 0}, Quat::Euler(0, heading, 0));
            body = &drone->AddComponent<Rigidbody>();
            drone->AddComponent<BoxCollider>().size = {1.8f, 1, 4};
            model = &w.Create("Model", &drone->transform);
            // The order matters: indices 0 and 1 are the front pair, 2 and 3 the rear, and the
            // propeller test reads speeds by these numbers.
            for (Vector3 at : {Vector3(-1.5f, 0.8f, 1.4f), Vector3(1.5f, 0.8f, 1.4f), Vector3(-1.5f, 0.8f, -1.4f),
                               Vector3(1.5f, 0.8f, -1.4f)}) {
                GameObject& rotor = w.Create("Rotor", &model->transform);
                rotor.transform.SetLocalPosition(at);
                rotors.push_back(&rotor);
            }
            flight = &drone->AddComponent<DroneMovement>();
            // The lean goes to this child, so the body and its collider can stay level.
            flight->tiltModel = model;
            props = &drone->AddComponent<DronePropellers>();
            for (GameObject* r : rotors) props->propellers.push_back(r);
        });
        w.Step();
    }
    void Key(KeyCode key, bool down) {
        // Goes to whichever input system is current, not to a given fixture's world, so drive only
        // the fixture built last.
        down ? InputSystem::Current().PressKey(key) : InputSystem::Current().ReleaseKey(key);
    }
    Vector3 position() const { return drone->transform.Position(); }
};

TEST(DroneMovement, HoversWhereItIsWithNothingHeld) {
    DroneFixture f;
    f.w.StepSeconds(3);
    EXPECT_NEAR(Vec3::Distance(f.position(), {0, 30, 0}), 0, 0.01f);
    EXPECT_FALSE(f.body->useGravity);
}

TEST(DroneMovement, EachKeyFliesItsWay) {
    struct Case {
        KeyCode key;
        Vector3 direction;  // in the drone's own axes
        float topSpeed;
    };
    // Lends its default top speeds to the table; they are copied into the cases, and each case
    // then flies a drone of its own.
    DroneFixture probe;
    const DroneMovement& d = *probe.flight;
    for (auto [key, direction, top] : {Case{KeyCode::W, Vec3::forward, d.maxForwardSpeed},
                                       Case{KeyCode::S, Vec3::back, d.maxForwardSpeed},
                                       Case{KeyCode::A, Vec3::left, d.maxSideSpeed},
                                       Case{KeyCode::D, Vec3::right, d.maxSideSpeed},
                                       Case{KeyCode::I, Vec3::up, d.maxVerticalSpeed},
                                       Case{KeyCode::K, Vec3::down, d.maxVerticalSpeed}}) {
        DroneFixture f(90);  // facing +x: forward is +x, right is -z
        f.Key(key, true);
        f.w.StepSeconds(4);
        // Turned 90 degrees, forward (0, 0, 1) becomes (1, 0, 0) and right (1, 0, 0) becomes (0,
        // 0, -1), so D should end at maxSideSpeed toward -z.
        Vector3 expected = Quat::Euler(0, 90, 0) * direction * top;
        EXPECT_NEAR(Vec3::Distance(f.body->velocity, expected), 0, 0.02f * top) << KeyName(key);
        EXPECT_NEAR(f.flight->heading, 90, 0.01f) << KeyName(key) << " does not turn it";
    }
}

TEST(DroneMovement, JAndLTurnItAtItsTurnSpeed) {
    for (auto [key, sign] : {std::pair{KeyCode::J, -1.0f}, std::pair{KeyCode::L, 1.0f}}) {
        DroneFixture f(90);
        f.Key(key, true);
        f.w.StepSeconds(1);
        // One second of turning equals turnSpeed in degrees. DeltaAngle wraps at 180, so a
        // turnSpeed beyond that would need a shorter run.
        EXPECT_NEAR(Mathf::DeltaAngle(90, f.flight->heading), sign * f.flight->turnSpeed, 2) << KeyName(key);
        EXPECT_NEAR(f.drone->transform.EulerAngles().y, f.flight->heading, 0.5f) << "the body follows its heading";
        EXPECT_NEAR(Vec3::Distance(f.position(), {0, 30, 0}), 0, 0.01f) << "turning on the spot";
    }
}

TEST(DroneMovement, LeansItsModelIntoTheFlight) {
    DroneFixture f;
    f.Key(KeyCode::W, true);
    f.Key(KeyCode::A, true);
    f.w.StepSeconds(2);
    Vector3 lean = f.model->transform.LocalEulerAngles();
    EXPECT_NEAR(lean.x, f.flight->maxTilt, 0.5f) << "nose down going forward";
    EXPECT_NEAR(lean.z, f.flight->maxTilt, 0.5f) << "rolled into the slide to the left";
    EXPECT_NEAR(f.drone->transform.EulerAngles().x, 0, 0.01f) << "the body stays level";
}

TEST(DroneMovement, ACustomFeedTakesItsInputsFromAnotherComponentNotTheKeys) {
    DroneFixture f;
    f.flight->customFeed = true;
    f.Key(KeyCode::W, true);
    f.w.StepSeconds(1);
    EXPECT_EQ(f.flight->forwardInput, 0);
    EXPECT_NEAR(Vec3::Magnitude(f.body->velocity), 0, 0.01f);
    // With customFeed on, the keys do not overwrite this, so one assignment holds the climb for
    // the 3 seconds.
    f.flight->upwardInput = 1;
    f.w.StepSeconds(3);
    EXPECT_GT(f.body->velocity.y, 0.9f * f.flight->maxVerticalSpeed);
}

TEST(DronePropellers, SpinFasterToClimbAndBehindThePush) {
    DroneFixture f;
    f.w.Step();
    for (float s : f.props->speeds) EXPECT_FLOAT_EQ(s, f.props->idleSpeed) << "idle with nothing held";

    f.Key(KeyCode::I, true);
    f.w.Step(2);
    EXPECT_FLOAT_EQ(f.props->baseSpeed, f.props->idleSpeed + f.props->climbSpeed);
    // The climb key is let go first, so the difference between front and rear comes from the push
    // alone.
    f.Key(KeyCode::I, false);
    f.Key(KeyCode::W, true);
    f.w.Step(2);
    const auto& s = f.props->speeds;
    EXPECT_GT(s[2], s[0]) << "the rear ones spin up to tip the nose forward";
    EXPECT_GT(s[3], s[1]);
    // Taken before a single step: over 1 degree in a 60th of a second means more than 60 degrees a
    // second.
    Quaternion before = f.rotors[0]->transform.LocalRotation();
    f.w.Step();
    EXPECT_GT(Quat::Angle(before, f.rotors[0]->transform.LocalRotation()), 1) << "and they turn";
}

// One physics step a frame, so each frame's turn of the wheel is taken.
struct CameraFixture : DroneFixture {
    DroneFollowCamera* camera = nullptr;
    // Frames last 0.02 seconds in place of the default 60th; heading 0 puts the trailing camera on
    // the -z side.
    CameraFixture() : DroneFixture(0, 0.02f) {
        w.Build([&] {
            GameObject& o = w.Create("DroneCamera");
            camera = &o.AddComponent<DroneFollowCamera>();
        });
        w.Step();
    }
};

TEST(DroneFollowCamera, FindsTheActiveDroneAndTrailsBehindAndAboveIt) {
    CameraFixture f;
    EXPECT_EQ(f.camera->drone.get(), f.drone) << "picked without being told";
    Vector3 at = f.camera->transform().Position();
    EXPECT_NEAR(at.z, -f.camera->distance, 0.01f);
    EXPECT_NEAR(at.y, 30 + f.camera->height, 0.01f);

    f.Key(KeyCode::W, true);
    f.w.StepSeconds(3);
    float trailing = f.position().z - f.camera->transform().Position().z;
    EXPECT_GT(trailing, f.camera->distance + 0.5f) << "it eases after the drone, a little behind";
}

TEST(DroneFollowCamera, TheWheelChangesTheDistanceUnlessTheCameraIsForced) {
    CameraFixture f;
    InputSystem::Current().Scroll({0, 2});
    f.w.StepSeconds(0.1f);
    // The distance starts at 10, and scrolling up by 2 takes 2 * scrollSpeed off it.
    EXPECT_FLOAT_EQ(f.camera->distance, 10 - 2 * f.camera->scrollSpeed);
    // Far more than the limits allow, so the distance must stop exactly at maxDistance.
    InputSystem::Current().Scroll({0, -100});
    f.w.StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(f.camera->distance, f.camera->maxDistance) << "kept within its limits";

    f.camera->forceMovement = true;
    InputSystem::Current().Scroll({0, 3});
    f.w.StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(f.camera->distance, f.camera->maxDistance);
    // Heading 90 faces +x, so right behind is -x and position minus camera is +distance. The 0.05
    // seconds that follow are only a few frames, too few for an easing camera to come round.
    f.flight->heading = 90;
    f.w.StepSeconds(0.05f);
    Vector3 behind = f.position() - f.camera->transform().Position();
    EXPECT_NEAR(behind.x, f.camera->distance, 0.05f) << "forced: held right behind, no lag";
}

}  // namespace

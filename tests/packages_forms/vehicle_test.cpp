/*
 * Drives a car through simulated input axes or touch buttons and checks what its controller, its
 * rigidbody and its follow camera do over simulated time. CarFixture supplies the world, the car
 * and its controller; a test sets an axis, steps the world and then reads speed, heading or
 * position. Input takes effect only as the world steps, so the checks come after a step or a
 * stretch of seconds. The camera tests add a rig that is given the car to follow and compare its
 * place with the distance and height it is set to.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Camera.h"
#include "tests/packages_forms/VehicleFixture.h"

namespace {

TEST(CarController, FullThrottleDrivesAlongTheHeadingUpToTopSpeed) {
    CarFixture f(90);  // facing +x
    EXPECT_TRUE(f.controller->isGrounded);
    f.w.SetAxis("Vertical", 1);
    f.w.StepSeconds(1);
    // Starting from rest, the speed after one second equals the acceleration in number, so the two
    // can be compared directly; the tolerance leaves room for the first steps and for losses.
    EXPECT_NEAR(f.controller->speed, f.controller->engineAcceleration, 0.6f) << "about a second of acceleration";
    f.w.StepSeconds(5);
    EXPECT_NEAR(f.controller->speed, f.controller->maxSpeed, 0.01f);
    EXPECT_NEAR(f.flatVelocity().x, f.controller->maxSpeed, 0.05f);
    EXPECT_NEAR(f.flatVelocity().z, 0, 0.05f);
    EXPECT_GT(f.position().x, 100);
    EXPECT_NEAR(f.position().z, 0, 0.1f);
}

TEST(CarController, PullingBackBrakesFirstAndThenReverses) {
    CarFixture f;
    f.w.SetAxis("Vertical", 1);
    f.w.StepSeconds(2);
    float cruising = f.controller->speed;
    ASSERT_GT(cruising, 10);

    f.w.SetAxis("Vertical", -1);
    // Two steps are enough for the controller to take in the axis, yet too few to stop the car, so
    // the pedal is seen while the car still rolls forward.
    f.w.Step(2);
    EXPECT_GT(f.controller->brakeInput, 0.99f) << "still rolling forward: the pedal brakes";
    EXPECT_EQ(f.controller->throttleInput, 0);
    // The brakes (and the coasting) take it down at 27 m/s²: about 0.7 s from 18 m/s.
    f.w.StepSeconds(0.8f);
    // From 18 m/s at 27 m/s² the stop takes 18 / 27 = 0.67 s. The pedal stays back, so the rest of
    // the 0.8 s may already go into reversing; only an upper limit is checked.
    EXPECT_LT(f.controller->speed, 0.5f);
    f.w.StepSeconds(3);
    EXPECT_EQ(f.controller->throttleInput, -1) << "standing: the pedal reverses";
    EXPECT_NEAR(f.controller->speed, -f.controller->maxReverseSpeed, 0.01f);
}

TEST(CarController, SteeringTurnsTheCarOnlyWhileItRolls) {
    struct Case {
        float throttle, steer;
        float turn;  // sign of the heading change
    };
    // The cases are standing, forward right, forward left and reverse right. In reverse the same
    // steering turns the heading the other way, hence -1 for the last.
    for (auto [throttle, steer, turn] : {Case{0, 1, 0}, Case{1, 1, 1}, Case{1, -1, -1}, Case{-1, 1, -1}}) {
        CarFixture f;
        f.w.SetAxis("Vertical", throttle);
        f.w.StepSeconds(1.5f);
        float before = f.heading();
        f.w.SetAxis("Horizontal", steer);
        f.w.StepSeconds(0.5f);
        // The heading is compared through the signed shortest angle, so a turn that passes from
        // 359 to 1 degrees counts as 2 and not as -358.
        float turned = Mathf::DeltaAngle(before, f.heading());
        std::string what = "throttle " + std::to_string(throttle) + ", steer " + std::to_string(steer);
        if (turn == 0)
            EXPECT_NEAR(turned, 0, 0.1f) << what;
        else
            EXPECT_GT(turned * turn, 5) << what;
    }
}

// Driven nose first into a wall, the car stops; steering with the throttle
// held turns it away, and it drives free along the wall.
TEST(CarController, SteeringFreesACarPushedAgainstAWall) {
    CarFixture f;
    f.w.Build([&] {
        GameObject& wall = f.w.Create("Wall");
        // The wall is 1 m thick and centred at z = 8, so the car meets its near face at z = 7.5.
        // It is 40 m wide, so the car cannot simply slip round its end.
        wall.transform.SetPosition({0, 2, 8});
        wall.AddComponent<BoxCollider>().size = {40, 4, 1};
    });
    f.w.SetAxis("Vertical", 1);
    f.w.StepSeconds(3);
    ASSERT_LT(Vec3::Magnitude(f.flatVelocity()), 1.5f) << "stopped at the wall";
    f.w.SetAxis("Horizontal", 1);
    f.w.StepSeconds(2);
    // The steering is centred again while the throttle stays held, so the last second shows the
    // car driving off on its new heading.
    f.w.SetAxis("Horizontal", 0);
    f.w.StepSeconds(1);
    EXPECT_GT(std::abs(Mathf::DeltaAngle(0, f.heading())), 30) << "turned away from the wall";
    EXPECT_GT(Vec3::Magnitude(f.flatVelocity()), 3) << "and drives on";
}

TEST(CarController, TheTyresHoldTheCarAgainstSlidingSideways) {
    CarFixture f;
    f.body->velocity = {8, 0, 0};  // shoved sideways
    f.w.StepSeconds(1);
    EXPECT_LT(std::abs(f.body->velocity.x), 0.1f);
}

TEST(CarController, DrivesNothingInTheAirOrWhenFrozen) {
    {
        CarFixture f(0, {0, 30, 0});
        f.w.SetAxis("Vertical", 1);
        f.w.StepSeconds(1);
        EXPECT_FALSE(f.controller->isGrounded);
        EXPECT_NEAR(Vec3::Magnitude(f.flatVelocity()), 0, 0.01f) << "falling, not driving";
        EXPECT_LT(f.body->velocity.y, -5);
    }
    {
        CarFixture f;
        f.body->isKinematic = true;
        f.w.SetAxis("Vertical", 1);
        f.w.StepSeconds(1);
        EXPECT_NEAR(Vec3::Magnitude(f.position()), 0, 0.01f) << "a frozen car stays put";
    }
}

TEST(CarController, RightsItselfOnItsWheels) {
    // The car starts rolled by 25 degrees, where up.y is cos 25 = 0.906. The limit of 0.995 below
    // allows a remaining tilt of less than 6 degrees.
    CarFixture f(0, {0, 0.2f, 0}, {0, 0, 25});
    f.w.StepSeconds(2);
    Vector3 up = f.car->transform.Up();
    EXPECT_GT(up.y, 0.995f) << "tilt left " << Vec3::Angle(up, Vec3::up) << " degrees";
}

TEST(CarController, ReadsItsMobilePedalsAndLetsGoOfThemOnReset) {
    CarFixture f;
    TouchButton* gas = nullptr;
    TouchButton* right = nullptr;
    VehicleMobileButtons* pedals = nullptr;
    f.w.Build([&] {
        GameObject& set = f.w.Create("Pedals");
        pedals = &set.AddComponent<VehicleMobileButtons>();
        gas = &f.w.Create("Gas", &set.transform).AddComponent<TouchButton>();
        right = &f.w.Create("Right", &set.transform).AddComponent<TouchButton>();
        gas->buttonName = "Gas";
        right->buttonName = "Right";
        pedals->gasButton = gas;
        pedals->rightButton = right;
        f.controller->mobileButtons = pedals;
    });
    Touch(*gas, 1);
    Touch(*right, 2);
    f.w.StepSeconds(1.5f);
    EXPECT_EQ(f.controller->throttleInput, 1);
    EXPECT_EQ(f.controller->steerInput, 1);
    EXPECT_GT(f.controller->speed, 8);

    // The reset has to clear the buttons as well as the values read from them, and at once: all
    // four are checked before the next step. The controller follows only when the world steps
    // again.
    pedals->ResetAllInputs();
    EXPECT_FALSE(gas->IsPressed());
    EXPECT_FALSE(right->IsPressed());
    EXPECT_EQ(pedals->gasInput, 0);
    EXPECT_EQ(pedals->steerInput, 0);
    f.w.Step();
    EXPECT_EQ(f.controller->throttleInput, 0) << "the car coasts";
    EXPECT_EQ(f.controller->steerInput, 0);

    Touch(*gas);
    f.w.Step();
    // The gas button is never let go here; hiding its parent alone has to release the throttle.
    pedals->gameObject->SetActive(false);
    f.w.Step();
    EXPECT_EQ(f.controller->throttleInput, 0) << "hidden pedals hold nothing";
}

TEST(VehicleCamera, StartsRightBehindItsVehicleAndSwingsRoundAfterIt) {
    CarFixture f(90);
    VehicleCamera* follow = nullptr;
    f.w.Build([&] {
        GameObject& rig = f.w.Create("CarCamera");
        follow = &rig.AddComponent<VehicleCamera>();
        follow->playerCar = f.car;
        f.w.Create("Camera", &rig.transform).AddComponent<Camera>();
        rig.SetActive(false);
    });
    // The rig was built inactive, and no step runs between this activation and the checks below.
    // It must therefore take its place as it is switched on, without easing in from the origin.
    follow->gameObject->SetActive(true);
    Vector3 car = f.position();
    Vector3 rig = follow->transform().Position();
    EXPECT_NEAR(rig.x, car.x - follow->TPSDistance, 0.01f) << "behind a car facing +x";
    EXPECT_NEAR(rig.z, car.z, 0.01f);
    EXPECT_NEAR(rig.y, car.y + follow->TPSHeight, 0.01f);
    EXPECT_GT(follow->transform().Forward().x, 0.9f) << "looking at the car";

    f.car->transform.SetEulerAngles({0, 180, 0});
    f.w.Step();
    // The car has jumped from yaw 90 to 180. After one step the camera must have begun to turn,
    // but by less than 30 of the 90 degrees.
    float early = follow->currentYaw;
    EXPECT_GT(early, 90.5f);
    EXPECT_LT(early, 120) << "it lags behind the turn";
    f.w.StepSeconds(3);
    EXPECT_NEAR(Mathf::DeltaAngle(follow->currentYaw, 180), 0, 0.5f);
}

// A building behind the car: the follow camera stands in front of its wall,
// not inside it, and eases back out once the car has driven clear.
TEST(VehicleCamera, StaysInFrontOfAWallBehindTheVehicle) {
    CarFixture f(0);
    VehicleCamera* follow = nullptr;
    GameObject* building = nullptr;
    f.w.Build([&] {
        building = &f.w.Create("Building");
        building->transform.SetPosition({0, 5, -8});
        building->AddComponent<BoxCollider>().size = {20, 10, 6};  // its face 5 m behind the car
        GameObject& rig = f.w.Create("CarCamera");
        follow = &rig.AddComponent<VehicleCamera>();
        follow->playerCar = f.car;
        f.w.Create("Camera", &rig.transform).AddComponent<Camera>();
    });
    f.w.Step();
    Vector3 at = follow->transform().Position();
    EXPECT_GT(at.z, -5.0f) << "in front of the wall's face";
    EXPECT_LT(at.z, -2.0f) << "still behind the car";
    // With the wall gone the whole distance is free at once. One step may carry the camera at most
    // to z = -5.5, half a metre behind where the face stood.
    building->SetActive(false);
    f.w.Step();
    EXPECT_GT(follow->transform().Position().z, -5.5f) << "no jump back";
    f.w.StepSeconds(2);
    EXPECT_NEAR(follow->transform().Position().z, -follow->TPSDistance, 0.1f);
}
// Someone behind the car is no wall: a walker stopped there, a gunman or a
// car queued behind leaves the follow camera at its distance.
TEST(VehicleCamera, PeopleAndCarsBehindTheVehicleLeaveTheCameraAtItsDistance) {
    struct Case {
        const char* what;
        int layer;
        Vector3 size;
    };
    for (const Case& c : {Case{"a walker", Layers::NPC, {0.5f, 1.8f, 0.5f}}, Case{"a gunman", Layers::Enemy, {0.5f, 1.8f, 0.5f}},
                          Case{"a queued car", Layers::Vehicle, {1.9f, 1.5f, 4.3f}}}) {
        CarFixture f(0);
        VehicleCamera* follow = nullptr;
        f.w.Build([&] {
            GameObject& someone = f.w.Create("Someone");
            someone.layer = c.layer;
            // The walker's centre lies at z = -(2.15 + 0.25 + 0.2) = -2.6 and the queued car's at
            // -(2.15 + 2.15 + 0.2) = -4.5, so both start 0.2 m behind the tail. Half the height as
            // y stands them on the ground.
            someone.transform.SetPosition({0, c.size.y * 0.5f, -(2.15f + c.size.z * 0.5f + 0.2f)});  // against the tail
            someone.AddComponent<BoxCollider>().size = c.size;
            GameObject& rig = f.w.Create("CarCamera");
            follow = &rig.AddComponent<VehicleCamera>();
            follow->playerCar = f.car;
            f.w.Create("Camera", &rig.transform).AddComponent<Camera>();
        });
        f.w.StepSeconds(0.5f);
        EXPECT_NEAR(follow->transform().Position().z, -follow->TPSDistance, 0.1f) << c.what;
    }
}
}  // namespace

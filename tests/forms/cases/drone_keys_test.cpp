// The flying car in the city's hub flies from the eight on-screen keys.
#include <gtest/gtest.h>

#include "forms/flying/MobileDroneMovement.h"
#include "platform/input/InputSystem.h"
#include "platform/packages/drone/DroneMovement.h"
#include "tests/forms/cases/FormsWorld.h"

namespace {
using enum Form;

TEST(DroneKeys, EachOnScreenKeyHoldsItsOwnFlightInput) {
    // The member pointer lets one loop read a different input field for each key. `way` is the
    // expected direction in the flyer's own frame; a `headingChange` of 0 marks a moving key, and
    // -1 or 1 a left or right turn.
    struct Case { KeyCode key; float DroneMovement::*input; Vector3 way; float headingChange; };
    const std::vector<Case> cases = {
        {KeyCode::W, &DroneMovement::forwardInput, Vec3::forward, 0},
        {KeyCode::S, &DroneMovement::backwardInput, Vec3::back, 0},
        {KeyCode::A, &DroneMovement::leftwardInput, Vec3::left, 0},
        {KeyCode::D, &DroneMovement::rightwardInput, Vec3::right, 0},
        {KeyCode::I, &DroneMovement::upwardInput, Vec3::up, 0},
        {KeyCode::K, &DroneMovement::downwardInput, Vec3::down, 0},
        {KeyCode::J, &DroneMovement::turnLeftInput, Vec3::zero, -1},
        {KeyCode::L, &DroneMovement::turnRightInput, Vec3::zero, 1},
    };
    FormsWorld f({.bikeCutscenePlayed = true});
    f.Become(FlyingCar);
    GameObject& flyer = f.Object(FlyingCar);
    auto* drone = flyer.GetComponent<DroneMovement>();
    ASSERT_TRUE(drone && flyer.GetComponent<MobileDroneMovement>());
    EXPECT_TRUE(drone->customFeed) << "the keys reach it through the game's feed";
    InputSystem& input = InputSystem::Current();
    for (const Case& c : cases) {
        // Taken again for every key, since the earlier keys have moved and turned the flyer.
        const float heading = drone->heading;
        const Vector3 start = flyer.transform.Position();
        input.PressKey(c.key);
        f.StepSeconds(1);
        EXPECT_EQ(drone->*c.input, 1) << KeyName(c.key);
        // Undoes the heading held at the press, turning the world displacement into the flyer's
        // frame: with a heading of 90, a move to the world's right counts as forward.
        Vector3 moved = Quat::Euler(0, -heading, 0) * (flyer.transform.Position() - start);
        if (c.headingChange == 0) {
            EXPECT_GT(glm::dot(moved, c.way), 3) << KeyName(c.key) << " flies its way";
        } else {
            // The sign folds both turns into one check: a left turn of -40 times -1 gives 40,
            // which passes 30.
            EXPECT_GT(Mathf::DeltaAngle(heading, drone->heading) * c.headingChange, 30) << KeyName(c.key) << " turns";
        }
        input.ReleaseKey(c.key);
        f.Step();
        EXPECT_EQ(drone->*c.input, 0) << KeyName(c.key) << " let go";
        // Without this pause, leftover speed from one key would leak into the next key's
        // displacement.
        f.StepSeconds(1.5f);  // comes to a hover
    }
}

}  // namespace

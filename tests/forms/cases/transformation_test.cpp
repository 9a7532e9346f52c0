// Each of the sixteen transformations from its own form: where the new form
// appears, the flags, the camera, controls and button sets, the burst, the
// event, and the buttons and burst 1 s later.
#include <gtest/gtest.h>

#include "platform/physics/Rigidbody.h"
#include "tests/forms/cases/FormsWorld.h"

namespace {
using enum Form;

// One row per transformation. hidden lists the button sets that are off right after the call;
// buttonsAfter is the set that appears 1 s later. A set can be in both: robot to car hides the
// car's buttons at once and shows them again when the burst ends.
struct Case {
    const char* operation;
    Form from, to;
    Vector3 offset;  // of the new form from where the old one stood
    std::vector<Form> hidden;
    Form buttonsAfter;
    const char* event;
};

// The bike and rickshaw rows name the car's buttons because a ride shows those. Several rows share
// an event, with TransformToCar sent for both rides too, and the names are matched letter for
// letter. Offsets are along the world's axes: 30 up for a take-off from robot or car, 2 for the
// tiger's, none for getting off.
const std::vector<Case> kCases = {
    {"TransformRobotToCar", Robot, Car, {0, 2, 0}, {Car, Robot}, Car, "TransformToCar"},
    {"TransformRobotToFlyingCar", Robot, FlyingCar, {0, 30, 0}, {FlyingCar, Robot}, FlyingCar, "TransformToDrone"},
    {"TransformRobotToTiger", Robot, Tiger, {0, 2, 0}, {Robot}, Tiger, "TransformToTigerFromRobot"},
    {"TransformCarToRobot", Car, Robot, {0, 2, 0}, {Robot, Car}, Robot, "TransformToRobot"},
    {"TransformCarToFlyingCar", Car, FlyingCar, {0, 30, 0}, {FlyingCar, Car}, FlyingCar, "TransformToDrone"},
    {"TransformCarToTiger", Car, Tiger, {0, 2, 0}, {Car}, Tiger, "TransformToTigerFromCar"},
    {"TransformFlyingCarToCar", FlyingCar, Car, {0, 2, 0}, {FlyingCar, Car}, Car, "TransformToCar"},
    {"TransformFlyingCarToRobot", FlyingCar, Robot, {0, 2, 0}, {Robot, FlyingCar}, Robot, "TransformToRobot"},
    {"TransformFlyingCarToTiger", FlyingCar, Tiger, {0, 2, 0}, {FlyingCar, Robot}, Tiger, "TransformToTigerFromCar"},
    {"TransformTigerToRobot", Tiger, Robot, {0, 2, 0}, {Tiger}, Robot, "TransformToRobotrFromTiger"},
    {"TransformTigerToCar", Tiger, Car, {0, 2, 0}, {Tiger}, Car, "TransformToCarFromTiger"},
    {"TransformTigerToFlyingCar", Tiger, FlyingCar, {0, 2, 0}, {Tiger}, FlyingCar, "TransformToFlyingCarFromTiger"},
    {"TransformRobotToBike", Robot, Bike, {0, 2, 0}, {Car, Robot}, Car, "TransformToCar"},
    // Getting off hides the car's buttons the ride showed.
    {"TransformBikeToRobot", Bike, Robot, {0, 0, 0}, {Car}, Robot, "TransformToRobot"},
    {"TransformRobotToRickshaw", Robot, Rickshaw, {0, 2, 0}, {Car, Robot}, Car, "TransformToCar"},
    {"TransformRickshawToRobot", Rickshaw, Robot, {0, 0, 0}, {Car}, Robot, "TransformToRobot"},
};

TEST(Transformations, EachTakesThePlayerIntoItsFormWithEverythingThatFollowsIt) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.operation);
        FormsWorld f({.bikeCutscenePlayed = true});
        f.Become(c.from);
        // Every button set on, so the test sees which ones the transformation hides.
        for (Form form : {Robot, Car, FlyingCar, Tiger}) f.Parts(form).buttons->get()->SetActive(true);
        GameObject& source = f.Object(c.from);
        GameObject& target = f.Object(c.to);
        // Copied before the call, because the new place and the burst are both measured from where
        // the old form stood.
        Vector3 from = source.transform.Position();

        f.Call(c.operation);
        EXPECT_EQ(f.hub->ActivePlayer.get(), &target);
        EXPECT_TRUE(target.ActiveSelf());
        EXPECT_FALSE(source.ActiveSelf());
        EXPECT_NEAR(Vec3::Distance(target.transform.Position(), from + c.offset), 0, 1e-4f);
        // Goes through all the forms and not just the two in the row, so a flag, camera or set of
        // controls left on from elsewhere is caught as well.
        for (Form form : AllForms) {
            FormParts parts = f.Parts(form);
            EXPECT_EQ(parts.flag, form == c.to) << FormLabel(form) << " flag";
            EXPECT_EQ(f.Shown(parts.camera), form == c.to) << FormLabel(form) << " camera";
            EXPECT_EQ(f.Shown(parts.controls), form == c.to) << FormLabel(form) << " controls";
            // Some forms have no button set of their own, and there is nothing to look at for
            // them.
            if (!parts.buttons) continue;
            bool hidden = std::find(c.hidden.begin(), c.hidden.end(), form) != c.hidden.end();
            EXPECT_EQ(f.Shown(*parts.buttons), !hidden) << FormLabel(form) << " buttons";
        }
        ASSERT_TRUE(f.hub->TransformationParticles);
        EXPECT_TRUE(f.hub->TransformationParticles->ActiveSelf());
        EXPECT_EQ(f.hub->TransformationParticles->transform.Position(), from + c.offset);
        EXPECT_EQ(f.w.analytics.Names().back(), c.event);

        // All sets go off again, so the one seen later must have been switched on by the delayed
        // step and not left over from the setup.
        for (Form form : {Robot, Car, FlyingCar, Tiger}) f.Parts(form).buttons->get()->SetActive(false);
        // 0.95 s and then 0.1 s more bracket the 1 s delay: nothing at 0.95 s, buttons on and
        // burst off by 1.05 s.
        f.StepSeconds(0.95f);
        EXPECT_FALSE(f.Shown(*f.Parts(c.buttonsAfter).buttons)) << "not yet";
        f.StepSeconds(0.1f);
        EXPECT_TRUE(f.Shown(*f.Parts(c.buttonsAfter).buttons)) << FormLabel(c.buttonsAfter) << " buttons 1 s later";
        EXPECT_FALSE(f.hub->TransformationParticles->ActiveSelf()) << "the burst is over";
    }
}

// Both forms get distinct angles beforehand, so the result shows which one each axis came from.
// Robot at 37 into a car at (4, 200, 3) gives (4, 37, 3): the robot's heading, the car's tilt.
// Robot at 70 onto a bike at (1, 160, 0) gives (3, 160, 0): the robot's heading is ignored and 2
// is added to the bike's pitch.
TEST(Transformations, TheNewFormFacesAsItsRowSays) {
    struct Facing {
        const char* operation;
        Form from, to;
        Vector3 sourceEuler, targetEuler;  // before
        Vector3 expected;                  // the new form's after
    };
    for (const Facing& c : std::vector<Facing>{
             // The old form's heading with the new form's own tilt.
             {"TransformRobotToCar", Robot, Car, {0, 37, 0}, {4, 200, 3}, {4, 37, 3}},
             {"TransformFlyingCarToTiger", FlyingCar, Tiger, {0, 250, 0}, {0, 10, 0}, {0, 250, 0}},
             // Level, at the old form's heading.
             {"TransformCarToFlyingCar", Car, FlyingCar, {6, 120, 2}, {5, 0, 5}, {0, 120, 0}},
             {"TransformFlyingCarToCar", FlyingCar, Car, {0, 300, 0}, {8, 10, 2}, {0, 300, 0}},
             // As it was.
             {"TransformCarToRobot", Car, Robot, {0, 90, 0}, {0, 15, 0}, {0, 15, 0}},
             // The ridden vehicles keep their heading and roll and tip up 2 degrees.
             {"TransformRobotToBike", Robot, Bike, {0, 70, 0}, {1, 160, 0}, {3, 160, 0}},
             {"TransformRobotToRickshaw", Robot, Rickshaw, {0, 70, 0}, {0, 40, 1}, {2, 40, 1}},
         }) {
        SCOPED_TRACE(c.operation);
        FormsWorld f({.bikeCutscenePlayed = true});
        f.Become(c.from);
        f.Object(c.from).transform.SetEulerAngles(c.sourceEuler);
        // Set while the new form is still hidden, so these are the angles the transformation finds
        // when it brings the form out.
        f.Object(c.to).transform.SetEulerAngles(c.targetEuler);
        f.Call(c.operation);
        Vector3 e = f.Object(c.to).transform.EulerAngles();
        // Angles are compared by their shortest difference, so 359.995 and 0 count as the same
        // direction.
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(Mathf::DeltaAngle(e[axis], c.expected[axis]), 0, 0.01f) << axis;
    }
}

// The car is left while moving at more than 10 units a second and the tiger is used in between.
// Its velocity is read right after the return with no step run, so it must have been cleared by
// then and not worn away by friction.
TEST(Transformations, AFormBroughtBackStartsAtRestNotWithTheSpeedItWasLeftAt) {
    FormsWorld f;
    f.Become(Car);
    f.w.SetAxis("Vertical", 1);
    f.StepSeconds(2);
    auto* body = f.Object(Car).GetComponent<Rigidbody>();
    ASSERT_GT(Vec3::Magnitude(body->velocity), 10);
    // The stick is let go so that no input carries over into the tiger or the returning car.
    f.w.SetAxis("Vertical", 0);
    f.Call("TransformCarToTiger");
    f.StepSeconds(1.2f);
    f.Call("TransformTigerToCar");
    EXPECT_EQ(body->velocity, Vec3::zero);
}

}  // namespace

// The bike and rickshaw stands: the robot walking into a stand is offered its
// ride-in button and panel; leaving, or any transformation, takes them away,
// and only the robot can get on.
#include <gtest/gtest.h>

#include "forms/BikeInstitate.h"
#include "forms/RickshawInstitate.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UISystem.h"
#include "tests/forms/cases/FormsWorld.h"

namespace {
using enum Form;

struct StandCase {
    const char* stand;  // the stand's volume in the scene
    const char* rideIn;
    const char* confirm;
    Form ride;
    const char* mount;
};
const StandCase kStands[] = {
    {"BikeStand", "BikeRideIn", "BikeConfirm", Bike, "TransformRobotToBike"},
    {"RickshawStand", "RickshawRideIn", "RickshawConfirm", Rickshaw, "TransformRobotToRickshaw"},
};

struct StandWorld {
    FormsWorld f{{.bikeCutscenePlayed = true}};
    const StandCase& c;
    GameObject* stand = nullptr;
    GameObject* rideIn = nullptr;
    GameObject* confirm = nullptr;

    explicit StandWorld(const StandCase& which) : c(which) {
        stand = GameObject::Find(c.stand);
        if (!stand) return;
        // The prompt's objects are hidden, so they are found through the stand's component.
        if (c.ride == Bike) {
            auto* s = stand->GetComponent<BikeInstitate>();
            rideIn = s->BikeRideIn->gameObject;
            confirm = s->bikeConfirm.get();
        } else {
            auto* s = stand->GetComponent<RickshawInstitate>();
            rideIn = s->RickshawRideIn->gameObject;
            confirm = s->RickshawConfirm.get();
        }
    }
    // Puts the active form at the stand (or 30 m off it) and lets the contacts run.
    void Move(GameObject& form, bool intoStand) {
        Vector3 at = stand->transform.Position() + (intoStand ? Vector3(0, 0.2f, 0) : Vector3(0, 0.2f, 30));
        form.transform.SetPosition(at);
        f.Step(3);
    }
    bool Offered() const { return rideIn->ActiveSelf() && confirm->ActiveSelf(); }
    bool NothingShown() const { return !rideIn->ActiveSelf() && !confirm->ActiveSelf(); }
};

TEST(Stands, TheRobotWalkingInIsOfferedTheRideAndLeavingTakesItAway) {
    for (const StandCase& c : kStands) {
        StandWorld s(c);
        ASSERT_TRUE(s.stand && s.rideIn && s.confirm) << c.stand;
        EXPECT_EQ(s.rideIn->name, c.rideIn);
        EXPECT_EQ(s.confirm->name, c.confirm);
        ASSERT_TRUE(s.NothingShown()) << c.stand;
        GameObject& robot = s.f.Object(Robot);
        s.Move(robot, true);
        EXPECT_TRUE(s.Offered()) << c.stand << ": the robot walked in";
        s.Move(robot, false);
        EXPECT_TRUE(s.NothingShown()) << c.stand << ": the robot walked out";
        s.Move(robot, true);
        ASSERT_TRUE(s.Offered()) << c.stand << ": and in again";

        ASSERT_TRUE(Button::Click(c.rideIn)) << c.stand;
        EXPECT_TRUE(s.f.Object(c.ride).ActiveSelf()) << c.stand << ": the button mounts";
        EXPECT_FALSE(robot.ActiveSelf()) << c.stand;
        EXPECT_TRUE(s.NothingShown()) << c.stand << ": mounting hides the prompt";
        s.f.Step(3);
        EXPECT_TRUE(s.NothingShown()) << c.stand << ": the ride in the volume is offered nothing";
    }
}

TEST(Stands, OtherFormsDrivingThroughAreOfferedNothing) {
    for (const StandCase& c : kStands)
        for (Form form : {Car, Tiger, FlyingCar}) {
            StandWorld s(c);
            ASSERT_TRUE(s.stand) << c.stand;
            s.f.Become(form);
            s.Move(s.f.Object(form), true);
            EXPECT_TRUE(s.NothingShown()) << c.stand << " " << FormLabel(form);
        }
}

// Turning into the car inside the volume used to leave the prompt up (the
// leave was heeded only from the robot), and its button then put a bike
// under the car.
TEST(Stands, ATransformationAtTheStandTakesThePromptAwayAndNoOtherFormCanMount) {
    for (const StandCase& c : kStands) {
        StandWorld s(c);
        ASSERT_TRUE(s.stand) << c.stand;
        s.Move(s.f.Object(Robot), true);
        ASSERT_TRUE(s.Offered()) << c.stand;

        s.f.Call("TransformRobotToCar");
        EXPECT_TRUE(s.NothingShown()) << c.stand << ": hidden with the transformation";
        s.f.StepSeconds(1.2f);
        EXPECT_TRUE(s.NothingShown()) << c.stand << ": and not offered to the car in the volume";
        EXPECT_FALSE(Button::Click(c.rideIn)) << c.stand;

        s.f.Call(c.mount);  // what a left-up button would have done
        EXPECT_TRUE(s.f.w.log.ContainsFragment("only the robot can mount")) << c.stand;
        EXPECT_TRUE(s.f.Object(Car).ActiveSelf()) << c.stand;
        EXPECT_FALSE(s.f.Object(c.ride).ActiveSelf()) << c.stand << ": no second form shown";
        EXPECT_TRUE(s.f.hub->PlayerCarMode) << c.stand;
        EXPECT_FALSE(s.f.hub->PlayerBikeMode || s.f.hub->PlayerRickshawMode) << c.stand;
        EXPECT_EQ(s.f.hub->ActivePlayer.get(), &s.f.Object(Car)) << c.stand;

        // Back to the robot in the volume: it stands in the stand again, and is offered the ride.
        s.f.Call("TransformCarToRobot");
        s.Move(s.f.Object(Robot), true);
        EXPECT_TRUE(s.Offered()) << c.stand;
    }
}

TEST(Stands, AfterGettingOffThePromptComesBackOnlyWhenTheRobotWalksIn) {
    for (const StandCase& c : kStands) {
        StandWorld s(c);
        ASSERT_TRUE(s.stand) << c.stand;
        s.f.Become(c.ride);
        GameObject& ridden = s.f.Object(c.ride);
        ridden.transform.SetPosition(s.stand->transform.Position() + Vector3(0, 0.5f, 40));
        s.f.Step(3);
        s.f.Call(c.ride == Bike ? "TransformBikeToRobot" : "TransformRickshawToRobot");
        s.f.Step(3);
        EXPECT_TRUE(s.NothingShown()) << c.stand << ": got off away from the stand";
        s.Move(s.f.Object(Robot), true);
        EXPECT_TRUE(s.Offered()) << c.stand;
    }
}
}  // namespace

// The stand's marker over the world used to draw over the HUD's buttons: it
// draws first now, under every piece of the HUD.
TEST(Stands, TheStandMarkersDrawUnderTheHud) {
    StandWorld s(kStands[0]);
    ASSERT_TRUE(s.stand);
    GameObject& robot = s.f.Object(Robot);
    // 12 m in front of the stand, facing it: its marker is on the screen.
    Vector3 stand = s.stand->transform.Position();
    robot.transform.SetPositionAndRotation(stand + Vector3(0, 0.2f, -12), Quat::identity);
    s.f.hub->RobotCamera->GetComponent<ThirdPersonCamera>()->LockToPlayer();
    s.f.Step(2);

    auto under = [](const Graphic* g, const Ref<GameObject>& root) {
        for (const Transform* t = &g->gameObject->transform; t; t = t->Parent())
            if (t->gameObject == root.get()) return true;
        return false;
    };
    int lastMarker = -1, firstHud = -1, i = 0;
    for (const UIDrawItem& item : UISystem::Current().DrawList()) {
        if (under(item.graphic, s.f.hub->IndicatorCanvas)) lastMarker = i;
        bool hud = under(item.graphic, s.f.hub->AllControls) || under(item.graphic, s.f.hub->PlayerInterface);
        if (hud && firstHud < 0) firstHud = i;
        ++i;
    }
    ASSERT_GE(lastMarker, 0) << "the stand's marker is drawn";
    ASSERT_GE(firstHud, 0);
    EXPECT_LT(lastMarker, firstHud) << "every marker before the first HUD piece";
}

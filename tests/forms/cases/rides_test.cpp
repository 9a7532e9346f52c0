// Getting on and off the stand vehicles: the stand vehicles hidden and
// brought back, the parked one left where the player gets off, the bike's
// introduction on the first ride, the coins saved, the ride-in buttons hidden.
#include <gtest/gtest.h>

#include "forms/BikeInstitate.h"
#include "forms/RickshawInstitate.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "session/PrefKeys.h"
#include "tests/forms/cases/FormsWorld.h"

namespace {
using enum Form;

// The counts in these tests rely on the tag search finding active objects only: a hidden stand
// vehicle drops out of the number though it still exists. The cast keeps comparisons with plain
// int literals free of signed and unsigned mixing.
int ActiveWithTag(const char* tag) { return static_cast<int>(GameObject::FindGameObjectsWithTag(tag).size()); }

TEST(BikeRide, TheFirstRidePlaysTheIntroductionForSixteenSecondsAndSavesTheCoins) {
    FormsWorld f({.coins = 250});
    ASSERT_EQ(f.hub->Coins, 250);
    // Changed in memory only. The prefs started from 250, so finding 310 there later shows that
    // mounting the bike did the saving.
    f.hub->Coins = 310;  // earned since the last save
    BikeInstitate* stand = BikeInstitate::Instance.get();
    ASSERT_TRUE(stand);
    // Button and panel are switched on by hand, or the later checks that the ride hides them would
    // pass without it doing anything.
    stand->BikeRideIn->gameObject->SetActive(true);
    stand->bikeConfirm->SetActive(true);
    ASSERT_EQ(ActiveWithTag("StandBike"), 3);

    f.Call("TransformRobotToBike");
    EXPECT_TRUE(f.hub->PlayerBikeMode);
    EXPECT_TRUE(f.Shown(f.hub->BikeCutScene));
    EXPECT_FALSE(f.Shown(f.hub->UserInterface)) << "the HUD makes way for the introduction";
    EXPECT_TRUE(AudioListener::pause());
    EXPECT_EQ(f.SavedInt(PrefKeys::BikeCutscene), 1);
    EXPECT_EQ(f.SavedInt(PrefKeys::Coins), 310);
    EXPECT_EQ(f.hub->CoinsText->text, "310");
    EXPECT_EQ(ActiveWithTag("StandBike"), 0) << "the stand bikes vanish while one is ridden";
    // The hub still holds its three bikes while none is active, so they are hidden and not dropped
    // from its list.
    EXPECT_EQ(f.hub->Bikes.size(), 3u);
    EXPECT_FALSE(stand->BikeRideIn->gameObject->ActiveSelf());
    EXPECT_FALSE(stand->bikeConfirm->ActiveSelf());

    // The two steps bracket the sixteen seconds: the introduction must still show at 15.9 s and be
    // gone at 16.1 s.
    f.StepSeconds(15.9f);
    EXPECT_TRUE(f.Shown(f.hub->BikeCutScene));
    f.StepSeconds(0.2f);
    EXPECT_FALSE(f.Shown(f.hub->BikeCutScene));
    EXPECT_TRUE(f.Shown(f.hub->UserInterface));
    EXPECT_TRUE(f.Shown(f.hub->BikeCamera));
    EXPECT_TRUE(f.Shown(f.hub->BikeControls));
    EXPECT_FALSE(AudioListener::pause());
}

// The parked bike is placed along the world's X axis, whatever way the ridden one was facing. A
// rider getting off at (4, 0, 20) leaves the bike at (7, 0, 20) and stands at (4, 0, 20) as the
// robot.
TEST(BikeRide, GettingOffParksABikeThreeUnitsAlongXAndBringsTheStandBikesBack) {
    FormsWorld f({.bikeCutscenePlayed = true});
    f.Become(Bike);
    f.w.SetAxis("Vertical", 1);
    f.StepSeconds(2);
    f.w.SetAxis("Vertical", 0);
    GameObject& ridden = f.Object(Bike);
    // Taken before the rider gets off, as both the parked bike and the robot are measured from
    // this spot.
    Vector3 at = ridden.transform.Position();
    ASSERT_GT(Vec3::Distance(at, {0, 0, 0}), 5) << "the bike really moved";

    f.Call("TransformBikeToRobot");
    EXPECT_FALSE(f.hub->PlayerBikeMode);
    EXPECT_TRUE(f.hub->PlayerRobotMode);
    EXPECT_FALSE(ridden.ActiveSelf());
    ASSERT_TRUE(f.hub->Bike);
    EXPECT_TRUE(f.hub->Bike->ActiveSelf());
    EXPECT_NEAR(Vec3::Distance(f.hub->Bike->transform.Position(), at + Vector3(3, 0, 0)), 0, 1e-4f);
    EXPECT_NEAR(Vec3::Distance(f.Object(Robot).transform.Position(), at), 0, 1e-4f) << "the robot stands where the bike was";
    EXPECT_EQ(ActiveWithTag("StandBike"), 4) << "the three at the stand and the parked one";

    // The parked bike is a stand bike too: riding again hides it with the others.
    f.StepSeconds(1.2f);
    // The count goes from four to zero, so hiding covers the bike parked during play and not just
    // the three that began at the stand.
    f.Call("TransformRobotToBike");
    EXPECT_EQ(ActiveWithTag("StandBike"), 0);
    EXPECT_FALSE(f.Shown(f.hub->BikeCutScene)) << "the introduction plays once";
}

// The counterpart of the bike's first ride: this world is not told that any introduction was
// played, and still none may show. The parked rickshaw goes two along the world's X and two down,
// so from (10, 3, 5) it lands at (12, 1, 5).
TEST(RickshawRide, MountsWithoutIntroductionOrSavingAndParksTwoAlongXAndTwoDown) {
    FormsWorld f;
    f.hub->Coins = 999;
    RickshawInstitate* stand = RickshawInstitate::Instance.get();
    ASSERT_TRUE(stand);
    stand->RickshawRideIn->gameObject->SetActive(true);
    stand->RickshawConfirm->SetActive(true);
    ASSERT_EQ(ActiveWithTag("StandRickshaw"), 3);

    f.Call("TransformRobotToRickshaw");
    EXPECT_TRUE(f.hub->PlayerRickshawMode);
    EXPECT_FALSE(f.hub->PlayerBikeMode);
    EXPECT_FALSE(f.Shown(f.hub->BikeCutScene));
    // Checks only that the 999 held in memory was not written; the value that is in the prefs is
    // left open.
    EXPECT_NE(f.SavedInt(PrefKeys::Coins), 999);
    EXPECT_EQ(ActiveWithTag("StandRickshaw"), 0);
    EXPECT_FALSE(stand->RickshawRideIn->gameObject->ActiveSelf());
    EXPECT_FALSE(stand->RickshawConfirm->ActiveSelf());

    f.StepSeconds(1.2f);
    Vector3 at = f.Object(Rickshaw).transform.Position();
    f.Call("TransformRickshawToRobot");
    EXPECT_FALSE(f.hub->PlayerRickshawMode);
    EXPECT_TRUE(f.hub->PlayerRobotMode);
    EXPECT_NEAR(Vec3::Distance(f.hub->Rickshaw->transform.Position(), at + Vector3(2, -2, 0)), 0, 1e-4f);
    EXPECT_EQ(ActiveWithTag("StandRickshaw"), 4);
}

TEST(Rides, TheCarButtonsShownOnARideGetOffItAndLeaveTheCarAlone) {
    // flagOf is a pointer to a member, so hub->*flagOf reads the mode flag that belongs to the
    // row's vehicle. The first pair names its type so that the list's element type can be deduced
    // for the braces after it.
    for (auto [form, flagOf] : {std::pair{Bike, &GameManager::PlayerBikeMode}, {Rickshaw, &GameManager::PlayerRickshawMode}}) {
        FormsWorld f({.bikeCutscenePlayed = true});
        f.Become(form);
        ASSERT_TRUE(f.Shown(f.hub->CarTransformationButtons));
        Button* toFlyer = f.hub->CarTransformationButtons->transform.Find("CarToFlyingCar")->gameObject->GetComponent<Button>();
        Button* toRobot = f.hub->CarTransformationButtons->transform.Find("CarToRobot")->gameObject->GetComponent<Button>();
        // The click itself must succeed. What is tested is that a live, clickable button leaves
        // the rider on the vehicle.
        ASSERT_TRUE(toFlyer->Click());
        EXPECT_TRUE(f.hub->*flagOf) << FormLabel(form) << ": no flying car from a ride";
        EXPECT_FALSE(f.Object(FlyingCar).ActiveSelf());
        ASSERT_TRUE(toRobot->Click());
        EXPECT_FALSE(f.hub->*flagOf) << FormLabel(form);
        EXPECT_TRUE(f.hub->PlayerRobotMode);
        EXPECT_EQ(f.w.analytics.Names().back(), "TransformToRobot");
        EXPECT_FALSE(f.Object(Car).ActiveSelf()) << "the car stayed where it was";
    }
    // The control for the loop above: the same button does fly from the car, so its doing nothing
    // there comes from the ride and not from a button that is not wired up.
    FormsWorld f;
    f.Become(Car);
    ASSERT_TRUE(f.hub->CarTransformationButtons->transform.Find("CarToFlyingCar")->gameObject->GetComponent<Button>()->Click());
    EXPECT_TRUE(f.hub->PlayerFlightMode) << "in the car the same button flies";
}

}  // namespace

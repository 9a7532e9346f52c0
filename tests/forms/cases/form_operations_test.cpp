// The hub's operations around the forms: freezing the car, the active form's
// main and front cameras, the flying car's camera lock, the big map.
#include <gtest/gtest.h>

#include "platform/packages/drone/DroneFollowCamera.h"
#include "platform/packages/minimap/MinimapView.h"
#include "platform/physics/Rigidbody.h"
#include "tests/forms/cases/FormsWorld.h"

namespace {
using enum Form;

TEST(EnableVehicleKinematic, FreezesAndReleasesTheCarAndSilencesItsEngineMeanwhile) {
    FormsWorld f;
    f.Become(Car);
    auto* body = f.Object(Car).GetComponent<Rigidbody>();
    GameObject* sounds = f.Object(Car).transform.Find("All Audio Sources")->gameObject;
    f.hub->EnableVehicleKinematic(true);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FALSE(sounds->ActiveSelf());
    EXPECT_EQ(f.hub->VehicleAudioSources.get(), sounds) << "looked up once and kept";
    f.w.SetAxis("Vertical", 1);
    Vector3 at = f.Object(Car).transform.Position();
    f.StepSeconds(1);
    EXPECT_NEAR(Vec3::Distance(f.Object(Car).transform.Position(), at), 0, 1e-4f) << "frozen in place";
    f.hub->EnableVehicleKinematic(false);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(sounds->ActiveSelf());
    f.StepSeconds(1);
    EXPECT_GT(Vec3::Distance(f.Object(Car).transform.Position(), at), 2) << "and drives again";
}

TEST(EnableVehicleKinematic, DoesNothingOutsideTheCar) {
    for (Form form : {Robot, FlyingCar, Tiger, Bike}) {
        FormsWorld f({.bikeCutscenePlayed = true});
        f.Become(form);
        f.hub->EnableVehicleKinematic(true);
        EXPECT_FALSE(f.Object(Car).GetComponent<Rigidbody>()->isKinematic) << FormLabel(form);
        EXPECT_FALSE(f.hub->VehicleAudioSources) << FormLabel(form);
    }
}

TEST(EnableVehicleKinematic, ACarWithoutItsSoundGroupIsALogLineAndStillFreezes) {
    FormsWorld f;
    f.Object(Car).transform.Find("All Audio Sources")->gameObject->name = "Engine";
    f.Become(Car);  // releasing the car on the way in already looks for the group
    f.hub->EnableVehicleKinematic(true);
    EXPECT_TRUE(f.w.log.Contains("GameManager: the car has no \"All Audio Sources\"; its sounds are left as they are"));
    EXPECT_TRUE(f.Object(Car).GetComponent<Rigidbody>()->isKinematic);
}

TEST(FormCameras, MainAndFrontCamerasOfTheActiveFormOnly) {
    for (Form form : {Robot, Car, FlyingCar, Tiger, Bike, Rickshaw}) {
        FormsWorld f({.bikeCutscenePlayed = true});
        f.Become(form);
        f.hub->EnableDisablePlayerMainCameras(false);
        f.hub->EnableDisablePlayerFrontCameras(true);
        for (Form other : AllForms) {
            FormParts parts = f.Parts(other);
            EXPECT_FALSE(f.Shown(parts.camera)) << FormLabel(form) << ": " << FormLabel(other) << " main camera";
            EXPECT_EQ(f.Shown(parts.frontCamera), other == form) << FormLabel(form) << ": " << FormLabel(other) << " front";
        }
        f.hub->EnableDisablePlayerMainCameras(true);
        f.hub->EnableDisablePlayerFrontCameras(false);
        EXPECT_TRUE(f.Shown(f.Parts(form).camera)) << FormLabel(form);
        EXPECT_FALSE(f.Shown(f.Parts(form).frontCamera)) << FormLabel(form);
    }
}

TEST(LockFlyingCarCamera, HoldsTheCameraBehindTheFlyingCarForTheTimeGiven) {
    FormsWorld f;
    f.Become(FlyingCar);
    auto* camera = f.hub->FlyingCarCamera->GetComponent<DroneFollowCamera>();
    f.hub->LockFlyingCarCamera(3);
    EXPECT_TRUE(camera->forceMovement);
    f.StepSeconds(2.9f);
    EXPECT_TRUE(camera->forceMovement);
    f.StepSeconds(0.2f);
    EXPECT_FALSE(camera->forceMovement);
}

TEST(HideBigMap, ClosesTheBigMapAndShowsTheMinimap) {
    FormsWorld f;
    f.hub->MapUI->SwitchBigMap(true);
    ASSERT_TRUE(f.Shown(f.hub->BigMap));
    f.Call("HideBigMap");
    EXPECT_FALSE(f.Shown(f.hub->BigMap));
    EXPECT_TRUE(f.Shown(f.hub->MiniMap));
}

}  // namespace

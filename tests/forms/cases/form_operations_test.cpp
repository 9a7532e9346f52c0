// The hub's operations around the forms: freezing the car, the active form's
// main and front cameras, the flying car's camera lock, the big map.
#include <gtest/gtest.h>

#include "platform/packages/drone/DroneFollowCamera.h"
#include "platform/packages/minimap/MinimapView.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"
#include "tests/forms/cases/FormsWorld.h"

namespace {
using enum Form;

TEST(EnableVehicleKinematic, FreezesAndReleasesTheCarAndSilencesItsEngineMeanwhile) {
    FormsWorld f;
    f.Become(Car);
    auto* body = f.Object(Car).GetComponent<Rigidbody>();
    // Held by pointer before the freeze, so the same object can be checked while it is inactive
    // and again after the release.
    GameObject* sounds = f.Object(Car).transform.Find("All Audio Sources")->gameObject;
    f.hub->EnableVehicleKinematic(true);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FALSE(sounds->ActiveSelf());
    EXPECT_EQ(f.hub->VehicleAudioSources.get(), sounds) << "looked up once and kept";
    // The throttle goes on while the car is frozen and is never let go, so the same input that
    // moves nothing now must drive the car more than 2 m once it is released.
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
    // Each form gets a new world, because Become only knows the ways out of the robot.
    for (Form form : {Robot, FlyingCar, Tiger, Bike}) {
        FormsWorld f({.bikeCutscenePlayed = true});
        f.Become(form);
        f.hub->EnableVehicleKinematic(true);
        EXPECT_FALSE(f.Object(Car).GetComponent<Rigidbody>()->isKinematic) << FormLabel(form);
        // An empty reference shows that outside the car the hub does not even look for the sound
        // group.
        EXPECT_FALSE(f.hub->VehicleAudioSources) << FormLabel(form);
    }
}

TEST(EnableVehicleKinematic, ACarWithoutItsSoundGroupIsALogLineAndStillFreezes) {
    FormsWorld f;
    // The group is found by name, so renaming it makes it missing. This has to precede Become,
    // which would otherwise find and keep the group.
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
        // Main cameras go off and front cameras on together, and then every form is inspected, so
        // a call that reached an inactive form's camera would show up.
        f.hub->EnableDisablePlayerMainCameras(false);
        f.hub->EnableDisablePlayerFrontCameras(true);
        for (Form other : AllForms) {
            // Shown is also false for an empty reference: a form without a camera passes as not
            // shown, but the active form must really have a front camera.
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
    // Checks at 2.9 s and 3.1 s lie on either side of the 3 s asked for.
    f.StepSeconds(2.9f);
    EXPECT_TRUE(camera->forceMovement);
    f.StepSeconds(0.2f);
    EXPECT_FALSE(camera->forceMovement);
}

TEST(HideBigMap, ClosesTheBigMapAndShowsTheMinimap) {
    FormsWorld f;
    // Opened directly through the map component but closed by the hub's published operation, so it
    // is that operation's effect that is tested.
    f.hub->MapUI->SwitchBigMap(true);
    ASSERT_TRUE(f.Shown(f.hub->BigMap));
    f.Call("HideBigMap");
    EXPECT_FALSE(f.Shown(f.hub->BigMap));
    EXPECT_TRUE(f.Shown(f.hub->MiniMap));
}

// The HUD used to draw over the big map, and its CLOSE button sat on Day and
// pause: the map draws over the HUD, takes the touches on it, and its button
// stands inside it, clear of the HUD's top row.
TEST(BigMap, DrawsOverTheHudWithItsCloseButtonClearOfDayAndPause) {
    FormsWorld f;
    ASSERT_TRUE(Button::Click("MiniMap")) << "the minimap opens the big map";
    f.Step();
    ASSERT_TRUE(f.hub->MapUI->bigMapShown);
    Camera& map = *f.hub->MapUI->mapCamera;
    EXPECT_TRUE(map.drawsOverUi);
    // With the next check this leaves sorting orders between 0 and 10, both excluded.
    EXPECT_GT(map.uiSortingOrder, 0) << "over the HUD's canvas";
    EXPECT_LT(map.uiSortingOrder, 10) << "under the screens' canvas";

    // The name must belong to an object with a RectTransform, since neither lookup is checked for
    // null.
    auto rectOf = [](const char* name) { return GameObject::Find(name)->GetComponent<RectTransform>()->ScreenRect(); };
    auto overlap = [](const Rect& a, const Rect& b) {
        // The comparisons are strict, so rectangles that share only an edge do not overlap: one
        // ending at x = 10 is clear of one starting there.
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    const Rect close = rectOf("CloseBigMap");
    EXPECT_FALSE(overlap(close, rectOf("SkyboxButton")));
    EXPECT_FALSE(overlap(close, rectOf("Skyboxtext")));
    EXPECT_FALSE(overlap(close, rectOf("PauseButton")));
    // The camera's rectangle is in fractions of the screen; scaling it gives pixels comparable
    // with the buttons' ScreenRect. A rectX of 0.25 on a 1280-pixel width would be 320.
    const Rect view{map.rectX * Screen::width(), map.rectY * Screen::height(), map.rectWidth * Screen::width(),
                    map.rectHeight * Screen::height()};
    // Both rectangles are aligned with the screen, so two opposite corners inside mean the whole
    // button is inside.
    EXPECT_TRUE(view.Contains(close.min()) && view.Contains(close.max())) << "on the map";
    EXPECT_FALSE(overlap(view, rectOf("SkyboxButton")) || overlap(view, rectOf("PauseButton")))
        << "Day and pause stay in sight";

    // A touch on the map where the HUD's SMASH button lies under it reaches the map, not the button.
    const Rect smash = rectOf("GroundSmashButton");
    // Has to hold first: if the button were not beneath the map, the raycast below would prove
    // nothing about which of them takes the touch.
    ASSERT_TRUE(overlap(view, smash));
    Graphic* touched = UISystem::Current().RaycastAt(smash.center());
    ASSERT_TRUE(touched);
    EXPECT_EQ(touched->gameObject->name, "BigMapFrame");

    // Closing must also undo drawing over the HUD, not just clear the shown flag.
    ASSERT_TRUE(Button::Click("CloseBigMap"));
    EXPECT_FALSE(f.hub->MapUI->bigMapShown);
    EXPECT_FALSE(map.drawsOverUi);
}

}  // namespace

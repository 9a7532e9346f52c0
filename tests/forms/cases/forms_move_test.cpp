// Each form really moves under its own controls in the city's hub.
#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/input/TouchButton.h"
#include "tests/forms/cases/FormsWorld.h"

namespace {
using enum Form;

// Sends a press with no release, so the button is still held down while the test steps on. A null
// set of controls or a missing child leaves t null and fails the assertion. A fatal assertion in a
// helper returns from the helper alone, so the calling case still runs on and will most likely
// miss its distance as well.
void Touch(GameManager& hub, const Ref<GameObject>& controls, const char* button) {
    Transform* t = controls ? controls->transform.Find(button) : nullptr;
    ASSERT_TRUE(t) << button;
    t->gameObject->GetComponent<TouchButton>()->OnPointerDown(PointerEventData{.pointerId = 3});
}

TEST(FormsMove, EachFormGoesWhereItsControlsSend) {
    struct Case {
        Form form;
        std::function<void(FormsWorld&)> drive;
        float minDistance;  // covered in 3 s
        float minRise;      // height gained
    };
    // A minRise of -1 means the row makes no claim about height, since the check further down runs
    // only for values above zero.
    const std::vector<Case> cases = {
        {Car, [](FormsWorld& f) { f.w.SetAxis("Vertical", 1); }, 15, -1},
        {Car, [](FormsWorld& f) { Touch(*f.hub, f.hub->CarControls, "Gas"); }, 15, -1},
        {FlyingCar,
         [](FormsWorld& f) {
             InputSystem::Current().PressKey(KeyCode::W);
             InputSystem::Current().PressKey(KeyCode::I);
         },
         20, 10},
        {FlyingCar, [](FormsWorld& f) { Touch(*f.hub, f.hub->FlyingCarControls, "Up"); }, 10, 10},
        {Tiger, [](FormsWorld& f) { f.w.SetAxis("Vertical", 1); }, 15, -1},
        {Bike, [](FormsWorld& f) { Touch(*f.hub, f.hub->BikeControls, "Gas"); }, 8, -1},
        {Rickshaw, [](FormsWorld& f) { f.w.SetAxis("Vertical", 1); }, 6, -1},
    };
    for (const Case& c : cases) {
        // Each row gets a world of its own, so the distance one form covers starts from a fresh
        // scene.
        FormsWorld f({.bikeCutscenePlayed = true});
        f.Become(c.form);
        Vector3 start = f.Object(c.form).transform.Position();
        c.drive(f);
        f.StepSeconds(3);
        Vector3 end = f.Object(c.form).transform.Position();
        // Straight-line distance from start to end, climb included, so a flying form's rise counts
        // towards its minDistance.
        EXPECT_GT(Vec3::Distance(end, start), c.minDistance) << FormLabel(c.form);
        if (c.minRise > 0) {
            EXPECT_GT(end.y - start.y, c.minRise) << FormLabel(c.form) << " climbs";
        }
        EXPECT_TRUE(f.Shown(f.Parts(c.form).camera)) << FormLabel(c.form);
    }
}

}  // namespace

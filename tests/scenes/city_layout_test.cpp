// What a player sees in the city: in each form and on each screen, no two of
// the shown widgets (buttons, touch controls, sticks, texts) cover each other,
// and the fly-through's shots draw over the robot's camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/input/Joystick.h"
#include "platform/input/TouchButton.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "session/GameManager.h"
#include "tests/scenes/OpenCity.h"
#include "tests/support/TestWorld.h"

namespace {
bool IsWidget(GameObject& o) {
    if (o.GetComponent<Button>() || o.GetComponent<TouchButton>() || o.GetComponent<Joystick>()) return true;
    Text* text = o.GetComponent<Text>();
    return text && !text->text.empty();
}

bool IsUnder(const GameObject& o, const GameObject& root) {
    for (const Transform* t = &o.transform; t; t = t->Parent())
        if (t == &root.transform) return true;
    return false;
}

// The shown widgets under `root`.
std::vector<GameObject*> Widgets(const GameObject& root) {
    std::vector<GameObject*> out;
    for (RectTransform* rt : FindObjectsOfType<RectTransform>()) {
        GameObject& o = *rt->gameObject;
        if (IsUnder(o, root) && IsWidget(o)) out.push_back(&o);
    }
    return out;
}

bool Overlap(const Rect& a, const Rect& b) {
    const float slack = 0.5f;  // edges that touch do not count
    return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) > slack &&
           std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) > slack;
}

// "A over B" for each pair of shown widgets under `root` that cover each
// other; a widget and what it holds (a button and its label) are one.
std::vector<std::string> Overlaps(const GameObject& root) {
    std::vector<GameObject*> widgets = Widgets(root);
    std::vector<std::string> out;
    for (size_t i = 0; i < widgets.size(); ++i)
        for (size_t j = i + 1; j < widgets.size(); ++j) {
            GameObject& a = *widgets[i];
            GameObject& b = *widgets[j];
            if (IsUnder(a, b) || IsUnder(b, a)) continue;
            if (Overlap(a.GetComponent<RectTransform>()->ScreenRect(), b.GetComponent<RectTransform>()->ScreenRect()))
                out.push_back(a.name + " over " + b.name);
        }
    return out;
}

GameObject& Root(const std::string& name) {
    GameObject* root = nullptr;
    for (RectTransform* rt : FindObjectsOfType<RectTransform>())
        if (rt->gameObject->name == name && !rt->gameObject->transform.Parent()) root = rt->gameObject;
    EXPECT_NE(root, nullptr) << name;
    return *root;
}

TEST(CityLayout, NoWidgetsCoverEachOtherInAnyForm) {
    struct Case {
        const char* form;
        std::vector<const char*> operations;
    };
    const Case cases[] = {
        {"robot", {}},
        {"car", {"TransformRobotToCar"}},
        {"flying car", {"TransformRobotToCar", "TransformCarToFlyingCar"}},
        {"tiger", {"TransformRobotToCar", "TransformCarToFlyingCar", "TransformFlyingCarToTiger"}},
        {"robot again", {"TransformRobotToCar", "TransformCarToFlyingCar", "TransformFlyingCarToTiger", "TransformTigerToRobot"}},
        {"bike", {"TransformRobotToBike"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        OpenCity city;
        ASSERT_TRUE(city.hub);
        ASSERT_TRUE(city.hub->MasterUserInterface->ActiveInHierarchy());
        for (const char* operation : c.operations) {
            city.hub->CallOperation(operation);
            city.test.StepSeconds(3);
        }
        GameObject& hud = Root("HUD");
        // The bike's first ride opens with its introduction, the HUD hidden.
        EXPECT_TRUE(city.test.StepUntil([&] { return Widgets(hud).size() > 10; }, 60 * 20)) << "the HUD is shown";
        EXPECT_EQ(Overlaps(hud), std::vector<std::string>{});
    }
}

TEST(CityLayout, TheScreensShowOneTitleAndButtonsApart) {
    {
        SCOPED_TRACE("paused");
        OpenCity city;
        ASSERT_TRUE(city.hub);
        city.hub->Pause();
        city.test.Step();
        EXPECT_EQ(Overlaps(*city.hub->PauseScreen), std::vector<std::string>{});
    }
    {
        SCOPED_TRACE("failed");
        OpenCity city;
        ASSERT_TRUE(city.hub);
        city.hub->PlayerDamage(100000);
        city.test.StepSeconds(6);
        ASSERT_TRUE(city.hub->FailedScreen->ActiveInHierarchy());
        EXPECT_TRUE(city.hub->DeathScreen->ActiveInHierarchy()) << "the death screen stays behind";
        EXPECT_EQ(Overlaps(Root("Screens")), std::vector<std::string>{});
    }
}

TEST(CityLayout, TheFlyThroughDrawsOverTheRobotsCamera) {
    TestWorld test;
    RegisterGameScenes();
    SceneManager::LoadScene(GameScenes::City);
    test.Step(2);
    GameManager* hub = GameManager::Instance.get();
    ASSERT_TRUE(hub);
    ASSERT_TRUE(hub->InteractableTutorialPlaying) << "a first visit opens with the fly-through";
    std::vector<Camera*> cameras = Camera::allCameras();
    ASSERT_FALSE(cameras.empty());
    EXPECT_EQ(cameras.back()->gameObject->name, "FlyThroughCamera1") << "the last camera drawn covers the others";
}
// The robot's first view looks down a street: the line of sight at eye
// height runs a long way before a building stops it.
TEST(CityLayout, ThePlayerStartsLookingDownAStreet) {
    TestWorld test;
    RegisterGameScenes();
    SceneManager::LoadScene(GameScenes::City);
    test.Step(2);
    GameObject& robot = *GameManager::Instance->RobotPlayer;
    Vector3 eye = robot.transform.Position() + Vec3::up * 1.6f;
    RaycastHit hit;
    bool blocked = Physics::Raycast(eye, robot.transform.Forward(), hit, 80, ~LayerMask::Of(Layers::Player),
                                    QueryTriggerInteraction::Ignore);
    EXPECT_FALSE(blocked) << "a building " << hit.distance << " m ahead";
}
}  // namespace

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "quests/QuestStarter.h"
#include "scenes/GameScenes.h"
#include "session/GameManager.h"
#include "tests/support/TestWorld.h"

namespace {
// The whole-screen camera that draws last, and so fills the screen (the minimap's draws to a corner).
Camera* LeadingCamera() {
    Camera* leading = nullptr;
    for (Camera* camera : Camera::allCameras())
        if (camera->rectWidth >= 1 && camera->rectHeight >= 1) leading = camera;
    return leading;
}

// The city's quest giver films each vehicle form it sends on from close by,
// and after the ten seconds without controls the form's own camera has the view.
TEST(CityTransitionShots, EachVehicleFormIsFilmedAndHandedBackToItsOwnCamera) {
    using G = GameManager;
    using S = QuestStarter;
    struct Form {
        const char* name;
        bool G::*flag;
        Ref<GameObject> G::*object;
        Ref<GameObject> G::*mainCamera;
        Ref<GameObject> S::*shot;
    };
    const Form forms[] = {
        {"car", &G::PlayerCarMode, &G::CarPlayer, &G::CarCamera, &S::CarCamTransition},
        {"flying car", &G::PlayerFlightMode, &G::FlyingCarPlayer, &G::FlyingCarCamera, &S::FlyCarCamTransition},
        {"tiger", &G::PlayerTigerMode, &G::TigerPlayer, &G::TigerCamera, &S::TigerCamTransition},
        {"bike", &G::PlayerBikeMode, &G::BikePlayer, &G::BikeCamera, &S::BikeCamTransition},
        {"rickshaw", &G::PlayerRickshawMode, &G::RickshawPlayer, &G::RickshawCamera, &S::RickshwCamTransition},
    };
    TestWorld test;
    RegisterGameScenes();
    SceneManager::LoadScene(GameScenes::City);
    test.Step(2);
    ASSERT_TRUE(GameManager::Instance);
    GameManager& hub = *GameManager::Instance;
    hub.SkipInteractableTutorial();  // the opening fly-through would lead over every form's camera
    QuestStarter& giver = *hub.QuestStarterObject->GetComponent<QuestStarter>();
    const Vector3 street = hub.RobotPlayer->transform.Position();
    hub.RobotPlayer->SetActive(false);
    hub.RobotCamera->SetActive(false);
    hub.PlayerRobotMode = false;
    EXPECT_FALSE(giver.EnableTransitionCameras()) << "no form out, no shot";

    for (const Form& f : forms) {
        GameObject& form = *(hub.*f.object);
        GameObject& mainCamera = *(hub.*f.mainCamera);
        ASSERT_TRUE(giver.*f.shot) << f.name;
        GameObject& shot = *(giver.*f.shot);
        form.transform.SetPosition(street);
        form.SetActive(true);
        mainCamera.SetActive(true);
        hub.*f.flag = true;
        hub.ActivePlayer = &form;
        test.StepSeconds(1);

        ASSERT_TRUE(giver.EnableTransitionCameras()) << f.name;
        test.StepSeconds(1);
        ASSERT_TRUE(shot.ActiveInHierarchy()) << f.name;
        Camera* view = LeadingCamera();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->gameObject, &shot) << f.name << ": the shot leads";
        const Vector3 toForm = form.transform.Position() - view->transform().Position();
        EXPECT_LT(Vec3::Magnitude(toForm), 8.0f) << f.name << ": from a short distance";
        EXPECT_GT(glm::dot(Vec3::Normalized(toForm), view->transform().Forward()), 0.9f) << f.name << ": at the form";

        test.StepSeconds(9.2f);
        EXPECT_FALSE(shot.ActiveSelf()) << f.name << ": the shot is over";
        Camera* own = LeadingCamera();
        ASSERT_NE(own, nullptr);
        EXPECT_TRUE(own->transform().IsChildOf(mainCamera.transform)) << f.name << ": its own camera has the view back";

        form.SetActive(false);
        mainCamera.SetActive(false);
        hub.*f.flag = false;
    }
}
}  // namespace

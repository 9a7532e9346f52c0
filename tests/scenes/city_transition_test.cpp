/*
 * Checks which camera fills the screen, and what it can see, when a vehicle form is sent on or the
 * bike is mounted. The first test brings out each form by hand at the robot's starting spot, asks
 * the quest giver for its shot, and looks at the leading camera during the shot and after it. It
 * puts each form away again, so the next one starts with no other form out. The second mounts the
 * bike from four sides of each stand and checks the view of its introduction.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/physics/CameraClearance.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/services/PlayerPrefs.h"
#include "quests/QuestStarter.h"
#include "scenes/GameScenes.h"
#include "session/GameManager.h"
#include "session/PrefKeys.h"
#include "tests/scenes/OpenCity.h"
#include "tests/support/TestWorld.h"

namespace {
// The whole-screen camera that draws last, and so fills the screen (the minimap's draws to a corner).
Camera* LeadingCamera() {
    // The list runs in drawing order, so each full-size match replaces the one before and the last
    // stays. Null if no camera covers the whole screen.
    Camera* leading = nullptr;
    for (Camera* camera : Camera::allCameras())
        if (camera->rectWidth >= 1 && camera->rectHeight >= 1) leading = camera;
    return leading;
}

// Nothing of the scenery between the camera and what it films, nor round the camera itself.
::testing::AssertionResult SeesClearly(const Camera& camera, Vector3 focus) {
    // The ray is as long as the line to the focus, so scenery behind the filmed object does not
    // count.
    const Vector3 eye = camera.transform().Position();
    const Vector3 line = focus - eye;
    RaycastHit hit;
    if (Physics::Raycast(eye, line, hit, Vec3::Magnitude(line), kCameraBlockers, QueryTriggerInteraction::Ignore))
        return ::testing::AssertionFailure() << "a wall between: " << hit.collider->gameObject->name;
    // A ray can miss a collider it starts inside, so the space round the eye is tested on its own.
    if (!Physics::OverlapSphere(eye, 0.2f, kCameraBlockers, QueryTriggerInteraction::Ignore).empty())
        return ::testing::AssertionFailure() << "the camera stands inside the scenery";
    return ::testing::AssertionSuccess();
}

// The city's quest giver films each vehicle form it sends on from close by,
// and after the ten seconds without controls the form's own camera has the view.
TEST(CityTransitionShots, EachVehicleFormIsFilmedAndHandedBackToItsOwnCamera) {
    using G = GameManager;
    using S = QuestStarter;
    // Pointers to members let one loop body work on every form: hub.*f.flag is PlayerCarMode for
    // the car and PlayerBikeMode for the bike.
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
    // Read before the robot is switched off; every form is later placed on this same spot.
    const Vector3 street = hub.RobotPlayer->transform.Position();
    hub.RobotPlayer->SetActive(false);
    hub.RobotCamera->SetActive(false);
    hub.PlayerRobotMode = false;
    // With the robot's flag cleared and no vehicle's set, the giver has nothing to film and must
    // say so by returning false.
    EXPECT_FALSE(giver.EnableTransitionCameras()) << "no form out, no shot";

    for (const Form& f : forms) {
        // The brackets are needed: a plain * binds tighter than .* and would be applied to hub
        // itself.
        GameObject& form = *(hub.*f.object);
        GameObject& mainCamera = *(hub.*f.mainCamera);
        ASSERT_TRUE(giver.*f.shot) << f.name;
        GameObject& shot = *(giver.*f.shot);
        // The form is brought out without the hub's own transformations, so its body, camera, mode
        // flag and place as active player are all set here before the giver is asked.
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
        // Both vectors have length one, so 0.9 allows the form to be about 26 degrees off the
        // middle of the view.
        EXPECT_GT(glm::dot(Vec3::Normalized(toForm), view->transform().Forward()), 0.9f) << f.name << ": at the form";
        // Aims a unit above the form's origin, so that ground at its base is not taken for a wall.
        EXPECT_TRUE(SeesClearly(*view, form.transform.Position() + Vector3(0, 1, 0))) << f.name;

        // With the second already stepped, this makes 10.2 s, just past the ten the shot lasts.
        test.StepSeconds(9.2f);
        EXPECT_FALSE(shot.ActiveSelf()) << f.name << ": the shot is over";
        Camera* own = LeadingCamera();
        ASSERT_NE(own, nullptr);
        // The camera may sit on a child of the form's camera object, so descent is tested and not
        // equality.
        EXPECT_TRUE(own->transform().IsChildOf(mainCamera.transform)) << f.name << ": its own camera has the view back";

        // Left on, this form's camera or flag could still win when the next form is checked.
        // ActivePlayer is simply overwritten in the next round.
        form.SetActive(false);
        mainCamera.SetActive(false);
        hub.*f.flag = false;
    }
}

// The bike's introduction films the bike wherever round the stand it is
// mounted, from whichever corner is clear of the buildings.
TEST(CityBikeIntroduction, FilmsTheBikeClearOfTheBuildingsWhereverItIsMounted) {
    OpenCity city;
    ASSERT_TRUE(city.hub);
    GameManager& hub = *city.hub;
    // Positions are copied first, so the loop does not depend on the bikes themselves while
    // mounting changes the scene.
    std::vector<Vector3> stands;
    for (GameObject* bike : GameObject::FindGameObjectsWithTag("StandBike")) stands.push_back(bike->transform.Position());
    ASSERT_FALSE(stands.empty());
    for (Vector3 stand : stands) {
        for (float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
            // Stands the robot 1.5 units behind the stand, facing it: heading 90 looks along +x,
            // so the offset becomes (-1.5, 0, 0).
            const Vector3 at = stand + Quat::Euler(0, heading, 0) * Vector3(0, 0, -1.5f);
            hub.RobotPlayer->transform.SetPositionAndRotation(at + Vector3(0, 0.1f, 0), Quat::Euler(0, heading, 0));
            // The mount follows with no step between, so physics queries must be given the new
            // position now.
            Physics::SyncTransforms();
            // Cleared before every mount, so the introduction plays each time and not just on the
            // first.
            PlayerPrefs::SetInt(PrefKeys::BikeCutscene, 0);
            hub.TransformRobotToBike();
            city.test.StepSeconds(0.5f);
            ASSERT_TRUE(hub.BikeCutScene && hub.BikeCutScene->ActiveInHierarchy()) << heading;
            Camera* view = LeadingCamera();
            ASSERT_NE(view, nullptr);
            ASSERT_TRUE(view->transform().IsChildOf(hub.BikeCutScene->transform)) << "the introduction leads";
            EXPECT_TRUE(SeesClearly(*view, hub.BikePlayer->transform.Position() + Vector3(0, 0.8f, 0)))
                << "mounted at " << at.x << ", " << at.z << " facing " << heading;
            // The introduction is ended before the change back to the robot, and the wait lets
            // that finish before the next mount.
            hub.BikeCutsceneoff();
            hub.TransformBikeToRobot();
            city.test.StepSeconds(1.5f);
        }
    }
}
}  // namespace

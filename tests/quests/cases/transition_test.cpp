// The giver's transition shot: a vehicle form sent on by a quest is filmed
// while its controls are away and the view glides back to its own camera as
// they return; the robot, which has no shot, waits as long on its own camera.
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "quests/QuestStarter.h"
#include "quests/mapPathCreator.h"
#include "quests/TransitionCamera.h"
#include "tests/quests/cases/QuestWorld.h"

namespace {
// The camera that draws last, and so fills the screen.
Camera* LeadingCamera() {
    std::vector<Camera*> cameras = Camera::allCameras();
    return cameras.empty() ? nullptr : cameras.back();
}

GameObject& CarShot(GameManager& hub) {
    GameObject& o = GameObject::Create("CarCamTransition");
    o.AddComponent<Camera>().depth = 3;
    auto& shot = o.AddComponent<TransitionCamera>();
    shot.Form = hub.CarPlayer;
    shot.MainCamera = hub.CarCamera;
    o.SetActive(false);
    return o;
}

// Rings the first quest (an agent call) and presses continue after its description.
void AcceptAgentCall(QuestWorld& q) {
    ASSERT_TRUE(q.RunToRing());
    ASSERT_TRUE(q.Quest(0).isAgentLocation);
    q.Click("AcceptCallButton");
    q.Run(q.Quest(0).QuestDescriptionClip->length() + 0.1f);
    q.Click("ContinueButton");
}

void ExpectFilmsTheCar(GameObject& shot, GameObject& car) {
    ASSERT_TRUE(shot.ActiveInHierarchy());
    EXPECT_EQ(LeadingCamera(), shot.GetComponent<Camera>()) << "the shot is what the player sees";
    const Vector3 toCar = car.transform.Position() - shot.transform.Position();
    EXPECT_LT(Vec3::Magnitude(toCar), 8.0f) << "from a short distance";
    EXPECT_GT(glm::dot(Vec3::Normalized(toCar), shot.transform.Forward()), 0.9f) << "looking at the car";
}

TEST(TransitionShot, ACarSentOnIsFilmedForTenSecondsAndTheViewGlidesBackWithTheControls) {
    QuestWorld q(5);
    GameManager& hub = *q.hub;
    Rigidbody& body = q.Drive();
    body.useGravity = false;  // the hub's world has no street to stand on
    GameObject& car = *hub.CarPlayer;
    QuestStarter& giver = *hub.QuestStarterObject->GetComponent<QuestStarter>();
    GameObject& shot = CarShot(hub);
    giver.CarCamTransition = &shot;

    AcceptAgentCall(q);
    ExpectFilmsTheCar(shot, car);
    EXPECT_FALSE(body.isKinematic) << "the car is free; it waits for its controls";
    EXPECT_FALSE(q.Shown(hub.UserInterface));
    EXPECT_FALSE(hub.CarControls->ActiveSelf());

    q.Run(9.8f);
    EXPECT_FALSE(hub.CarControls->ActiveSelf()) << "no controls for ten seconds";
    const Vector3 mainCamera = hub.CarCamera->transform.Position();
    EXPECT_LT(Vec3::Distance(shot.transform.Position(), mainCamera), 0.5f) << "the shot ends where the car's camera is";
    q.Run(0.3f);
    EXPECT_FALSE(shot.ActiveSelf());
    EXPECT_EQ(LeadingCamera(), hub.CarCamera->GetComponent<Camera>()) << "the car's own camera has the view back";
    EXPECT_TRUE(q.Shown(hub.UserInterface));
    EXPECT_TRUE(hub.CarControls->ActiveSelf());

    // The giver's hand-over films the car again while the enemies are placed.
    giver.StartQuest();
    ExpectFilmsTheCar(shot, car);
    EXPECT_TRUE(hub.CarCamera->ActiveSelf()) << "the player cameras are shown beneath it";
    // A form gone from the street takes its shot with it.
    car.SetActive(false);
    q.w.Step();
    EXPECT_FALSE(shot.ActiveSelf());
}

TEST(TransitionShot, TheRobotWaitsTheSameTenSecondsWatchingItsWayToTheGiver) {
    QuestWorld q(5);
    GameManager& hub = *q.hub;
    QuestStarter& giver = *hub.QuestStarterObject->GetComponent<QuestStarter>();
    AcceptAgentCall(q);
    EXPECT_FALSE(giver.EnableTransitionCameras()) << "the robot has no shot of its own";
    EXPECT_TRUE(hub.MapNavigationActive) << "it watches the path to the giver drawn";
    EXPECT_FALSE(q.Shown(hub.UserInterface));
    EXPECT_FALSE(hub.RobotControls->ActiveSelf());

    q.Run(9.8f);
    EXPECT_FALSE(hub.RobotControls->ActiveSelf()) << "no controls for ten seconds";
    q.Run(0.3f);
    EXPECT_TRUE(q.Shown(hub.UserInterface));
    EXPECT_TRUE(hub.RobotControls->ActiveSelf());
}
}  // namespace

namespace {
// The first quest introduces the path-assist button with its pointer only
// once the controls are back, never pointing at a hidden HUD's button.
TEST(TransitionShot, ThePathAssistHintWaitsForTheControlsToComeBack) {
    QuestWorld q(5);
    GameManager& hub = *q.hub;
    GameObject& toggle = *hub.MapPath->MapActivationButton;
    AcceptAgentCall(q);
    q.Run(9.8f);
    EXPECT_FALSE(q.Shown(hub.UserInterface));
    EXPECT_FALSE(hub.NavTogglePointer->ActiveSelf()) << "no pointer while the HUD is away";
    EXPECT_FALSE(toggle.ActiveSelf());

    q.Run(0.3f + 3.8f);
    ASSERT_TRUE(q.Shown(hub.UserInterface));
    EXPECT_FALSE(hub.NavTogglePointer->ActiveSelf()) << "the introduction waits its four seconds";
    q.Run(0.4f);
    EXPECT_TRUE(hub.NavTogglePointer->ActiveSelf());
    EXPECT_TRUE(q.Shown(hub.MapPath->MapActivationButton)) << "the pointer points at a button the player sees";

    // The HUD shown again later (after the giver's talk) does not repeat it.
    hub.NavTogglePointer->SetActive(false);
    hub.UserInterface->SetActive(false);
    hub.UserInterface->SetActive(true);
    q.Run(5);
    EXPECT_FALSE(hub.NavTogglePointer->ActiveSelf());
}
}  // namespace

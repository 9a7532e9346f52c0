/*
 * Loads the real city scene and checks what a celebration shows and puts back: the leading camera,
 * confetti, crowd, controls and power-up burst. Each run registers the scenes, loads the city and
 * steps twice before using GameManager::Instance, the hub through which the forms, cameras and
 * props are reached. One test puts each form in place by hand and starts the celebration directly;
 * another goes through a real transformation and the full timed sequence that FlashPowerUpText
 * starts.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/GameScenes.h"
#include "session/GameManager.h"
#include "tests/support/TestWorld.h"

namespace {
// The city's own celebration of each form: the view it leads with shows the
// form, its confetti flies and its crowd stands, and after 20 s the form's
// own camera is back.
struct Form {
    const char* name;
    // Pointers to members let one loop run the same checks on each form; they are applied to the
    // hub of the world loaded for that form.
    bool GameManager::*flag;
    Ref<GameObject> GameManager::*object;
    Ref<GameObject> GameManager::*mainCamera;
    std::vector<Ref<GameObject> GameManager::*> props;  // confetti and crowd
};

// The camera that draws last, and so fills the screen.
Camera* LeadingCamera() {
    std::vector<Camera*> cameras = Camera::allCameras();
    // The list is sorted by depth, so the last one draws on top; null when no camera is active.
    return cameras.empty() ? nullptr : cameras.back();
}

TEST(CityCelebration, EachFormIsFilmedWithItsConfettiAndCrowd) {
    using G = GameManager;
    const Form forms[] = {
        {"robot", &G::PlayerRobotMode, &G::RobotPlayer, &G::RobotCamera,
         {&G::confetti1, &G::confetti2, &G::confetti3, &G::confetti4, &G::Audiance}},
        {"car", &G::PlayerCarMode, &G::CarPlayer, &G::CarCamera, {&G::carconfetti1, &G::carconfetti2, &G::AudianceCar}},
        {"flying car", &G::PlayerFlightMode, &G::FlyingCarPlayer, &G::FlyingCarCamera,
         {&G::jetconfetti1, &G::jetconfetti2, &G::AudianceFlying}},
        {"tiger", &G::PlayerTigerMode, &G::TigerPlayer, &G::TigerCamera,
         {&G::Lionconfetti1, &G::Lionconfetti2, &G::Audiancelion}},
        {"bike", &G::PlayerBikeMode, &G::BikePlayer, &G::BikeCamera, {&G::BikeConfetti1, &G::BikeConfetti2}},
        {"rickshaw", &G::PlayerRickshawMode, &G::RickshawPlayer, &G::RickshawCamera,
         {&G::RickshawConfetti1, &G::RickshawConfetti2, &G::AudianceRickshaw}},
    };
    for (const Form& f : forms) {
        // A new world for each form, so nothing shown or hidden by the previous celebration
        // carries over.
        TestWorld test;
        RegisterGameScenes();
        SceneManager::LoadScene(GameScenes::City);
        test.Step(2);
        ASSERT_TRUE(GameManager::Instance);
        GameManager& hub = *GameManager::Instance;
        // The form out in the street with its own camera, as a transformation leaves it.
        hub.RobotPlayer->SetActive(false);
        hub.RobotCamera->SetActive(false);
        // No transformation runs here, so the flags, the active player and the cameras must all be
        // switched by hand and agree with each other. Leaving the robot's flag set would have two
        // forms marked as current.
        hub.PlayerRobotMode = false;
        GameObject& form = *(hub.*f.object);
        // The form takes the robot's place in the street; the robot's position can still be read
        // while it is inactive.
        form.transform.SetPosition(hub.RobotPlayer->transform.Position());
        form.SetActive(true);
        (hub.*f.mainCamera)->SetActive(true);
        hub.*f.flag = true;
        hub.ActivePlayer = &form;
        test.Step(2);

        hub.StartCoroutine(hub.Celebration());
        test.StepSeconds(1);
        Camera* view = LeadingCamera();
        ASSERT_NE(view, nullptr) << f.name << ": a camera films the celebration";
        EXPECT_TRUE(view->transform().IsChildOf(form.transform)) << f.name << ": the form's front camera leads";
        EXPECT_FALSE((hub.*f.mainCamera)->ActiveSelf()) << f.name;
        Vector3 toForm = form.transform.Position() - view->transform().Position();
        // A dot product above 0.8 means the form is within about 37 degrees of the middle of the
        // view.
        EXPECT_GT(glm::dot(Vec3::Normalized(toForm), view->transform().Forward()), 0.8f) << f.name << ": it looks at the form";
        for (auto prop : f.props) {
            GameObject& o = *(hub.*prop);
            EXPECT_TRUE(o.ActiveInHierarchy()) << f.name << ": " << o.name;
            // Props without a particle system, such as a crowd, need only be shown; confetti must
            // also have particles in the air.
            if (auto* particles = o.GetComponent<ParticleSystem>()) {
                EXPECT_GT(particles->particleCount(), 0) << f.name << ": " << o.name << " flies";
            }
        }

        // Together with the first second this is 20.5 s, just past the end of the celebration. The
        // view kept from the first second must now be off.
        test.StepSeconds(19.5f);
        EXPECT_TRUE((hub.*f.mainCamera)->ActiveSelf()) << f.name << ": its own camera is back after 20 s";
        EXPECT_FALSE(view->gameObject->ActiveSelf()) << f.name;
        for (auto prop : f.props) EXPECT_FALSE((hub.*prop)->ActiveSelf()) << f.name << ": " << (hub.*prop)->name;
    }
}

TEST(CityCelebration, ThePowerUpBurstPlaysOnceAndGoes) {
    TestWorld test;
    RegisterGameScenes();
    SceneManager::LoadScene(GameScenes::City);
    test.Step(2);
    GameManager& hub = *GameManager::Instance;
    GameObject& burst = *hub.PowerUpParticle;
    burst.SetActive(true);  // as the power-up's end shows it
    test.StepSeconds(0.5f);
    EXPECT_GT(burst.GetComponent<ParticleSystem>()->particleCount(), 0);
    // Nothing here hides the burst again: it has to switch itself off within 3.5 s of being shown.
    test.StepSeconds(3);
    EXPECT_FALSE(burst.ActiveSelf()) << "it stops, ready for the next power-up";
}
// A quest completed as the tiger, after a real transformation: only the
// tiger's controls go, and they come back with the others at 27.5 s.
TEST(CityCelebration, TigerControlsComeBackWithTheOthers) {
    TestWorld test;
    RegisterGameScenes();
    SceneManager::LoadScene(GameScenes::City);
    test.Step(2);
    GameManager& hub = *GameManager::Instance;
    hub.TransformRobotToTiger();
    // The transformation takes time, so the test waits up to 600 steps for both the flag and the
    // tiger itself.
    ASSERT_TRUE(test.StepUntil([&] { return hub.PlayerTigerMode && hub.TigerPlayer->ActiveSelf(); }, 600));
    test.StepSeconds(1);
    // The controls must be out beforehand, or finding them hidden later would prove nothing.
    ASSERT_TRUE(hub.TigerControls->ActiveSelf());
    const double start = Time::timeAsDouble();
    // Times are measured from one fixed start, so the overshoot of one wait does not add to the
    // next. The small margin keeps rounding from costing an extra step, and the step limit ends
    // the wait if time stands still.
    auto runTo = [&](float seconds) { test.StepUntil([&] { return Time::timeAsDouble() >= start + seconds - 1e-4; }, 60 * 60); };
    hub.FlashPowerUpText(3);

    runTo(2.6f);
    EXPECT_FALSE(hub.TigerControls->ActiveSelf());
    // The checks stand 0.1 s to either side of a change: the 20 s celebration is already running
    // at 7.6 s, and the controls are still away at 27.4 s but back at 27.6 s.
    runTo(7.6f);
    EXPECT_TRUE(hub.LionFrontCam->ActiveInHierarchy());
    EXPECT_TRUE(hub.Lionconfetti1->ActiveInHierarchy());
    EXPECT_FALSE(hub.confetti1->ActiveSelf()) << "one branch: the tiger's";
    EXPECT_FALSE(hub.TigerCamera->ActiveSelf());
    runTo(27.4f);
    EXPECT_FALSE(hub.TigerControls->ActiveSelf()) << "no controls until 27.5 s";
    runTo(27.6f);
    EXPECT_TRUE(hub.TigerControls->ActiveSelf());
    EXPECT_TRUE(hub.TigerCamera->ActiveSelf());
    EXPECT_FALSE(hub.LionFrontCam->ActiveSelf());
    EXPECT_FALSE(hub.PowerUpParticle->ActiveSelf()) << "the burst is the robot's";
}
}  // namespace

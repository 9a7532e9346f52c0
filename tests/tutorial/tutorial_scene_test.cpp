/*
 * Checks the hub's tutorial entry points: starting the lesson, ending it, moving on to the next
 * scene, and calling the first two by name. TutorialHub builds a fresh hub for each test with only
 * the start window showing, so a test reads the effect of a call from which objects are active.
 * Moving on works through the Loader object instead, whose Loading component carries the scene
 * index.
 */
#include <gtest/gtest.h>

#include "frontend/Loading.h"
#include "tests/combat/world/GameplayWorld.h"

namespace {
struct TutorialHub {
    GameplayWorld w;
    GameManager* hub;
    TutorialHub() {
        hub = &w.BuildHub({.tutorialActive = true});
        // Each entry carries the address of a hub field, so one loop can create the object, set
        // its starting visibility and store it in the hub.
        for (auto [field, name, shown] :
             {std::tuple{&hub->UserControlsTutorial, "UserControlsTutorial", false},
              {&hub->TutorialManager, "TutorialManager", false},
              {&hub->TutorialUI, "TutorialUI", false},
              {&hub->TutorialStartWindow, "TutorialStartWindow", true},
              {&hub->TutorialEndWindow, "TutorialEndWindow", false}}) {
            GameObject& o = w.test.Create(name);
            o.SetActive(shown);
            *field = &o;
        }
        w.Step();
    }
};

TEST(TutorialEntryPoints, ActivateShowsTheLessonAndHidesTheStartWindow) {
    TutorialHub t;
    t.hub->ActivateTutorial();
    EXPECT_TRUE(t.hub->UserControlsTutorial->ActiveSelf());
    EXPECT_TRUE(t.hub->TutorialManager->ActiveSelf());
    EXPECT_TRUE(t.hub->TutorialUI->ActiveSelf());
    EXPECT_FALSE(t.hub->TutorialStartWindow->ActiveSelf());
}

TEST(TutorialEntryPoints, EndHidesTheControlsAndShowsTheEndWindow) {
    TutorialHub t;
    t.hub->ActivateTutorial();
    t.hub->EndTutorial();
    EXPECT_FALSE(t.hub->UserControlsTutorial->ActiveSelf());
    EXPECT_TRUE(t.hub->TutorialEndWindow->ActiveSelf());
    EXPECT_TRUE(t.hub->TutorialUI->ActiveSelf()) << "the rest stays as it was";
}

TEST(TutorialEntryPoints, MovingOnLoadsTheCity) {
    TutorialHub t;
    Loading& loading = *t.hub->Loader->GetComponent<Loading>();
    // Starts at a value other than 5, so the check below proves that MoveOnFromTutorial wrote the
    // index.
    loading.DefaultSceneIndex = 3;
    ASSERT_FALSE(t.hub->Loader->ActiveSelf());
    t.hub->MoveOnFromTutorial();
    EXPECT_EQ(loading.DefaultSceneIndex, 5);
    EXPECT_TRUE(t.hub->Loader->ActiveSelf());
}

TEST(TutorialEntryPoints, MovingOnWithoutALoaderIsALogLine) {
    TutorialHub t;
    t.hub->Loader = nullptr;
    t.hub->MoveOnFromTutorial();
    EXPECT_TRUE(t.w.log().ContainsFragment("no Loader"));
}

TEST(TutorialEntryPoints, ScenesAndButtonsReachThemByName) {
    TutorialHub t;
    EXPECT_TRUE(t.hub->CallOperation("ActivateTutorial"));
    EXPECT_TRUE(t.hub->TutorialUI->ActiveSelf());
    EXPECT_TRUE(t.hub->CallOperation("EndTutorial"));
    EXPECT_TRUE(t.hub->TutorialEndWindow->ActiveSelf());
}
}  // namespace

// The guided tutorial's entry points into the hub of the tutorial scene.
#include "frontend/Loading.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "session/GameManager.h"
#include "session/SceneRefs.h"

namespace {
constexpr int kCitySceneIndex = 5;
}

// Opens the lesson's controls, manager and interface, and closes the start window that came before
// them.
void GameManager::ActivateTutorial() {
    SetActive(UserControlsTutorial, true);
    SetActive(TutorialManager, true);
    SetActive(TutorialUI, true);
    SetActive(TutorialStartWindow, false);
}

// Only the controls go; the tutorial's manager and interface are left as they are.
void GameManager::EndTutorial() {
    SetActive(UserControlsTutorial, false);
    SetActive(TutorialEndWindow, true);
}

void GameManager::MoveOnFromTutorial() {
    Loading* loading = Loader ? Loader->GetComponent<Loading>() : nullptr;
    // Without a loader the player stays in the tutorial scene and an error is logged.
    if (!loading) {
        Debug::LogError("GameManager: no Loader with a Loading component to leave the tutorial");
        return;
    }
    // Set before the loader is switched on, so the index is in place when loading begins.
    loading->DefaultSceneIndex = kCitySceneIndex;
    Loader->SetActive(true);
}

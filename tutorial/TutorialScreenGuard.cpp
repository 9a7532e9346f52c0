/*
 * Checks two conditions every frame and only ever hides the controls; showing them again is left
 * to other code.
 */
#include "tutorial/TutorialScreenGuard.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "session/GameManager.h"
#include "session/SceneRefs.h"

void TutorialScreenGuard::Update() {
    // Comes before the hub check, so the buttons lock and unlock even without a hub.
    if (CanvasGroup* group = Panels.get()) group->interactable = Time::timeScale() > 0;
    GameManager* hub = GameManager::Instance.get();
    if (!hub) return;
    if ((hub->TutorialStartWindow && hub->TutorialStartWindow->ActiveSelf()) ||
        (hub->TutorialEndWindow && hub->TutorialEndWindow->ActiveSelf()))
        SetActive(hub->UserControlsTutorial, false);
}

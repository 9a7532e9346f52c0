/*
 * Forwards each enabling to the hub, if there is a hub and it reports a quest.
 */
#include "tutorial/PathAssistIntroduction.h"

#include "session/GameManager.h"

void PathAssistIntroduction::OnEnable() {
    GameManager* hub = GameManager::Instance.get();
    if (hub && hub->OnQuest) hub->MapPathAssistActivateDelay();
}

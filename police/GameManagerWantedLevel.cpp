// The wanted level's cool-down, run by the hub every frame; it comes with the
// wanted-level subject.
#include "session/GameManager.h"

void GameManager::WantedLevelTimer() {}

void GameManager::PublishWantedLevel(Publisher<GameManager>& p) {
    p.Op("WantedLevelTimer", &GameManager::WantedLevelTimer);
    ShowHubField(p, "activateWantedSystem", &WantedLevelFields::activateWantedSystem);
    ShowHubField(p, "MaximumNumberOfPoliceCars", &WantedLevelFields::MaximumNumberOfPoliceCars);
}

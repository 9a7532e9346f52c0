// The wanted level's cool-down, run by the hub every frame; it comes with the
// wanted-level subject.
#include "session/GameManager.h"

void GameManager::WantedLevelTimer() {}

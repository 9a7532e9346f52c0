/*
 * Keeps the hub's PlayerInvincible flag raised while a shared count of enabled sequences is above
 * 0.
 */
#include "enemies/creatures/PlayerInvincibilitySequence.h"

#include "session/GameManager.h"

void PlayerInvincibilitySequence::OnEnable() {
    // Counted even when there is no hub, so that each OnDisable has its matching increment.
    ++ActiveSequences;
    if (GameManager* hub = GameManager::Instance.get()) hub->PlayerInvincible = true;
}

void PlayerInvincibilitySequence::OnDisable() {
    // Counted: one sequence ending must not end another's protection.
    if (ActiveSequences > 0) --ActiveSequences;
    if (ActiveSequences > 0) return;
    if (GameManager* hub = GameManager::Instance.get()) hub->PlayerInvincible = false;
}

// On an object shown while the player may not be hurt (a cutscene, a
// celebration): the player is invincible while any such object is active.
#pragma once
#include "platform/engine/Component.h"

class PlayerInvincibilitySequence : public Component {
public:
    // How many are enabled now; the last one to go makes the player vulnerable again.
    static inline int ActiveSequences = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

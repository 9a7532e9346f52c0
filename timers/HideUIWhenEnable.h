// Enabled with the secret mode's boss: reports its arrival, and lets the boss's
// cutscene fade the scene's interface out and in.
#pragma once
#include "platform/engine/Component.h"

class HideUIWhenEnable : public Component {
public:
    // Sets the alpha of the first canvas group found in the scene to `val`.
    void UI_Status(int val);

    static void Publish(Publisher<HideUIWhenEnable>& p);

protected:
    void Start() override;
};

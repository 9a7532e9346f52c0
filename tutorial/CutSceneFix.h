// Receives two animation events of the cutscene actors' clips, which ask
// for nothing: without a receiver each would be a warning.
#pragma once
#include "platform/engine/Component.h"

class CutSceneFix : public Component {
public:
    void ShootDuringAnimation() {}
    void DisableFireBallShooting() {}

    static void Publish(Publisher<CutSceneFix>& p) {
        p.Op("ShootDuringAnimation", &CutSceneFix::ShootDuringAnimation)
            .Op("DisableFireBallShooting", &CutSceneFix::DisableFireBallShooting);
    }
};

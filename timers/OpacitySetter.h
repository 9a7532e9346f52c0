// On a panel during which the timer's badge should not show: hides the badge
// while the panel is enabled and shows it again when the panel goes.
#pragma once
#include "platform/engine/Component.h"

class OpacitySetter : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The dive at the end of a jump: pushing forward ("Vertical" above 0.49)
// while falling tips the robot into a dive that speeds it up 1% a frame;
// landing from a dive costs 100 energy.
#pragma once
#include "platform/engine/Component.h"

class CharacterMotor;

class JumpAddOn : public Component {
public:
    // Set in the scene.
    Ref<CharacterMotor> CM;
    bool Resetter = false;  // a dive is under way: the landing ends it
    Ref<GameObject> LookPad;  // the camera touch pad, hidden during a dive
    bool CanDive = true;
    Ref<GameObject> BlurryTrails;

    static constexpr int DiveEnergy = 100;

    // Landing animation event; only says so.
    void Land();

    static void Publish(Publisher<JumpAddOn>& p);

protected:
    void Update() override;
};

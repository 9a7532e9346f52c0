// The camera of the effect attacks: while the robot's current special effect
// is on it watches the robot and the effect from the side and a little
// above, so the player sees the move; once the effect has gone it switches itself off and the
// robot's own camera takes over again.
#pragma once
#include "platform/engine/Component.h"

class CharacterCombatController;

class SpecialAttackCamera : public Component {
public:
    // Set in the scene.
    Ref<CharacterCombatController> Combat;  // the robot whose effects it shows
    float Distance = 11.0f;                 // metres to the robot's right
    float Height = 3.5f;                    // metres above its feet
    float LookHeight = 1.5f;                // the point it looks at, above the feet

    static void Publish(Publisher<SpecialAttackCamera>& p);

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Frame();
};

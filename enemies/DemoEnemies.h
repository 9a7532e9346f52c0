// A pair of scene buttons that show and hide a set of enemies.
#pragma once
#include "platform/engine/Component.h"

class DemoEnemies : public Component {
public:
    Ref<GameObject> Enemies;
    Ref<GameObject> ActivateButton;
    Ref<GameObject> DeactivateButton;

    // true shows the enemies and the hide button; false the show button only.
    void ActivateEnemies(bool State);

    static void Publish(Publisher<DemoEnemies>& p);
};

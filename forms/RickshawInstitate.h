// A rickshaw stand's trigger volume: its ride-in button and confirmation panel.
// The last one created is the Instance whose button and panel mounting hides.
#pragma once
#include "platform/engine/Component.h"

class Button;

class RickshawInstitate : public Component {
public:
    static inline Ref<RickshawInstitate> Instance;

    // Set in the scene.
    Ref<Button> RickshawRideIn;
    Ref<GameObject> RickshawConfirm;

    static void Publish(Publisher<RickshawInstitate>&);

protected:
    void Awake() override { Instance = this; }
};

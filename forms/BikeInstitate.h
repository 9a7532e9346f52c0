// A bike stand's trigger volume: the robot walking in is offered the ride-in
// button and confirmation panel, which hide again when the player leaves.
// The last one created is the Instance whose button and panel mounting hides.
#pragma once
#include "platform/engine/Component.h"

class Button;

class BikeInstitate : public Component {
public:
    static inline Ref<BikeInstitate> Instance;

    // Set in the scene.
    Ref<Button> BikeRideIn;
    Ref<GameObject> bikeConfirm;

    static void Publish(Publisher<BikeInstitate>&);

protected:
    void Awake() override { Instance = this; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

// Flies the drone from the on-screen keys: each of the drone's eight inputs
// is 1 while its key is held and 0 otherwise (W forward, S backward, A
// leftward, D rightward, I up, K down, J turn left, L turn right).
#pragma once
#include "platform/engine/Component.h"

class DroneMovement;

class MobileDroneMovement : public Component {
public:
    Ref<DroneMovement> droneController;  // on this object, found when created

    static void Publish(Publisher<MobileDroneMovement>&);

protected:
    void Awake() override;
    void Update() override;
};

// The tiger's controller: each physics step the on-screen joystick's
// "Horizontal" and "Vertical" axes become the animal's input.
#pragma once
#include "forms/animals/AnimBehaviour.h"

class BullController : public AnimBehaviour {
public:
    float Health = 100;
    float maxhealth = 0;  // Health at start

    static void Publish(Publisher<BullController>&);

protected:
    void Start() override;
    void FixedUpdate() override;
};

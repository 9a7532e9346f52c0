// The look and sound of a blow landing: on a strike collider's object, when
// the open strike touches something that can be hit (by its tag), sparks
// burst where the two meet, the metal-hit sound plays, and a heavy blow
// shakes the picture a little. What the blow does is its hit component's.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"

class ParticleSystem;

class StrikeEffect : public Component {
public:
    Ref<ParticleSystem> Sparks;  // a world-space burst, moved to each hit
    int SparkCount = 16;
    float Shake = 0;  // metres of camera shake; 0 for a light blow
    std::vector<std::string> HitTags{"NPC", "Enemy", "TrafficCar", "DummyCar", "Police", "StandBike", "StandRickshaw"};

    static void Publish(Publisher<StrikeEffect>& p);

private:
    void OnTriggerEnter(Collider& other) override;
};

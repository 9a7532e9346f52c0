// A civilian's bump detector: the player walking into its trigger volume
// knocks it over for 120 frames.
#pragma once
#include "platform/engine/Component.h"

class HumanAI;

class CharacterHitDetector : public Component {
public:
    static constexpr int kBumpFrames = 120;

    Ref<HumanAI> AI;
    bool Once = false;
    int AnimationFrameCounter = 0;

    static void Publish(Publisher<CharacterHitDetector>& p);

protected:
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

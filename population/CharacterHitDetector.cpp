/*
 * Reports the player's entry to HumanAI as a hit and withdraws it when the frame count runs out.
 * Once marks a running count, during which further entries are ignored and do not prolong it.
 */
#include "population/CharacterHitDetector.h"

#include "platform/physics/Collider.h"
#include "population/HumanAI.h"

void CharacterHitDetector::OnTriggerEnter(Collider& other) {
    if (Once || other.tag() != "Player") return;
    if (HumanAI* ai = AI.get()) ai->ToggleHit(true);
    Once = true;
    AnimationFrameCounter = kBumpFrames;
}

void CharacterHitDetector::Update() {
    if (!Once) return;
    // Counted in frames, not time: 120 frames last two seconds at 60 a second.
    if (--AnimationFrameCounter > 0) return;
    if (HumanAI* ai = AI.get()) ai->ToggleHit(false);
    Once = false;
}

void CharacterHitDetector::Publish(Publisher<CharacterHitDetector>& p) {
    p.Field("AI", &CharacterHitDetector::AI)
        .Field("Once", &CharacterHitDetector::Once)
        .Field("AnimationFrameCounter", &CharacterHitDetector::AnimationFrameCounter);
}

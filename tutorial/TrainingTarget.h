// A practice target of the tutorial's training ground: the robot's shots and
// strikes knock it over. It goes down once, turns to its hit colour and
// leans back, and stays down for the lesson to count.
#pragma once
#include "combat/DamageTargets.h"
#include "platform/engine/Component.h"
#include "platform/engine/Color.h"

class Renderer;

class TrainingTarget : public Component, public PracticeTarget {
public:
    // Set in the scene.
    Ref<Renderer> TargetRenderer;
    Color HitColor{0.25f, 0.85f, 0.35f, 1};
    float FallAngle = 25;  // degrees it leans back when knocked over

    // Run-time.
    bool Hit = false;

    // Any attack's damage entry point: the shot or strike knocks it over.
    void DealDamage(int Damage);
    void TakePracticeHit(int damage) override { DealDamage(damage); }

    static void Publish(Publisher<TrainingTarget>& p);

private:
    // The robot's strike volumes (until hit components of their own reach it).
    void OnTriggerEnter(Collider& other) override;
};

// The hit freeze of a navigation-mesh pedestrian: the first time the player
// runs into it, its animation, its walking and its agent stop for 2 s. The
// mutex is never cleared, so this happens once per pedestrian.
#pragma once
#include "platform/engine/Component.h"

// The once-only mark, on the object the freeze stops.
class HitDetectorCivilian : public Component {
public:
    bool ColliderMutex = false;
};

class CivilianHitDetection : public Component {
public:
    Ref<HitDetectorCivilian> hitDetector;
    bool RESET = false;  // not read

    void RestoreFromHit();

    static void Publish(Publisher<CivilianHitDetection>& p);

protected:
    void OnCollisionEnter(const Collision& collision) override;
};

// Writes every collision of the part it sits on to the log (a designer's check of a ragdoll's spine).
class HitDetectorTest : public Component {
protected:
    void OnCollisionEnter(const Collision& collision) override;
};

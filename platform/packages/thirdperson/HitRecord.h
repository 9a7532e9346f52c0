// What a bullet of the third-person guns hands to the object it strikes.
#pragma once
#include "platform/engine/Mathf.h"

class GameObject;

struct HitRecord {
    float damage = 0;
    Vector3 point{0};              // where the bullet struck, world space
    GameObject* source = nullptr;  // the shooter; for use during OnHit only
};

// A component that also derives HitReceiver receives the bullet hits on its
// own object and on every object below it.
class HitReceiver {
public:
    virtual ~HitReceiver() = default;
    virtual void OnHit(const HitRecord& hit) = 0;
};

// Hands the hit to every HitReceiver on `struck` and on each of its parents,
// nearest first; returns how many received it.
int DeliverHit(GameObject& struck, const HitRecord& hit);

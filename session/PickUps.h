// The reusable pickups a victim drops: health and ammunition. Each kind is
// one object that the hub (health) or the ammunition counter (ammunition)
// places and activates; it serves the first collider tagged "Player" that
// enters it, or expires after its life time and frees its kind.
#pragma once
#include "platform/engine/Component.h"

class Collider;

// What both pickups share: the taken flag and the life time of one drop.
class PickUp : public Component {
public:
    bool PickedUp = false;
    float AutoDestructTime = 15;      // seconds a drop waits for the player
    float _AutoDestructSaveTime = 0;  // the configured time, kept across uses

    // Expires the drop unless it was taken.
    void AutoDestruct();

    static void Publish(Publisher<PickUp>& p);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    // The kind's effect on the player and the clearing of its flag.
    virtual void Take() = 0;
    virtual void ClearActiveFlag() = 0;
};

class HealthPickUp : public PickUp {
public:
    int HealthPoints = 25;

    static void Publish(Publisher<HealthPickUp>& p);

protected:
    void Update() override;  // drifts forward along its facing
    void Take() override;
    void ClearActiveFlag() override;
};

class AmmoPickUp : public PickUp {
public:
    static void Publish(Publisher<AmmoPickUp>& p);

protected:
    void Take() override;
    void ClearActiveFlag() override;
};

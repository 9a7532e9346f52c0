// The city's service points: ATMs pay coins, food stalls heal, energy
// chargers refill energy and every gun's reserve. A point serves a collider
// tagged "Player" when it is ready, then rests (marker hidden) for its
// designer-set time of game time before it serves again.
#pragma once
#include "platform/engine/Component.h"

class Animator;
class Collider;

// What the three points share: the busy flag and the ready marker.
class ServicePoint : public Component {
public:
    bool Once = false;           // busy since the last use
    Ref<GameObject> Particles;   // the ready marker effect

    static void Publish(Publisher<ServicePoint>& p);

protected:
    // Takes the point for a use when a ready point meets the player: sets
    // Once and hides the marker. False (and nothing changes) otherwise.
    bool TakeUse(Collider& other);
    // Ready again: the rest is over.
    void MakeReady();
};

class ATMTrigger : public ServicePoint {
public:
    float ATMRechargeTime = 30;
    Ref<GameObject> CoinShower;  // the coin effect of a pay-out

    void RechargeATM();

    static void Publish(Publisher<ATMTrigger>& p);

protected:
    void OnTriggerEnter(Collider& other) override;
};

class FoodStallTrigger : public ServicePoint {
public:
    float FoodStallRechargeTime = 30;
    int HealthPoints = 50;
    Ref<Animator> SalesWoman;  // the vendor: "GiveHealth" on a sale

    void RechargeFoodStall();

    static void Publish(Publisher<FoodStallTrigger>& p);

protected:
    void OnTriggerEnter(Collider& other) override;
};

class EnergyChargerTrigger : public ServicePoint {
public:
    float EnergyRechargeTime = 30;

    void RechargeEnergyCharger();

    static void Publish(Publisher<EnergyChargerTrigger>& p);

protected:
    void OnTriggerEnter(Collider& other) override;
};

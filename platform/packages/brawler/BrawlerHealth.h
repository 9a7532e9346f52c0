// The health of a brawler fighter, hero or enemy: strikes and bullets take it
// down; at zero the fighter dies once and its death handler runs.
#pragma once
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/packages/thirdperson/HitRecord.h"

class BrawlerHealth : public Component, public HitReceiver {
public:
    // Set in the scene.
    float maxHealth = 100;
    std::string hurtTrigger = "Hurt";  // animator triggers; empty: none
    std::string deathTrigger = "Dead";
    std::function<void(BrawlerHealth&)> onDeath;

    // Run-time.
    float health = 0;
    bool dead = false;

    // Takes `damage` (a negative amount heals nothing); the last blow kills once.
    void TakeDamage(float damage);
    float Fraction() const { return maxHealth > 0 ? health / maxHealth : 0; }
    void OnHit(const HitRecord& hit) override { TakeDamage(hit.damage); }

    static void Publish(Publisher<BrawlerHealth>& p);

protected:
    void Awake() override;
};

// The health of a simple quest enemy, until the enemy forces bring their own
// pooled enemies: it takes the guns' and hit components' damage by the names
// every damageable uses ("DealDamage", OnHit), counts its death toward the
// quest's fight and goes back to its quest's pool. The combat finds it by the
// "Enemy" tag and its class name, EnemyHealth.
#pragma once
#include "platform/engine/Component.h"
#include "platform/packages/thirdperson/HitRecord.h"

class QuestData;

namespace questpool {

class EnemyHealth : public Component, public HitReceiver {
public:
    int MaxHealth = 100;  // designer value
    int Health = 100;
    bool once = false;      // the death is counted once; a reset clears it
    Ref<QuestData> Quest;   // whose pool the enemy returns to

    void DealDamage(int Damage);
    void OnHit(const HitRecord& hit) override;
    // Full health again, ready for the pool to hand out.
    void ResetEnemy();

    static void Publish(Publisher<EnemyHealth>& p);

protected:
    void OnEnable() override { ResetEnemy(); }

private:
    void Die();
};

}  // namespace questpool

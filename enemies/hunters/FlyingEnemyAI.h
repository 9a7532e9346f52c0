// The flying enemy that the flying dispatch sends after the flying car: while
// the player is in its volume it looks at the player and fires direct shots
// on its shot clock. Its flight is FlyingEnemyFlight's.
#pragma once
#include "enemies/hunters/EnemyGun.h"

class FlyingEnemyAI : public EnemyGun {
public:
    bool PlayerFound = false;  // engaged: the shot clock runs

    static void Publish(Publisher<FlyingEnemyAI>& p);

protected:
    void Update() override;
    void PlayerEntered() override { PlayerFound = true; }
    void PlayerStays(const GameObject& player) override;
    void PlayerLeft() override { PlayerFound = false; }
    void Fire(bool struck) override;
};

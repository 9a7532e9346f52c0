// The tank: hunts the player on the navigation mesh, stops when the player is
// in range, turns its gun level toward the player and fires direct shots; once
// more than WeaponSwitchAfterShotsHit of them have struck, the next shot is a
// missile.
#pragma once
#include "enemies/hunters/ChasingEnemyGun.h"

class EnemyTankAI : public ChasingEnemyGun {
public:
    bool WeaponIterator = false;        // the next shot is a missile
    int WeaponIteratorCount = 0;        // direct hits since the last missile
    int WeaponSwitchAfterShotsHit = 2;  // a missile follows once the count exceeds this
    Template Missile;                   // carries an EnemyMissile

    static void Publish(Publisher<EnemyTankAI>& p);

protected:
    void Aim(const GameObject& player) override;
    void Fire(bool struck) override;
};

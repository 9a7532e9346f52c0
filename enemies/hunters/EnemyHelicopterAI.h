// The helicopter (and the dragon that flies the same way): hunts the player on
// the navigation mesh high above it, stops when the player is in range, looks
// straight at the player and fires only missiles, over a long range. Its first
// shot comes after 50 engaged frames, every later one after 100.
#pragma once
#include "enemies/hunters/ChasingEnemyGun.h"

class EnemyHelicopterAI : public ChasingEnemyGun {
public:
    static constexpr int FirstShotFrames = 50;
    static constexpr float Range = 400;

    bool isDragon = false;  // plays its "Attack" state when it fires
    Template Missile;       // carries an EnemyMissile
    bool MissileFired = false;  // kept in the record; not read

    EnemyHelicopterAI() { ShootFrames = FirstShotFrames; }

    static void Publish(Publisher<EnemyHelicopterAI>& p);

protected:
    void Aim(const GameObject& player) override;
    void Fire(bool struck) override;
    float ShotRange() const override { return Range; }
};

// An enemy of the brawler: walks at its target on the character motor and,
// once in reach, strikes it at an interval. A dead enemy, or one whose target
// is down or hidden, stands still.
#pragma once
#include <memory>
#include <string>

#include "platform/engine/Component.h"

class AudioClip;
class BrawlerHealth;
class CharacterMotor;

class BrawlerEnemy : public Component {
public:
    // Set in the scene.
    float attackRange = 1.6f;     // metres between the two at which it strikes
    float attackDamage = 6;
    float attackInterval = 1.5f;  // seconds of game time between strikes
    bool runs = false;            // closes in at the motor's run speed
    std::string attackTrigger = "Punch";
    std::shared_ptr<AudioClip> strikeClip;  // played on its own audio source, when it has one

    // Run-time: whom it goes for (the level sets it when the enemy comes on).
    Ref<GameObject> target;
    int strikes = 0;

    static void Publish(Publisher<BrawlerEnemy>& p);

protected:
    void Awake() override;
    void Update() override;

private:
    Ref<CharacterMotor> motor_;
    Ref<BrawlerHealth> health_;
    double nextAttack_ = 0;
};

// The hero's fists: while the attack button is held it strikes every
// `cooldown` seconds at the nearest living enemy in reach, turning to face it.
// Strikes in quick succession run the combo: two punches, then a kick that
// hits twice as hard.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/engine/Component.h"

class AudioClip;
class AudioSource;
class BrawlerEnemy;
class CharacterMotor;

class BrawlerFighter : public Component {
public:
    // Set in the scene.
    std::string attackButton = "MeeleButton";
    float damage = 30;
    float range = 2.4f;         // metres to the enemy's centre
    float cooldown = 0.45f;     // seconds of game time between strikes
    float comboWindow = 0.9f;   // a strike within this of the last goes on with the combo
    std::array<std::string, 3> comboTriggers{"Punch", "PunchB", "BigKick"};
    Ref<AudioSource> audioSource;          // plays the two sounds below, when set
    std::shared_ptr<AudioClip> hitClip;    // a blow that lands
    std::shared_ptr<AudioClip> swingClip;  // a blow at the air

    // Run-time.
    int comboStep = 0;  // the next strike's place in the combo
    int strikes = 0;
    int hits = 0;

    // Strikes now: the nearest living enemy within reach, if any, takes the blow.
    void Strike();

    static void Publish(Publisher<BrawlerFighter>& p);

protected:
    void Awake() override;
    void Update() override;

private:
    BrawlerEnemy* NearestInReach() const;

    Ref<CharacterMotor> motor_;
    double nextStrike_ = 0, lastStrike_ = -1000;
};

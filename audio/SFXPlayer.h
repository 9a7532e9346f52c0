// The robot's special-attack sounds on a source of their own. The newest
// player is the Instance.
#pragma once
#include <memory>

#include "platform/engine/Component.h"

class AudioClip;
class AudioSource;

class SFXPlayer : public Component {
public:
    static inline Ref<SFXPlayer> Instance;

    Ref<AudioSource> AudioPlayer;
    std::shared_ptr<AudioClip> LightningAttackSound;
    std::shared_ptr<AudioClip> GroundSmashSound;

    void PlayLightningAttackSound();  // the fire ball
    void PlayGroundSmashSound();      // the ground and jump smashes

    static void Publish(Publisher<SFXPlayer>& p);

protected:
    void Awake() override;
};

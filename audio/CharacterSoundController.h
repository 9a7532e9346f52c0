// A walking character's footsteps: the walk animation's event plays the
// step at a random pitch, so a crowd never marches in one tone.
#pragma once
#include <memory>

#include "platform/engine/Component.h"

class AudioClip;
class AudioSource;

class CharacterSoundController : public Component {
public:
    Ref<AudioSource> AudioPlayer;
    std::shared_ptr<AudioClip> FootSound;

    void PlayFootSound();  // pitch 0.8..1.2 for the step, then 1 again

    static void Publish(Publisher<CharacterSoundController>& p);
};

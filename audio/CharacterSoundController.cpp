/*
 * Plays one footstep at a random pitch on the assigned source, and does nothing when no source is
 * set.
 */
#include "audio/CharacterSoundController.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Random.h"

void CharacterSoundController::PlayFootSound() {
    if (!AudioPlayer) return;
    AudioPlayer->pitch = Random::Range(0.8f, 1.2f);
    AudioPlayer->PlayOneShot(FootSound);
    AudioPlayer->pitch = 1;
}

void CharacterSoundController::Publish(Publisher<CharacterSoundController>& p) {
    p.Op("PlayFootSound", &CharacterSoundController::PlayFootSound);
}

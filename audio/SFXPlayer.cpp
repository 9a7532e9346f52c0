/*
 * Plays the two attack sounds as one-shots through one shared source; without that source, both
 * calls do nothing.
 */
#include "audio/SFXPlayer.h"

#include "platform/audio/AudioSource.h"

void SFXPlayer::Awake() { Instance = this; }

void SFXPlayer::PlayLightningAttackSound() {
    if (AudioPlayer) AudioPlayer->PlayOneShot(LightningAttackSound);
}

void SFXPlayer::PlayGroundSmashSound() {
    if (AudioPlayer) AudioPlayer->PlayOneShot(GroundSmashSound);
}

void SFXPlayer::Publish(Publisher<SFXPlayer>& p) {
    p.Op("PlayLightningAttackSound", &SFXPlayer::PlayLightningAttackSound)
        .Op("PlayGroundSmashSound", &SFXPlayer::PlayGroundSmashSound);
}

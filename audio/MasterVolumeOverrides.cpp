/*
 * Makes chosen audio sources ignore the listener volume, either from their own start or while a
 * BgScoreOverride is enabled.
 */
#include "audio/MasterVolumeOverrides.h"

#include "audio/BGMPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"

void MasterSound::Awake() {
    if (auto* source = gameObject->GetComponent<AudioSource>()) source->ignoreListenerVolume = true;
}

void AudioSourcePriority::Start() {
    AudioPlayer = gameObject->GetComponent<AudioSource>();
    if (AudioPlayer) AudioPlayer->ignoreListenerVolume = true;
}

void BgScoreOverride::OnEnable() {
    AudioListener::SetVolume(0);
    if (BGMPlayer* music = BGMPlayer::Instance.get()) music->ToggleListenerEffects(true);
}

// Sets the volume to 1 outright; the value from before enabling is not remembered.
void BgScoreOverride::OnDisable() {
    AudioListener::SetVolume(1);
    if (BGMPlayer* music = BGMPlayer::Instance.get()) music->ToggleListenerEffects(false);
}

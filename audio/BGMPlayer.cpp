#include "audio/BGMPlayer.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"

void BGMPlayer::Awake() { Instance = this; }

void BGMPlayer::Start() { AudioPlayer = gameObject->GetComponent<AudioSource>(); }

void BGMPlayer::ToggleListenerEffects(bool State) {
    // Called before its first frame, the player takes its source at once.
    if (!AudioPlayer) AudioPlayer = gameObject->GetComponent<AudioSource>();
    if (AudioPlayer) AudioPlayer->ignoreListenerVolume = State;
}

void BGMPlayer::Publish(Publisher<BGMPlayer>& p) { p.Op("ToggleListenerEffects", &BGMPlayer::ToggleListenerEffects); }

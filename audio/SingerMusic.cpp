/*
 * Plays or stops the area's music when a collider tagged Player enters or leaves; other colliders
 * are ignored.
 */
#include "audio/SingerMusic.h"

#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"

void SingerMusic::OnTriggerEnter(Collider& other) {
    if (other.CompareTag("Player") && MusicArea) MusicArea->Play();
}

void SingerMusic::OnTriggerExit(Collider& other) {
    if (other.CompareTag("Player") && MusicArea) MusicArea->Stop();
}

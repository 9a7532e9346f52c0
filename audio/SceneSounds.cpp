/*
 * Disables the audio sources it finds, except those under a persistent root.
 */
#include "audio/SceneSounds.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace SceneSounds {
void DisableAll() {
    for (AudioSource* source : FindObjectsOfType<AudioSource>(true)) {
        // Persistence is read from the root, so children follow it.
        GameObject* root = source->transform().Root().gameObject;
        if (root && root->IsPersistent()) continue;
        source->SetEnabled(false);
    }
}
}  // namespace SceneSounds

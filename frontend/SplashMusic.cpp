#include "frontend/SplashMusic.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

void SplashBGM::Start() { DontDestroyOnLoad(*gameObject); }

void SplashBGM::OnDisable() {
    if (auto* music = GetComponent<AudioSource>()) music->Stop();
}

void DisableSplashBGM::OnEnable() {
    // None exists when a later scene is started directly.
    if (auto* splash = FindObjectOfType<SplashBGM>()) splash->SetEnabled(false);
}

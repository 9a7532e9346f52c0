// A test world with the global timer over three small scenes (the menu, the
// city and the secret mode, each with a sound playing) and the remote data's
// timer length.
#pragma once
#include <string>

#include "tests/support/TestWorld.h"

class AudioSource;
class GlobalTimer;

struct TimerWorld {
    TestWorld test;
    GlobalTimer* timer = nullptr;

    // `remoteSeconds`: the remote data's SecretModeTimer.
    explicit TimerWorld(int remoteSeconds = 90);
    // Loads a scene by name and runs the frame that replaces it.
    void Load(const std::string& scene);
    // The current scene's own sound, or null.
    AudioSource* SceneSound() const;
    bool Shown(const std::string& object) const;
    const std::string& BadgeText() const;
};

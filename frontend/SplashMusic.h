// The splash music: SplashBGM keeps its object (and its music) alive across
// loads; DisableSplashBGM, in a later scene, switches it off.
#pragma once
#include "platform/engine/Component.h"

class SplashBGM : public Component {
public:
    static void Publish(Publisher<SplashBGM>& p) {}

protected:
    void Start() override;
    // The music belongs to this component: switching it off silences it.
    void OnDisable() override;
};

class DisableSplashBGM : public Component {
public:
    static void Publish(Publisher<DisableSplashBGM>& p) {}

protected:
    void OnEnable() override;
};

// The background music source's relation to the master volume: while its
// listener effects are on, the music ignores the master volume. The newest
// player is the Instance.
#pragma once
#include "platform/engine/Component.h"

class AudioSource;

class BGMPlayer : public Component {
public:
    static inline Ref<BGMPlayer> Instance;

    Ref<AudioSource> AudioPlayer;  // its own source, taken when it starts

    void ToggleListenerEffects(bool State);

    static void Publish(Publisher<BGMPlayer>& p);

protected:
    void Awake() override;
    void Start() override;
};

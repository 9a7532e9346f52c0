// Sources that ignore the master (listener) volume: a source that must be
// heard when the rest is silenced (MasterSound, AudioSourcePriority), and the
// background score that plays alone while everything else is muted
// (BgScoreOverride).
#pragma once
#include "platform/engine/Component.h"

class AudioSource;

class MasterSound : public Component {
public:
    static void Publish(Publisher<MasterSound>& p) {}

protected:
    void Awake() override;  // its object's source ignores the master volume
};

class AudioSourcePriority : public Component {
public:
    Ref<AudioSource> AudioPlayer;  // its object's source, taken when it starts

    static void Publish(Publisher<AudioSourcePriority>& p) {}

protected:
    void Start() override;
};

class BgScoreOverride : public Component {
public:
    static void Publish(Publisher<BgScoreOverride>& p) {}

protected:
    void OnEnable() override;   // master volume 0; only the background score is heard
    void OnDisable() override;  // master volume 1; the score follows it again
};

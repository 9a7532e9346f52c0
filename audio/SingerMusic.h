// A music zone around a street singer: the song starts from its beginning
// when the player walks in and stops when the player walks out.
#pragma once
#include "platform/engine/Component.h"

class AudioSource;
class Collider;

class SingerMusic : public Component {
public:
    Ref<AudioSource> MusicArea;

    static void Publish(Publisher<SingerMusic>& p) {}

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

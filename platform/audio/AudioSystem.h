// The audio module: the master volume and pause, the play clocks of every
// source (advanced each frame by unscaled time), and the mix the app pulls
// for the sound device. All on the main thread.
#pragma once
#include <vector>

#include "platform/engine/Module.h"

class AudioSource;

class AudioSystem : public Module {
public:
    static AudioSystem& Current();
    static AudioSystem* Find();

    float masterVolume = 1;
    bool paused = false;
    // False when no sound device listens (a headless run): nothing is mixed, so
    // sounds made for the world may be left without samples (silent, as long).
    bool heard = true;

    void Update(float step) override;
    // Interleaved output of every playing source times its volume and the
    // master volume (unless the source ignores it), for `frames` frames; the
    // buffer is overwritten, and clamped to -1..1.
    void Mix(float* out, int frames, int channels, int sampleRate);

    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    const std::vector<AudioSource*>& Sources() const { return sources_; }

private:
    std::vector<AudioSource*> sources_;
};

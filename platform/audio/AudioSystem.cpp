/*
 * Holds plain pointers to the enabled sources, which add and remove themselves as they are enabled
 * and disabled. Update moves their play clocks once a frame; Mix separately clears the output
 * buffer, lets each audible source add to it, then limits the sum.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

AudioSystem& AudioSystem::Current() { return World::Current()->GetModule<AudioSystem>(); }

AudioSystem* AudioSystem::Find() { return World::Current() ? World::Current()->FindModule<AudioSystem>() : nullptr; }

void AudioSystem::Update(float) {
    // Sound runs on real time: a pause menu's time scale of 0 does not stop the music.
    std::vector<AudioSource*> batch = sources_;
    for (AudioSource* s : batch)
        if (s->IsActiveAndEnabled()) s->Advance(Time::unscaledDeltaTime(), paused);
}

void AudioSystem::Mix(float* out, int frames, int channels, int sampleRate) {
    if (!out || frames <= 0 || channels <= 0) return;
    std::fill(out, out + static_cast<size_t>(frames) * channels, 0.0f);
    for (AudioSource* s : sources_) {
        if (!s->IsActiveAndEnabled() || (paused && !s->ignoreListenerPause)) continue;
        s->MixInto(out, frames, channels, sampleRate, s->ignoreListenerVolume ? 1.0f : masterVolume);
    }
    // Clamped only after all sources are summed: two at 0.7 make 1.4 and come out as 1, while 0.7
    // and -0.7 cancel.
    for (int i = 0; i < frames * channels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioSystem::Add(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source) { std::erase(sources_, &source); }

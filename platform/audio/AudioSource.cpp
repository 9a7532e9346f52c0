/*
 * Keeps a list of voices, each with two clocks: Advance moves position by frame time and drops
 * voices that have ended, while MixInto renders from mixed and adds the sound to the caller's
 * buffer. Play replaces the one main voice, PlayOneShot appends further ones. Enabling registers
 * the source with the world's AudioSystem, which drives both clocks; disabling stops it and takes
 * it off that list. A pause leaves the voices in place, so they go on from where they stood.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace {
constexpr double kEndEpsilon = 1e-6;  // sums of frame steps land a hair short of the clip's end
constexpr double kResyncSeconds = 0.1;  // how far the mix may drift from the play clock
}  // namespace

void AudioSource::Awake() {}

void AudioSource::OnEnable() {
    gameObject->world().GetModule<AudioSystem>().Add(*this);
    // Runs on each enable, not only the first, so a source with playOnAwake set starts its clip
    // again whenever it comes back.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    gameObject->world().GetModule<AudioSystem>().Remove(*this);
}

AudioSource::Voice* AudioSource::MainVoice() {
    for (Voice& v : voices_)
        if (v.main) return &v;
    return nullptr;
}

const AudioSource::Voice* AudioSource::MainVoice() const { return const_cast<AudioSource*>(this)->MainVoice(); }

void AudioSource::Play() {
    delayedPlay_ = false;
    paused_ = false;
    // The old main voice goes before the clip is checked, so Play without a clip still silences
    // it; one-shots carry on.
    std::erase_if(voices_, [](const Voice& v) { return v.main; });
    if (!clip) {
        Debug::LogWarning("AudioSource '" + gameObject->name + "' has no clip to play");
        return;
    }
    Voice v;
    v.clip = clip;
    v.main = true;
    voices_.push_back(std::move(v));
}

void AudioSource::PlayDelayed(float seconds) {
    if (seconds <= 0) {
        Play();
        return;
    }
    std::erase_if(voices_, [](const Voice& v) { return v.main; });
    delayedPlay_ = true;
    delay_ = seconds;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        Debug::LogWarning("AudioSource '" + gameObject->name + "': PlayOneShot was called without a clip");
        return;
    }
    Voice v;
    v.clip = std::move(oneShot);
    v.volumeScale = volumeScale;
    // A stored 0 makes PitchOf follow the source's live pitch; a positive value stays fixed for
    // this voice.
    v.pitch = pitch > 0 ? pitch : 0;
    voices_.push_back(std::move(v));
}

void AudioSource::Stop() {
    voices_.clear();
    delayedPlay_ = false;
    paused_ = false;
}

void AudioSource::Pause() {
    if (!voices_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

bool AudioSource::isPlaying() const { return !paused_ && !voices_.empty(); }

float AudioSource::time() const {
    const Voice* v = MainVoice();
    return v ? static_cast<float>(v->position) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    Voice* v = MainVoice();
    if (!v) return;
    v->position = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(v->clip->length()));
    // Without this, a seek of 0.05 s would stay under kResyncSeconds and the mixer would play on
    // from the old place.
    v->mixed = v->position;
}


void AudioSource::Advance(double seconds, bool listenerPaused) {
    if (paused_ || (listenerPaused && !ignoreListenerPause) || seconds <= 0) return;
    if (delayedPlay_) {
        // The delay is not scaled by pitch. With 0.05 left and steps of 0.03, the second step
        // reaches -0.01 and starts the clip at 0; the overshoot is dropped.
        delay_ -= seconds;
        if (delay_ > kEndEpsilon) return;
        Play();
        return;
    }
    if (pitch <= 0) return;  // holds every voice still
    for (Voice& v : voices_) v.position += seconds * PitchOf(v);
    std::erase_if(voices_, [&](Voice& v) {
        double length = v.clip->length();
        if (v.position + kEndEpsilon < length) return false;
        // A looping clip of zero length is dropped like a finished one, as fmod by 0 would give
        // NaN.
        if (v.main && loop && length > 0) {
            // Keeps the overshoot: 2.03 in a 2 s clip becomes 0.03, so loops do not lose time.
            v.position = std::fmod(v.position, length);
            v.mixed = std::fmod(v.mixed, length);
            return false;
        }
        return true;
    });
}

void AudioSource::MixInto(float* out, int frames, int outChannels, int outRate, float gain) {
    if (paused_ || frames <= 0 || outRate <= 0 || pitch <= 0) return;
    for (Voice& v : voices_) {
        // Clip seconds per output frame: pitch 1.5 at 48000 gives 0.00003125.
        double step = PitchOf(v) / outRate;
        double length = v.clip->length();
        if (std::abs(v.mixed - v.position) > kResyncSeconds) v.mixed = v.position;
        float level = mute ? 0.0f : volume * v.volumeScale * gain;
        bool wraps = v.main && loop && length > 0;
        if (level != 0 && v.clip->hasSamples()) {
            for (int f = 0; f < frames; ++f) {
                double t = v.mixed + f * step;
                if (wraps) t = std::fmod(t, length);
                for (int c = 0; c < outChannels; ++c) out[f * outChannels + c] += v.clip->SampleAt(t, c) * level;
            }
        }
        // Moves on even when muted or without samples, so unmuting comes in at the right place.
        v.mixed += frames * step;
        if (wraps) v.mixed = std::fmod(v.mixed, length);
    }
}

void AudioSource::Publish(Publisher<AudioSource>& p) {
    p.Op("Play", &AudioSource::Play)
        .Op("Stop", &AudioSource::Stop)
        .Op("Pause", &AudioSource::Pause)
        .Op("UnPause", &AudioSource::UnPause)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute);
}

float AudioListener::volume() { return AudioSystem::Current().masterVolume; }
// Testing v >= 0 also sends NaN to 0.
void AudioListener::SetVolume(float v) { AudioSystem::Current().masterVolume = v >= 0 ? std::min(v, 1.0f) : 0.0f; }
bool AudioListener::pause() { return AudioSystem::Current().paused; }
void AudioListener::SetPause(bool paused) { AudioSystem::Current().paused = paused; }

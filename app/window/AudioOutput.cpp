/*
 * Opens the default sound device and feeds it by queueing samples, without a callback. Pump
 * measures what is still queued, mixes just the frames missing from the lead and queues them. If
 * opening fails, error_ holds the reason and Pump does nothing.
 */
#include "app/window/AudioOutput.h"

#include <SDL.h>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/World.h"

namespace {
constexpr double kLeadSeconds = 0.08;  // queued ahead of the device
}

AudioOutput::AudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = SDL_GetError();
        return;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = rate_;
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(channels_);
    want.samples = 1024;
    // The device may answer with its own rate and channel count, which are taken over below. The
    // format may not change, so the samples stay floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (!device_) {
        error_ = SDL_GetError();
        return;
    }
    rate_ = have.freq;
    channels_ = have.channels;
    SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() {
    if (device_) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Pump(World& world) {
    if (!device_) return;
    AudioSystem* audio = world.FindModule<AudioSystem>();
    int frameBytes = static_cast<int>(sizeof(float)) * channels_;
    int queued = static_cast<int>(SDL_GetQueuedAudioSize(device_)) / frameBytes;
    // At 48000 Hz the lead is 3840 frames; with 1000 still queued, 2840 are mixed.
    int wanted = static_cast<int>(kLeadSeconds * rate_) - queued;
    if (wanted <= 0) return;
    // Filled with zeros, so silence is queued when the world has no audio module.
    buffer_.assign(static_cast<size_t>(wanted) * channels_, 0.0f);
    if (audio) audio->Mix(buffer_.data(), wanted, channels_, rate_);
    SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float)));
}

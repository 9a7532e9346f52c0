// The sound device of the window run: each frame it tops up the device's
// queue with the audio module's mix (every source at its volume and pitch,
// times the master volume), keeping a short lead so the sound never starves.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class World;

class AudioOutput {
public:
    // Opens the default device; without one the run is silent (see Ok()).
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool Ok() const { return device_ != 0; }
    const std::string& Error() const { return error_; }

    void Pump(World& world);

private:
    uint32_t device_ = 0;
    int rate_ = 44100;
    int channels_ = 2;
    std::vector<float> buffer_;
    std::string error_;
};

// A sound: its name, length and, when generated or loaded, its samples
// (interleaved floats, -1..1). A clip without samples still has a length and
// plays silently with the same timing (the headless run).
#pragma once
#include <memory>
#include <string>
#include <vector>

class AudioClip {
public:
    std::string name;
    int frequency = 44100;  // samples a second per channel
    int channels = 1;
    std::vector<float> samples;

    // Seconds of sound at pitch 1.
    float length() const { return length_; }
    int sampleCount() const { return static_cast<int>(samples.size()) / (channels > 0 ? channels : 1); }
    bool hasSamples() const { return !samples.empty(); }

    // A silent clip of a length (sounds known only by their length).
    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds, int frequency = 44100, int channels = 1);
    // A sine tone of a frequency, at an amplitude, for the length.
    static std::shared_ptr<AudioClip> Tone(std::string name, float hertz, float lengthSeconds, float amplitude = 0.5f,
                                           int frequency = 44100);
    // From interleaved samples; the length follows from their count.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples, int frequency, int channels);
    // A RIFF/WAVE file of 8, 16 or 32-bit integer or 32-bit float PCM. A file
    // that cannot be read or parsed is a log line and null.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path);
    static std::shared_ptr<AudioClip> FromWavBytes(std::string name, const std::vector<unsigned char>& bytes);

    // The sample of a channel at a time in seconds, linearly interpolated; 0 past the end or without samples.
    float SampleAt(double seconds, int channel) const;

private:
    float length_ = 0;
};

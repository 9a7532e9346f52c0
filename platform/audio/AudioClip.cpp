/*
 * Makes clips of float samples from a sine wave, from a caller's samples or from WAVE data, and
 * reads them back at any time by linear interpolation. A file goes from LoadWav through
 * FromWavBytes to FromSamples, and each route starts in Create, which settles rate and channels.
 * Samples are interleaved, one per channel in each frame. Failed loading logs a reason and returns
 * null.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/engine/Log.h"

namespace {
constexpr double kTwoPi = 6.28318530717958647692;

// Assembles little-endian bytes one by one, so alignment and the machine's byte order do not
// matter: 44 AC 00 00 in hex gives 44100. The top byte is made unsigned before the shift, as a set
// high bit would not fit an int.
uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

std::shared_ptr<AudioClip> Unreadable(const std::string& name, const std::string& why) {
    Debug::LogError("AudioClip: '" + name + "' is not a readable WAVE file (" + why + ")");
    return nullptr;
}
}  // namespace

// Adds no samples: the clip has a length but SampleAt reads it as silence.
std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds, int frequency, int channels) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->frequency = frequency > 0 ? frequency : 44100;
    clip->channels = channels > 0 ? channels : 1;
    clip->length_ = lengthSeconds > 0 ? lengthSeconds : 0;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Tone(std::string name, float hertz, float lengthSeconds, float amplitude, int frequency) {
    auto clip = Create(std::move(name), lengthSeconds, frequency, 1);
    // Uses the clip's settled length and rate, not the raw arguments: 0.5 s at 44100 gives 22050
    // samples.
    auto count = static_cast<size_t>(std::lround(clip->length_ * clip->frequency));
    clip->samples.resize(count);
    for (size_t i = 0; i < count; ++i)
        clip->samples[i] = amplitude * static_cast<float>(std::sin(kTwoPi * hertz * static_cast<double>(i) / clip->frequency));
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples, int frequency, int channels) {
    auto clip = Create(std::move(name), 0, frequency, channels);
    clip->samples = std::move(samples);
    clip->length_ = static_cast<float>(clip->sampleCount()) / static_cast<float>(clip->frequency);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Unreadable(path, "cannot open the file");
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string name = path;
    // The folder goes first, so a dot in a folder name is not taken for the extension:
    // "v1.2/hit.wav" becomes "hit".
    if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
    if (auto dot = name.find_last_of('.'); dot != std::string::npos) name = name.substr(0, dot);
    return FromWavBytes(name, bytes);
}

std::shared_ptr<AudioClip> AudioClip::FromWavBytes(std::string name, const std::vector<unsigned char>& bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return Unreadable(name, "no RIFF/WAVE header");
    int format = 0, channels = 0, rate = 0, bits = 0;
    const unsigned char* data = nullptr;
    size_t dataSize = 0;
    size_t at = 12;
    // Chunks may come in any order, since decoding waits until the walk is over. Fewer than 8
    // bytes left at the end cannot hold a chunk header and are ignored.
    while (at + 8 <= bytes.size()) {
        const unsigned char* chunk = bytes.data() + at;
        size_t size = U32(chunk + 4);
        // Subtracting is sound because the loop has shown that at + 8 fits; a sum with `size`
        // could wrap where size_t is 32 bits.
        if (size > bytes.size() - at - 8) return Unreadable(name, "a chunk runs past the end");
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            format = U16(chunk + 8);
            channels = U16(chunk + 10);
            rate = static_cast<int>(U32(chunk + 12));
            bits = U16(chunk + 22);
            if (format == 0xFFFE && size >= 40) format = U16(chunk + 32);  // extensible: the sub-format's tag
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = size;
        }
        // Chunks are padded to even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    if (!format) return Unreadable(name, "no format chunk");
    if (!data) return Unreadable(name, "no data chunk");
    bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 32);
    bool ieee = format == 3 && bits == 32;
    if (!pcm && !ieee) return Unreadable(name, "format " + std::to_string(format) + " at " + std::to_string(bits) + " bits");
    // A rate too large for int turns negative in the cast above and is refused here.
    if (channels <= 0 || rate <= 0) return Unreadable(name, "no channels or rate");

    size_t width = static_cast<size_t>(bits / 8);
    // Whole-number division drops an incomplete sample at the end.
    size_t count = dataSize / width;
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* p = data + i * width;
        if (ieee) {
            uint32_t raw = U32(p);
            std::memcpy(&samples[i], &raw, 4);
        } else if (bits == 8) {
            // 8-bit samples are unsigned around 128: 0 gives -1, 128 gives 0 and 255 gives about
            // 0.992.
            samples[i] = (static_cast<int>(p[0]) - 128) / 128.0f;
        } else if (bits == 16) {
            samples[i] = static_cast<int16_t>(U16(p)) / 32768.0f;
        } else {
            samples[i] = static_cast<float>(static_cast<int32_t>(U32(p)) / 2147483648.0);
        }
    }
    return FromSamples(std::move(name), std::move(samples), rate, channels);
}

float AudioClip::SampleAt(double seconds, int channel) const {
    if (samples.empty() || seconds < 0) return 0;
    int ch = channels > 0 ? channels : 1;
    // A channel out of range is clamped, so asking a mono clip for channel 1 reads channel 0.
    channel = channel < 0 ? 0 : (channel >= ch ? ch - 1 : channel);
    double pos = seconds * frequency;
    auto i = static_cast<size_t>(pos);
    size_t frames = samples.size() / static_cast<size_t>(ch);
    if (i >= frames) return 0;
    float a = samples[i * ch + channel];
    // Past the last frame the neighbour is silence, not the clip's start. For mono samples 0.2 and
    // 0.6, position 0.5 gives 0.4 and position 1.5 fades to 0.3.
    float b = i + 1 < frames ? samples[(i + 1) * ch + channel] : 0.0f;
    auto frac = static_cast<float>(pos - static_cast<double>(i));
    return a + (b - a) * frac;
}

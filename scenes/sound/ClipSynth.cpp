/*
 * Computes mono clips sample by sample from simple waves and seeded noise. A public function first
 * asks whether sound is heard; if not, it returns a silent clip of matching length and skips the
 * synthesis, otherwise it fills a buffer and hands it over as a clip. Tone, Babble and Music go
 * through a process-wide cache keyed by their parameters, while Blip, Burst, Jingle and Rain build
 * a new clip on each call. Noise seeds are fixed or derived from the arguments, so the same call
 * gives the same samples.
 */
#include "scenes/sound/ClipSynth.h"

#include <cmath>
#include <functional>
#include <map>
#include <sstream>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"

namespace synth {
namespace {
constexpr double kTwoPi = 6.28318530717958647692;

// A missing audio system counts as heard, so real samples are made unless a system is there and
// says otherwise.
bool Heard() {
    const AudioSystem* audio = AudioSystem::Find();
    return !audio || audio->heard;
}

// A small generator of its own: the sounds are the same in every run and
// take nothing from the world's random sequence.
struct Noise {
    unsigned state;
    float Next() {
        // A linear congruential step. Unsigned overflow wraps by the language's rules, which the
        // sequence relies on.
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits, 0 to 16777215, divided by 2^23 and less 1, give a value from -1 up to
        // just under 1.
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};

// Twelve semitones double the pitch: note 69 is 440 Hz, 57 is 220 and 81 is 880.
float Midi(int note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

float Oscillator(Wave wave, double phase, Noise& noise) {
    // Phase counts cycles, not radians, and only its fraction matters: 2.25 becomes 0.25, where
    // the sine is at 1, the square at 0.6 and the saw at -0.35.
    double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return static_cast<float>(std::sin(kTwoPi * p));
        case Wave::Square: return p < 0.5 ? 0.6f : -0.6f;
        case Wave::Saw: return static_cast<float>(2 * p - 1) * 0.7f;
        case Wave::Noise: return noise.Next();
    }
    return 0;
}

// Rounds to the nearest sample: 0.16 s is 3528. The length must not be negative, since the count
// is unsigned.
size_t Count(float seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }

std::shared_ptr<AudioClip> Clip(const std::string& name, std::vector<float> samples) {
    return AudioClip::FromSamples(name, std::move(samples), kRate, 1);
}

// The length a clip of `count` samples has (as FromSamples works it out), without the samples.
std::shared_ptr<AudioClip> Silent(const std::string& name, size_t count) {
    return AudioClip::Create(name, static_cast<float>(static_cast<int>(count)) / static_cast<float>(kRate), kRate, 1);
}

// The slow sounds (music loops, babble) made once a process: every load of a
// scene asks for the same ones, and a clip is never changed once made.
std::shared_ptr<AudioClip> Cached(const std::string& key, const std::function<std::shared_ptr<AudioClip>()>& make) {
    static std::map<std::string, std::shared_ptr<AudioClip>> made;
    // Whether sound is heard is part of the key, so a silent clip made in a headless world is not
    // handed to a world that plays sound.
    auto [at, added] = made.try_emplace((Heard() ? "heard|" : "silent|") + key);
    // Runs make only for a new key. The map keeps its own reference, so a clip made here lives as
    // long as the process.
    if (added) at->second = make();
    return at->second;
}

// A short attack and a fade at the end of a note, so notes do not click.
float Envelope(double t, double length) {
    // The release takes 30% of a short note and at most 0.05 s: a 0.1 s note fades over its last
    // 0.03 s, a 1 s note over 0.05.
    const double attack = 0.005, release = std::min(0.05, length * 0.3);
    if (t < attack) return static_cast<float>(t / attack);
    if (t > length - release) return static_cast<float>(std::max(0.0, (length - t) / release));
    return 1;
}
}  // namespace

std::shared_ptr<AudioClip> Tone(const std::string& name, float hertz, float seconds, float amplitude) {
    std::ostringstream key;
    // Hexfloat writes floats exactly; the default six digits could give two close values the same
    // key.
    key << std::hexfloat << "tone|" << name << '|' << hertz << '|' << seconds << '|' << amplitude;
    return Cached(key.str(), [&] {
        return Heard() ? AudioClip::Tone(name, hertz, seconds, amplitude) : AudioClip::Create(name, seconds);
    });
}

std::shared_ptr<AudioClip> Blip(const std::string& name, float fromHz, float toHz, float seconds, Wave wave,
                                float amplitude) {
    if (!Heard()) return Silent(name, Count(seconds));
    std::vector<float> out(Count(seconds));
    Noise noise{17u};
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate, u = t / seconds;
        // The pitch changes at each sample, so phase is summed step by step; hertz times time
        // would bend the glide. The glide is even in octaves: from 800 to 200 Hz it passes 400
        // halfway. Both pitches must be above zero.
        phase += (fromHz * std::pow(toHz / fromHz, u)) / kRate;
        out[i] = amplitude * Oscillator(wave, phase, noise) * static_cast<float>(1 - u) * Envelope(t, seconds);
    }
    return Clip(name, std::move(out));
}

std::shared_ptr<AudioClip> Burst(const std::string& name, float seconds, float toneHz, float amplitude) {
    if (!Heard()) return Silent(name, Count(seconds));
    std::vector<float> out(Count(seconds));
    Noise noise{99u};
    float low = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        // Scaled by the length, so a burst of any duration has decayed to about 0.0003 at its end.
        float decay = static_cast<float>(std::exp(-t * 8 / seconds));
        low += 0.3f * (noise.Next() - low);  // a little smoothing: less hiss, more crack
        // The factor in t makes the thump's pitch fall steadily from toneHz at the start to zero
        // at the end.
        float thump = static_cast<float>(std::sin(kTwoPi * toneHz * t * (1 - 0.5 * t / seconds)));
        out[i] = amplitude * decay * (0.6f * low + 0.5f * thump) * Envelope(t, seconds);
    }
    return Clip(name, std::move(out));
}

std::shared_ptr<AudioClip> Jingle(const std::string& name, const std::vector<int>& notes, float noteSeconds, Wave wave,
                                  float amplitude) {
    if (!Heard()) return Silent(name, Count(noteSeconds * static_cast<float>(notes.size())));
    std::vector<float> out(Count(noteSeconds * static_cast<float>(notes.size())));
    Noise noise{5u};
    const size_t perNote = Count(noteSeconds);
    for (size_t n = 0; n < notes.size(); ++n) {
        // The buffer starts as zeros, so skipping a rest leaves silence in its slot.
        if (notes[n] <= 0) continue;
        float hz = Midi(notes[n]);
        // Total and note length are rounded apart, so the last note may overrun: three notes of
        // 0.15 s take 3308 samples each, 9924 in all, in a buffer of 9923.
        for (size_t i = 0; i < perNote && n * perNote + i < out.size(); ++i) {
            double t = static_cast<double>(i) / kRate;
            float decay = static_cast<float>(std::exp(-t * 3));
            out[n * perNote + i] = amplitude * decay * Envelope(t, noteSeconds) *
                                   (Oscillator(wave, hz * t, noise) + 0.4f * Oscillator(Wave::Sine, 2 * hz * t, noise));
        }
    }
    return Clip(name, std::move(out));
}

namespace {
std::shared_ptr<AudioClip> MakeBabble(const std::string& name, float pitchHz, int syllables, unsigned seed) {
    const float syllable = 0.16f;
    if (!Heard()) return Silent(name, Count(syllable * static_cast<float>(syllables)));
    std::vector<float> out(Count(syllable * static_cast<float>(syllables)));
    Noise noise{seed};
    const size_t per = Count(syllable);
    double phase = 0;
    for (int s = 0; s < syllables; ++s) {
        // Up to 15% either side of the pitch: 200 Hz varies from 170 to 230. Pitch is drawn before
        // vowel, and swapping the draws would change the voice a seed gives.
        float hz = pitchHz * (1 + 0.15f * noise.Next());
        float vowel = 500 + 400 * (noise.Next() + 1);  // where the formant sits
        for (size_t i = 0; i < per && s * per + i < out.size(); ++i) {
            double t = static_cast<double>(i) / kRate;
            phase += hz / kRate;
            float buzz = Oscillator(Wave::Saw, phase, noise);
            float formant = static_cast<float>(std::sin(kTwoPi * vowel * t));
            // The last sine is half a wave over the syllable: zero at both ends, full at 0.08 s.
            // That separates the syllables and keeps their joins from clicking.
            out[s * per + i] = 0.3f * buzz * (0.6f + 0.4f * formant) * static_cast<float>(std::sin(kTwoPi * 0.5 * t / syllable));
        }
    }
    return Clip(name, std::move(out));
}
}  // namespace

std::shared_ptr<AudioClip> Babble(const std::string& name, float pitchHz, int syllables, unsigned seed) {
    std::ostringstream key;
    key << std::hexfloat << "babble|" << name << '|' << pitchHz << '|' << syllables << '|' << seed;
    return Cached(key.str(), [&] { return MakeBabble(name, pitchHz, syllables, seed); });
}

std::shared_ptr<AudioClip> Rain(const std::string& name, float seconds) {
    if (!Heard()) return Silent(name, Count(seconds));
    std::vector<float> out(Count(seconds));
    Noise noise{7u};
    float low = 0;
    for (float& s : out) {
        // A smaller step than Burst's 0.3 smooths the noise more, leaving a duller hiss.
        low += 0.1f * (noise.Next() - low);
        s = 0.05f * low;
    }
    return Clip(name, std::move(out));
}

namespace {
std::shared_ptr<AudioClip> MakeMusic(const Song& song) {
    // At 100 bpm a beat is 0.6 s and a bar 2.4 s, so 8 bars make 19.2 s, or 423360 samples.
    const double beat = 60.0 / song.bpm;
    const double bar = 4 * beat;
    const double length = bar * song.bars;
    if (!Heard()) return Silent(song.name, Count(static_cast<float>(length)));
    std::vector<float> out(Count(static_cast<float>(length)));
    Noise noise{static_cast<unsigned>(song.name.size()) * 31u + 3u};
    const int third = song.minor ? 3 : 4;
    const int chord[4] = {0, third, 7, 12};
    // The pitches of the bar's chord, worked out when the bar changes rather than every sample.
    int chordRoot = -1;
    float bassHz = 0, thirdHz = 0, fifthHz = 0, leadHz[4] = {};
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        int barIndex = static_cast<int>(t / bar);
        // Bars past the end of the list start again at the first root, so roots must hold at least
        // one note.
        int root = song.roots[barIndex % song.roots.size()];
        // The starting -1 differs from any real root, so the first sample always works out the
        // pitches.
        if (root != chordRoot) {
            chordRoot = root;
            bassHz = Midi(root - 12);
            thirdHz = Midi(root + third);
            fifthHz = Midi(root + 7);
            // The lead sits an octave above the root: root 57 in minor gives notes 69, 72, 76 and
            // 81.
            for (int k = 0; k < 4; ++k) leadHz[k] = Midi(root + 12 + chord[k]);
        }
        double inBar = t - barIndex * bar;
        // Bass on the root, on every beat.
        double inBeat = std::fmod(inBar, beat);
        float bass = Oscillator(Wave::Sine, bassHz * t, noise) * static_cast<float>(std::exp(-inBeat * 2));
        // The arpeggio, eighth notes up the chord.
        double eighth = beat / 2;
        // Eight steps a bar over four pitches, so the arpeggio climbs twice.
        int step = static_cast<int>(inBar / eighth);
        double inEighth = std::fmod(inBar, eighth);
        float lead = Oscillator(song.lead, leadHz[step % 4] * t, noise) * static_cast<float>(std::exp(-inEighth * 6)) * 0.5f;
        // A pad under both: the chord's third and fifth, soft.
        float pad = 0.15f * (Oscillator(Wave::Sine, thirdHz * t, noise) + Oscillator(Wave::Sine, fifthHz * t, noise));
        float drums = 0;
        if (song.drums) {
            if (inBeat < 0.12) drums += static_cast<float>(std::sin(kTwoPi * 55 * inBeat) * std::exp(-inBeat * 30));
            // Shifted by half a beat, this is zero midway between beats, where the noise tick
            // starts.
            double offBeat = std::fmod(inBar + beat / 2, beat);
            if (offBeat < 0.05) drums += 0.3f * noise.Next() * static_cast<float>(std::exp(-offBeat * 80));
        }
        // The loop's ends meet at silence, so it repeats without a click.
        out[i] = song.amplitude * (0.8f * bass + lead + pad + drums) * Envelope(t, length);
    }
    return Clip(song.name, std::move(out));
}
}  // namespace

std::shared_ptr<AudioClip> Music(const Song& song) {
    std::ostringstream key;
    // The key must hold whatever shapes the sound. A field added to Song and left out here would
    // make two different songs share one clip.
    key << std::hexfloat << "music|" << song.name << '|' << song.bpm << '|' << song.minor << '|' << song.bars << '|'
        << static_cast<int>(song.lead) << '|' << song.drums << '|' << song.amplitude;
    for (int root : song.roots) key << '|' << root;
    return Cached(key.str(), [&] { return MakeMusic(song); });
}
}  // namespace synth

// The game's sounds, made at start-up from a few oscillators instead of
// shipped files: effects, jingles, voice babble, music loops and the radio's
// songs. Deterministic (a generator of their own, not the world's), and at
// a low sample rate so a start stays quick. The slow ones (music, babble,
// voice tones) are made once a process and shared by every scene that asks.
#pragma once
#include <memory>
#include <string>
#include <vector>

class AudioClip;

namespace synth {
inline constexpr int kRate = 22050;

enum class Wave { Sine, Square, Saw, Noise };

// Without a sound device (the current world's audio module says so: a
// headless run) nobody hears the sounds: each is then a silent clip as long
// as it would have been, and its length is all the game reads of it.

// A tone gliding from one pitch to another, fading out over its length.
std::shared_ptr<AudioClip> Blip(const std::string& name, float fromHz, float toHz, float seconds, Wave wave,
                                float amplitude = 0.4f);
// A burst of noise with a sharp attack (shots, hits, smashes); `tone` mixes in a low thump.
std::shared_ptr<AudioClip> Burst(const std::string& name, float seconds, float toneHz, float amplitude = 0.5f);
// Notes one after another (MIDI numbers; 0 is a rest), each `noteSeconds` long.
std::shared_ptr<AudioClip> Jingle(const std::string& name, const std::vector<int>& notes, float noteSeconds,
                                  Wave wave = Wave::Square, float amplitude = 0.3f);
// A plain sine tone at the engine's own rate (as AudioClip::Tone), e.g. a voice line's.
std::shared_ptr<AudioClip> Tone(const std::string& name, float hertz, float seconds, float amplitude);
// A spoken-sounding babble of syllables around a pitch, for the civilians' lines.
std::shared_ptr<AudioClip> Babble(const std::string& name, float pitchHz, int syllables, unsigned seed);
// A quiet loop of soft noise.
std::shared_ptr<AudioClip> Rain(const std::string& name, float seconds);

// A music loop: a chord progression (root MIDI notes, minor or major) over
// bars of four beats, with bass, arpeggio and a beat.
struct Song {
    std::string name;
    float bpm = 100;
    std::vector<int> roots;  // one chord a bar, repeated to fill the length
    bool minor = false;
    int bars = 8;
    Wave lead = Wave::Square;
    bool drums = true;
    float amplitude = 0.25f;
};
std::shared_ptr<AudioClip> Music(const Song& song);
}  // namespace synth

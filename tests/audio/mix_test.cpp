/*
 * Checks the samples that AudioSystem::Mix writes for constant-level clips and for one sine tone.
 * The tests start sources in a TestWorld through a helper and then ask the current AudioSystem for
 * a block directly, without stepping the world. A constant clip gives the same value in every
 * frame, so the first output sample is enough to judge gain, sum and clamp.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "tests/support/TestWorld.h"

namespace {
std::shared_ptr<AudioClip> Level(float value, float seconds, int rate = 8000) {
    return AudioClip::FromSamples("Level", std::vector<float>(static_cast<size_t>(seconds * rate), value), rate, 1);
}

AudioSource& Playing(TestWorld& w, std::shared_ptr<AudioClip> clip) {
    auto& s = w.Create("Source").AddComponent<AudioSource>();
    s.playOnAwake = false;
    s.clip = std::move(clip);
    s.Play();
    return s;
}

float MixFirst(int channels = 1) {
    // The buffer starts at 9, a level no clamped mix can reach, so a Mix that left it alone or
    // added onto it would show in the result.
    std::vector<float> out(static_cast<size_t>(64 * channels), 9.0f);
    AudioSystem::Current().Mix(out.data(), 64, channels, 8000);
    return out[0];
}
}  // namespace

TEST(AudioMix, VolumesMasterAndFlags) {
    struct Case {
        const char* what;
        float volume;
        bool ignoreMaster, mute;
        float expected;
    };
    const Case cases[] = {
        {"full", 1, false, false, 0.25f},
        {"half volume", 0.5f, false, false, 0.125f},
        {"ignores the master", 0.5f, true, false, 0.25f},
        {"muted", 1, false, true, 0},
    };
    for (const Case& k : cases) {
        TestWorld w;
        // With the master at 0.5, a full source gives 0.5 × 1 × 0.5 = 0.25; at half volume with
        // the master ignored it gives 0.5 × 0.5, the same 0.25.
        AudioListener::SetVolume(0.5f);
        AudioSource& s = Playing(w, Level(0.5f, 1));
        s.volume = k.volume;
        s.ignoreListenerVolume = k.ignoreMaster;
        s.mute = k.mute;
        EXPECT_FLOAT_EQ(MixFirst(), k.expected) << k.what;
    }
}

TEST(AudioMix, SumsSourcesClampsAndGoesSilentWhenStopped) {
    TestWorld w;
    AudioSource& a = Playing(w, Level(0.3f, 1));
    Playing(w, Level(0.4f, 1));
    EXPECT_FLOAT_EQ(MixFirst(), 0.7f);
    // 0.3 + 0.4 + 0.9 = 1.6, which is held at 1.
    Playing(w, Level(0.9f, 1));
    EXPECT_FLOAT_EQ(MixFirst(), 1.0f) << "clamped";
    a.Stop();
    AudioListener::SetPause(true);
    EXPECT_FLOAT_EQ(MixFirst(), 0) << "the listener's pause silences the mix";
    AudioListener::SetPause(false);
    EXPECT_FLOAT_EQ(MixFirst(2), 1.0f) << "a mono clip feeds both channels";
}

TEST(AudioMix, ToneHasItsFrequency) {
    TestWorld w;
    auto tone = AudioClip::Tone("A", 1000, 0.5f, 0.5f, 8000);
    EXPECT_FLOAT_EQ(tone->length(), 0.5f);
    EXPECT_EQ(tone->sampleCount(), 4000);
    Playing(w, tone);
    std::vector<float> out(8);
    AudioSystem::Current().Mix(out.data(), 8, 1, 8000);
    // Eight samples a cycle: 0, peak at the second, 0 at the fourth, trough at the sixth.
    EXPECT_NEAR(out[0], 0, 1e-5f);
    EXPECT_NEAR(out[2], 0.5f, 1e-5f);
    EXPECT_NEAR(out[4], 0, 1e-5f);
    EXPECT_NEAR(out[6], -0.5f, 1e-5f);
}

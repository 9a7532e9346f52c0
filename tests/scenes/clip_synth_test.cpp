// The synthesised music loops and babble are made once a process: each scene
// load asks for the same ones again and gets the clip already made, while a
// sound that differs in any setting is a clip of its own. Where no sound device
// listens, every sound is a silent clip of the length it would have had.
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "scenes/sound/ClipSynth.h"
#include "tests/support/TestWorld.h"

namespace {
// Builds a new value on each call, so a repeated request can only be matched by its settings, not
// by being the same object.
synth::Song Base() {
    return {.name = "TestLoop", .bpm = 120, .roots = {57, 53, 60, 55}, .minor = true, .bars = 2};
}

TEST(ClipSynth, TheSameSongIsMadeOnceAndAnyOtherSettingIsItsOwnClip) {
    const auto first = synth::Music(Base());
    ASSERT_TRUE(first && first->hasSamples());
    EXPECT_EQ(synth::Music(Base()), first) << "asked again, the clip already made";

    struct Case {
        const char* what;
        void (*change)(synth::Song&);
    };
    // Each case changes one field and leaves the rest, as 120 to 121 for the tempo, so a setting
    // ignored in the lookup would hand back the first clip and fail. The last three change fields
    // that Base leaves at their defaults.
    const Case cases[] = {
        {"name", [](synth::Song& s) { s.name = "OtherLoop"; }},
        {"tempo", [](synth::Song& s) { s.bpm = 121; }},
        {"chords", [](synth::Song& s) { s.roots.front() = 56; }},
        {"major", [](synth::Song& s) { s.minor = false; }},
        {"length", [](synth::Song& s) { s.bars = 3; }},
        {"lead", [](synth::Song& s) { s.lead = synth::Wave::Saw; }},
        {"no drums", [](synth::Song& s) { s.drums = false; }},
        {"loudness", [](synth::Song& s) { s.amplitude = 0.2f; }},
    };
    for (const Case& c : cases) {
        synth::Song changed = Base();
        c.change(changed);
        const auto other = synth::Music(changed);
        ASSERT_TRUE(other) << c.what;
        EXPECT_NE(other, first) << c.what;
        // A new clip object is not enough; its samples must not compare equal to the first one's
        // either.
        EXPECT_NE(other->samples, first->samples) << c.what;
        // The changed song must be kept as well, not made anew at each request.
        EXPECT_EQ(synth::Music(changed), other) << c.what << ", asked again";
    }
}

TEST(ClipSynth, BabbleIsMadeOncePerVoiceAndLine) {
    const auto line = synth::Babble("Vendor", 180, 5, 11);
    EXPECT_EQ(synth::Babble("Vendor", 180, 5, 11), line);
    EXPECT_NE(synth::Babble("Vendor", 180, 5, 12)->samples, line->samples) << "another seed";
    EXPECT_NE(synth::Babble("Vendor", 181, 5, 11)->samples, line->samples) << "another pitch";
    // Dividing first gives the samples of one syllable, and six of those must be the new total:
    // 5000 samples for five would mean 6000 for six. This holds because syllables are equally
    // long.
    EXPECT_EQ(synth::Babble("Vendor", 180, 6, 11)->sampleCount(), line->sampleCount() / 5 * 6) << "a syllable more";
}
TEST(ClipSynth, UnheardSoundsAreSilentAndAsLongAsHeardOnes) {
    using Make = std::shared_ptr<AudioClip> (*)();
    // The makers capture nothing, so they fit a plain function pointer and can be run twice with
    // the same settings, once in each world.
    struct Case {
        const char* what;
        Make make;
    };
    // Lengths such as 1.37 and 0.21 are deliberately uneven, so a silent clip that rounds its
    // length differently would show.
    const Case cases[] = {
        {"music", [] { return synth::Music(Base()); }},
        {"babble", [] { return synth::Babble("Vendor", 180, 5, 11); }},
        {"tone", [] { return synth::Tone("Line", 300, 1.37f, 0.05f); }},
        {"blip", [] { return synth::Blip("Coin", 900, 1800, 0.21f, synth::Wave::Square); }},
        {"burst", [] { return synth::Burst("Shot", 0.33f, 80); }},
        {"jingle", [] { return synth::Jingle("Win", {60, 0, 64, 67}, 0.13f); }},
        {"rain", [] { return synth::Rain("Rain", 1.9f); }},
    };
    for (const Case& c : cases) {
        // The heard clip is made first, so for sounds kept through the process a sounding one with
        // the same settings already exists when the silent one is asked for. The silent request
        // must not be given that clip.
        TestWorld heardWorld;
        const auto heard = c.make();
        TestWorld w;
        // Set on the newer world before the maker runs, since the choice between samples and
        // silence is made while the clip is made.
        w.world.GetModule<AudioSystem>().heard = false;
        const auto silent = c.make();
        ASSERT_TRUE(heard && silent) << c.what;
        EXPECT_TRUE(heard->hasSamples()) << c.what;
        EXPECT_FALSE(silent->hasSamples()) << c.what;
        EXPECT_EQ(silent->length(), heard->length()) << c.what;
        EXPECT_EQ(silent->frequency, heard->frequency) << c.what;
        EXPECT_EQ(silent->name, heard->name) << c.what;
    }
}
}  // namespace

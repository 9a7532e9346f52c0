/*
 * Checks how long an AudioSource counts as playing and what holds, ends or restarts it. The tests
 * set up a source, step the world in frames of 1/60 s, and read isPlaying and time between steps;
 * no samples are mixed here. Clip lengths and waits are chosen so that a source that ran when it
 * should be held, or stopped too early, ends up in a different state. Misuse is checked through
 * the messages in the world's log.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "tests/support/TestWorld.h"

namespace {
AudioSource& MakeSource(TestWorld& w, std::shared_ptr<AudioClip> clip, const std::string& name = "Speaker") {
    auto& s = w.Create(name).AddComponent<AudioSource>();
    s.playOnAwake = false;
    s.clip = std::move(clip);
    return s;
}

// Frames of 1/60 s that a source plays before isPlaying turns false.
int FramesPlaying(TestWorld& w, AudioSource& s) {
    int frames = 0;
    // The cap turns a source that never stops into a failed frame count instead of a test that
    // hangs.
    while (s.isPlaying() && frames < 10000) {
        w.Step();
        ++frames;
    }
    return frames;
}
}  // namespace

TEST(AudioSource, PlaysForItsClipsLengthOverThePitch) {
    struct Case {
        float pitch;
        int frames;
    };
    // The one-second clip lasts 60 / pitch frames: 60 / 2 = 30 and 60 / 0.5 = 120.
    for (auto [pitch, frames] : {Case{1, 60}, {2, 30}, {0.5f, 120}}) {
        TestWorld w;
        AudioSource& s = MakeSource(w, AudioClip::Create("Punch", 1.0f));
        s.pitch = pitch;
        s.Play();
        EXPECT_TRUE(s.isPlaying());
        EXPECT_EQ(FramesPlaying(w, s), frames) << "pitch " << pitch;
    }
}

TEST(AudioSource, PausesOfTheGameDoNotStopSound) {
    TestWorld w;
    AudioSource& music = MakeSource(w, AudioClip::Create("Music", 1.0f));
    music.Play();
    Time::SetTimeScale(0);
    EXPECT_EQ(FramesPlaying(w, music), 60) << "sound runs on real time";
}

TEST(AudioSource, ListenerPauseHoldsSourcesUnlessTheyIgnoreIt) {
    TestWorld w;
    AudioSource& effects = MakeSource(w, AudioClip::Create("Clank", 0.5f), "Effects");
    AudioSource& menu = MakeSource(w, AudioClip::Create("Click", 0.5f), "Menu");
    menu.ignoreListenerPause = true;
    effects.Play();
    menu.Play();
    AudioListener::SetPause(true);
    // One second is twice the clips' length, so the menu sound runs out while the held one has not
    // moved.
    w.StepSeconds(1);
    EXPECT_TRUE(effects.isPlaying()) << "held where it was";
    EXPECT_FLOAT_EQ(effects.time(), 0);
    EXPECT_FALSE(menu.isPlaying());
    AudioListener::SetPause(false);
    // Nothing was used up during the pause, so the full 0.5 s × 60 = 30 frames are left.
    EXPECT_EQ(FramesPlaying(w, effects), 30);
}

TEST(AudioSource, LoopOneShotPauseAndStop) {
    TestWorld w;
    AudioSource& s = MakeSource(w, AudioClip::Create("Engine", 0.5f));
    s.loop = true;
    s.Play();
    // Two seconds are four whole passes of the 0.5 s clip, which puts the time back near 0.
    w.StepSeconds(2);
    EXPECT_TRUE(s.isPlaying()) << "a looping source plays on";
    EXPECT_NEAR(s.time(), 0.0f, 1e-3f);

    s.loop = false;
    s.PlayOneShot(AudioClip::Create("Horn", 2.0f));
    w.StepSeconds(1);
    EXPECT_TRUE(s.isPlaying()) << "the one-shot outlasts the clip";
    s.Pause();
    EXPECT_FALSE(s.isPlaying());
    // The horn has about 1 s left here, so it would run out in this 2 s wait if the pause did not
    // hold it.
    w.StepSeconds(2);
    s.UnPause();
    EXPECT_TRUE(s.isPlaying()) << "a paused one-shot waits";
    s.Stop();
    EXPECT_FALSE(s.isPlaying()) << "stop ends the clip and the one-shots";

    s.PlayOneShot(nullptr);
    EXPECT_TRUE(w.log.Contains("AudioSource 'Speaker': PlayOneShot was called without a clip"));
    s.clip = nullptr;
    s.Play();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(w.log.Contains("AudioSource 'Speaker' has no clip to play"));
}

TEST(AudioSource, PlayOnAwakeAndDisable) {
    TestWorld w;
    GameObject& o = w.Create("Radio");
    // Inactive while the component is added, so that the clip is already set when the source is
    // first enabled.
    o.SetActive(false);
    auto& s = o.AddComponent<AudioSource>();
    s.clip = AudioClip::Create("Song", 3.0f);
    o.SetActive(true);
    EXPECT_TRUE(s.isPlaying()) << "plays when enabled";
    w.StepSeconds(1);
    o.SetActive(false);
    EXPECT_FALSE(s.isPlaying());
    o.SetActive(true);
    EXPECT_FLOAT_EQ(s.time(), 0) << "enabled again: from the start";
}

TEST(AudioSource, DelayedPlayWaits) {
    TestWorld w;
    AudioSource& s = MakeSource(w, AudioClip::Create("Ring", 1.0f));
    s.PlayDelayed(0.5f);
    w.StepSeconds(0.45f);
    EXPECT_FALSE(s.isPlaying());
    w.StepSeconds(0.1f);
    EXPECT_TRUE(s.isPlaying());
}

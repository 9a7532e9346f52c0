// The game's sounds: the scene's one sound manager, the random voice lines,
// the ducking of a pop-up, the death music, footsteps and silencing a scene.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "audio/CharacterSoundController.h"
#include "audio/SceneSounds.h"
#include "audio/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "tests/support/TestWorld.h"

namespace {
// Used both for the clips and for the mix, so no resampling alters the sample values.
constexpr int kRate = 8000;

// Makes a clip in which every sample has the same value, so the peak of a mix is simply that value
// times the volume. The length is seconds * kRate samples, for example 2000 for 0.25 s.
std::shared_ptr<AudioClip> Level(const std::string& name, float seconds, float value = 0.5f) {
    return AudioClip::FromSamples(name, std::vector<float>(static_cast<size_t>(seconds * kRate), value), kRate, 1);
}

// Looping sources start by themselves and the others wait to be played, since playOnAwake follows
// loop. The clip may be null for a player that gets its sounds later.
AudioSource& Source(GameObject& o, std::shared_ptr<AudioClip> clip, float volume, bool loop) {
    auto& s = o.AddComponent<AudioSource>();
    s.clip = std::move(clip);
    s.volume = volume;
    s.loop = loop;
    s.playOnAwake = loop;
    return s;
}

// A sound manager as the city sets it up: effects, pop-up, rain, music and sad music.
struct Sounds {
    TestWorld w;
    SoundManager* sound = nullptr;
    AudioSource* music = nullptr;
    AudioSource* rain = nullptr;
    AudioSource* popup = nullptr;

    Sounds() {
        w.Build([&] {
            GameObject& o = w.Create("SoundManager");
            sound = &o.AddComponent<SoundManager>();
            sound->AudioPlayer = &Source(o, nullptr, 0.4f, false);
            GameObject& p = w.Create("PopupAudioPlayer", &o.transform);
            popup = &Source(p, nullptr, 0.6f, false);
            sound->PopupAudioPlayer = popup;
            GameObject& bgm = w.Create("BGM", &o.transform);
            music = &Source(bgm, Level("CityTheme", 4), 0.3f, true);
            sound->BGM = &bgm;
            sound->BGMusic = music->clip;
            GameObject& r = w.Create("Rain", &o.transform);
            rain = &Source(r, Level("Rain", 2), 0.5f, true);
            sound->RainAudioSource = rain;
            GameObject& sad = w.Create("SadBGM", &o.transform);
            // Not bound to the master volume, so it can be heard when everything else is turned
            // down. Its object is switched off below and stays silent until the death music is
            // asked for.
            Source(sad, Level("SadTheme", 3), 0.6f, true).ignoreListenerVolume = true;
            sad.SetActive(false);
            sound->SadBGM = &sad;
            sound->PopupSound = Level("Popup", 0.25f);
            sound->ATMSound = Level("ATM", 0.3f);
            // Both lines last 1 s, so the random choice between them does not change the timing a
            // test relies on.
            sound->MaleDialogs = {Level("Male1", 1), Level("Male2", 1)};
        });
        w.Step();
    }
    // The loudest sample of the mix the sound device would get now.
    float Loudest() {
        // 256 mono samples at 8000 per second are 32 ms of sound, enough for a peak because the
        // clips hold a constant level.
        std::vector<float> out(256, 0.0f);
        AudioSystem::Current().Mix(out.data(), 256, 1, kRate);
        float peak = 0;
        for (float s : out) peak = std::max(peak, std::abs(s));
        return peak;
    }
};

TEST(SoundManager, TheFirstOfTheSceneStaysAndPlaysTheEffects) {
    Sounds s;
    GameObject& late = s.w.Create("LateSoundManager");
    // Held as a Ref because the component is expected to be destroyed: the Ref then reads as
    // false, where a plain pointer would dangle.
    Ref<SoundManager> second = &late.AddComponent<SoundManager>();
    s.w.Step();
    EXPECT_FALSE(second) << "the later copy destroys itself";
    EXPECT_EQ(SoundManager::Instance.get(), s.sound);
    s.sound->PlayATMSound();
    EXPECT_TRUE(s.sound->AudioPlayer->isPlaying());
}

TEST(SoundManager, AVoiceLineWaitsForTheOneStillPlaying) {
    Sounds s;
    s.sound->PlayMaleDialog();
    ASSERT_TRUE(s.sound->AudioPlayer->isPlaying());
    s.w.StepSeconds(0.5f);
    s.sound->PlayMaleDialog();  // skipped: the first line is half way
    // 1.1 s have now passed. The first line ended at 1 s, while one started at 0.5 s would run
    // until 1.5 s.
    s.w.StepSeconds(0.6f);
    EXPECT_FALSE(s.sound->AudioPlayer->isPlaying()) << "a second line would still be playing";
}

TEST(SoundManager, APopUpDucksEverythingButItsOwnSoundAndTheRestComesBackLower) {
    Sounds s;
    // Raised well above 0.1, so that the value found after the pop-up cannot be the one from
    // before it.
    s.music->volume = 0.8f;
    s.sound->SlowDownBGVolume();
    EXPECT_EQ(s.rain->volume, 0);
    EXPECT_EQ(s.music->volume, 0);
    EXPECT_EQ(s.sound->AudioPlayer->volume, 0);
    EXPECT_TRUE(s.popup->isPlaying());
    EXPECT_GT(s.Loudest(), 0.1f) << "the pop-up sound is heard over the silence";

    // The pop-up sound lasts 0.25 s and is over by now.
    s.w.StepSeconds(0.5f);
    s.sound->UpBGVolume();
    // The levels are set anew, not restored: the rain was at 0.5 and returns at 1, and the music
    // goes from 0.8 to 0.1.
    EXPECT_EQ(s.rain->volume, 1);
    EXPECT_FLOAT_EQ(s.music->volume, 0.1f) << "lower than before the pop-up";
    EXPECT_FLOAT_EQ(s.sound->AudioPlayer->volume, 0.4f);
}

TEST(SoundManager, TheDeathMusicIsHeardWithTheMasterVolumeDown) {
    Sounds s;
    // Silences everything that follows the master volume, which leaves the sad music as the only
    // sound in the mix: 0.5 * 0.6 = 0.3.
    AudioListener::SetVolume(0);
    s.sound->PlaySadBGM();
    s.w.Step();
    EXPECT_FALSE(s.sound->BGM->ActiveSelf());
    EXPECT_TRUE(s.sound->SadBGM->GetComponent<AudioSource>()->isPlaying());
    EXPECT_NEAR(s.Loudest(), 0.5f * 0.6f, 1e-3f) << "only the sad music, at its own volume";
}

TEST(SoundManager, ChangeBGMusicRestartsTheNewClipAndIgnoresNone) {
    Sounds s;
    // Moves the music on to about 1 s, so that a position of 0 afterwards proves a restart.
    s.w.StepSeconds(1);
    auto fight = Level("QuestFight", 4);
    s.sound->ChangeBGMusic(fight);
    EXPECT_EQ(s.music->clip, fight);
    EXPECT_NEAR(s.music->time(), 0, 1e-6f);
    // A null clip must leave the current one in place and not stop the music.
    s.sound->ChangeBGMusic(nullptr);
    EXPECT_EQ(s.music->clip, fight);
}

TEST(Footsteps, EachStepHasItsOwnPitchWithinRangeAndThePitchIsPutBack) {
    TestWorld w;
    GameObject& walker = w.Create("Walker");
    auto& source = walker.AddComponent<AudioSource>();
    source.playOnAwake = false;
    auto& feet = walker.AddComponent<CharacterSoundController>();
    feet.AudioPlayer = &source;
    feet.FootSound = Level("Step", 1);
    std::set<int> lengths;
    for (int step = 0; step < 8; ++step) {
        feet.PlayFootSound();
        // The source's pitch already reads 1 again when the call returns, yet the step keeps the
        // speed it was started with, as the frame counts below show.
        EXPECT_EQ(source.pitch, 1);
        int frames = 0;
        // The limit of 200 frames ends the loop if the sound never stops; the slowest step needs
        // only about 75.
        while (source.isPlaying() && frames < 200) {
            w.Step();
            ++frames;
        }
        // A 1 s step lasts 1/pitch s: between 1/1.2 and 1/0.8 s.
        EXPECT_GE(frames, static_cast<int>(60 / 1.2f)) << "step " << step;
        EXPECT_LE(frames, static_cast<int>(60 / 0.8f) + 1) << "step " << step;
        lengths.insert(frames);
    }
    // Eight steps must give at least three different lengths; a constant pitch would give one.
    EXPECT_GT(lengths.size(), 2u) << "the pitch varies from step to step";
}

TEST(SceneSounds, SilencingTheSceneLeavesTheKeptObjectsPlaying) {
    Sounds s;
    GameObject& kept = s.w.Create("SplashBGM");
    AudioSource& splash = Source(kept, Level("Splash", 2), 1, true);
    // Marks the object as outliving a scene change, which is what must spare it from DisableAll.
    DontDestroyOnLoad(kept);
    splash.Play();
    s.w.Step();
    SceneSounds::DisableAll();
    // Looks at Enabled, because the sources are switched off as components and not merely stopped.
    EXPECT_FALSE(s.music->Enabled());
    EXPECT_FALSE(s.rain->Enabled());
    EXPECT_FALSE(s.sound->AudioPlayer->Enabled());
    EXPECT_TRUE(splash.Enabled());
    EXPECT_TRUE(splash.isPlaying());
}
}  // namespace

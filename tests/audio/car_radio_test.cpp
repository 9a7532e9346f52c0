// The car radio: stepping through the playlist with wrap-around, the song's
// title and cover, the background player's song and volume when the radio is
// switched on and off, and the playlists that give it nothing to play.
#include <gtest/gtest.h>

#include "audio/CarRadioScript.h"
#include "audio/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace {
// Thirty seconds is longer than any test here runs, so no song ends by itself.
std::shared_ptr<AudioClip> Song(const std::string& name) { return AudioClip::Create(name, 30); }

// A sound manager with its music, and the car's interface (hidden) with a
// radio of `songs` songs and `names` titles.
struct Radio {
    TestWorld w;
    SoundManager* sound = nullptr;
    AudioSource* music = nullptr;
    GameObject* car = nullptr;
    CarRadioScript* radio = nullptr;
    Text* title = nullptr;
    Image* cover = nullptr;

    // The numbers of songs and titles are separate, so that a test can make the title list shorter
    // than the playlist.
    Radio(int songs, int names) {
        w.Build([&] {
            GameObject& o = w.Create("SoundManager");
            sound = &o.AddComponent<SoundManager>();
            GameObject& bgm = w.Create("BGM", &o.transform);
            music = &bgm.AddComponent<AudioSource>();
            // The manager's city music and the player's clip are the same object, so "CityTheme"
            // as the current clip means the city music is on.
            music->clip = sound->BGMusic = Song("CityTheme");
            music->loop = true;
            // Differs from the radio's 0.1, so the volume tells whether the radio has touched the
            // player.
            music->volume = 0.3f;
            sound->BGM = &bgm;

            car = &w.Create("CarControls");
            // Switched off before the radio is added beneath it, so the radio does not come to
            // life until a test turns the car's interface on.
            car->SetActive(false);
            GameObject& panel = w.Create("CarRadio", &car->transform);
            title = &w.Create("SongTitle", &panel.transform).AddComponent<Text>();
            title->text = "-";
            cover = &w.Create("SongCover", &panel.transform).AddComponent<Image>();
            radio = &panel.AddComponent<CarRadioScript>();
            radio->useTextSwitching = radio->useImageSwitching = true;
            radio->songText = title;
            radio->songImage = cover;
            for (int i = 0; i < songs; ++i) radio->clipsToPlay.push_back(Song("Song" + std::to_string(i)));
            for (int i = 0; i < names; ++i) {
                radio->songNames.push_back("Title" + std::to_string(i));
                radio->songSprites.push_back("Cover" + std::to_string(i));
            }
            radio->rightMusicButton = &w.Create("Right", &panel.transform).AddComponent<Button>();
            radio->leftMusicButton = &w.Create("Left", &panel.transform).AddComponent<Button>();
            radio->changeMusicButton = &w.Create("Change", &panel.transform).AddComponent<Button>();
        });
        // Lets the sound manager have its first frame while the radio is still hidden.
        w.Step();
    }
    std::string Playing() const { return music->clip ? music->clip->name : ""; }
};

// No step follows the switch-on, so the song, volume, title and cover must all be set during
// SetActive itself.
TEST(CarRadio, GettingInPlaysTheCurrentSongAtRadioVolume) {
    Radio r(4, 4);
    r.car->SetActive(true);  // before the radio's first frame: the count must already be known
    EXPECT_EQ(r.radio->totalSongs, 4);
    EXPECT_EQ(r.Playing(), "Song0");
    EXPECT_FLOAT_EQ(r.music->volume, 0.1f);
    EXPECT_EQ(r.title->text, "Title0");
    EXPECT_EQ(r.cover->sprite, "Cover0");
}

// With four songs the index runs from 0 to 3: RIGHT from 3 gives 0 and LEFT from 0 gives 3.
// CHANGEMUSIC moves on just as RIGHT does.
TEST(CarRadio, StepsWrapAroundBothWays) {
    struct Case { int from; CarRadioBtnType button; int to; };
    for (auto [from, button, to] : {Case{3, CarRadioBtnType::RIGHT, 0}, Case{3, CarRadioBtnType::CHANGEMUSIC, 0},
                                    Case{0, CarRadioBtnType::LEFT, 3}, Case{1, CarRadioBtnType::RIGHT, 2},
                                    Case{2, CarRadioBtnType::LEFT, 1}}) {
        Radio r(4, 4);
        r.car->SetActive(true);
        r.w.Step();
        // Sets the starting song directly; ButtonClicked must work from this index and not from
        // the clip that is playing.
        r.radio->currentAudioClipIndex = from;
        r.radio->ButtonClicked(button);
        EXPECT_EQ(r.radio->currentAudioClipIndex, to) << "from " << from;
        EXPECT_EQ(r.Playing(), "Song" + std::to_string(to)) << "from " << from;
    }
}

TEST(CarRadio, TheButtonsAreWiredWhenItStarts) {
    Radio r(4, 4);
    r.car->SetActive(true);
    // The listeners are added when the radio starts, so a frame has to pass before the buttons do
    // anything.
    r.w.Step();
    r.radio->rightMusicButton->onClick.Invoke();
    r.radio->rightMusicButton->onClick.Invoke();
    EXPECT_EQ(r.radio->currentAudioClipIndex, 2);
    r.radio->leftMusicButton->onClick.Invoke();
    EXPECT_EQ(r.radio->currentAudioClipIndex, 1);
    // The index goes 0, 1, 2, back to 1, and on to 2 again, hence "Song2".
    r.radio->changeMusicButton->onClick.Invoke();
    EXPECT_EQ(r.Playing(), "Song2");
}

// Leaving puts the city music back at once, without a frame in between, and keeps the index at 1
// so that the next ride goes on with the same song.
TEST(CarRadio, LeavingRestartsTheCityMusicAndTheSongIsKeptForNextTime) {
    Radio r(4, 4);
    r.car->SetActive(true);
    r.w.Step();
    r.radio->ButtonClicked(CarRadioBtnType::RIGHT);
    r.w.StepSeconds(2);
    r.car->SetActive(false);
    EXPECT_EQ(r.Playing(), "CityTheme");
    // After two seconds of play, a position of 0 shows that the clip was started anew and not
    // merely swapped.
    EXPECT_NEAR(r.music->time(), 0, 1e-6f) << "from its beginning";
    // The music comes back at 0.1, not at the 0.3 it had before the car was entered.
    EXPECT_FLOAT_EQ(r.music->volume, 0.1f);
    r.car->SetActive(true);
    EXPECT_EQ(r.Playing(), "Song1");
}

// With no songs there is nothing to wrap around: neither button may move the index off 0, and both
// the clip and the 0.3 volume stay as they were.
TEST(CarRadio, AnEmptyPlaylistLeavesTheMusicAlone) {
    Radio r(0, 0);
    r.car->SetActive(true);
    r.w.Step();
    r.radio->ButtonClicked(CarRadioBtnType::RIGHT);
    r.radio->ButtonClicked(CarRadioBtnType::LEFT);
    r.car->SetActive(false);
    EXPECT_EQ(r.Playing(), "CityTheme");
    EXPECT_FLOAT_EQ(r.music->volume, 0.3f);
    EXPECT_EQ(r.radio->currentAudioClipIndex, 0);
}

// LEFT from song 0 wraps to song 3, which lies past the end of both one-entry lists. The song must
// still change, while the title and cover keep what they showed.
TEST(CarRadio, ShortTitleListsKeepThePreviousTitle) {
    Radio r(4, 1);  // one title and one cover for four songs
    r.car->SetActive(true);
    r.w.Step();
    r.radio->ButtonClicked(CarRadioBtnType::LEFT);  // song 3: no title, no cover
    EXPECT_EQ(r.Playing(), "Song3");
    EXPECT_EQ(r.title->text, "Title0");
    EXPECT_EQ(r.cover->sprite, "Cover0");
}
}  // namespace

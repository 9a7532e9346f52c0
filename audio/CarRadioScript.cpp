/*
 * Switches the shared background music between a car's playlist and the normal track as the
 * component is enabled and disabled. Enabling and button clicks both end in ChangeMusic, which
 * shows the current song and hands its clip to the SoundManager. totalSongs is a copy of the
 * playlist's length, taken in Awake, Start and OnEnable, and Step wraps the song index by it.
 */
#include "audio/CarRadioScript.h"

#include "audio/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "session/SceneRefs.h"

namespace {
constexpr float kRadioVolume = 0.1f;

// The entry of a list for a song, or empty when the list is short.
const std::string& Entry(const std::vector<std::string>& list, int index) {
    // Static, so the reference returned for an index out of range stays valid after the call.
    static const std::string none;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : none;
}

void SetMusicVolume(float volume) {
    SoundManager* sound = SoundManager::Instance.get();
    if (!sound || !sound->BGM) return;
    if (auto* music = sound->BGM->GetComponent<AudioSource>()) music->volume = volume;
}
}  // namespace

// The count is known from creation on: the first enabling comes before the first frame.
void CarRadioScript::Awake() { totalSongs = static_cast<int>(clipsToPlay.size()); }

void CarRadioScript::Start() {
    totalSongs = static_cast<int>(clipsToPlay.size());
    if (changeMusicButton) changeMusicButton->onClick.AddListener([this] { ButtonClicked(CarRadioBtnType::CHANGEMUSIC); });
    if (rightMusicButton) rightMusicButton->onClick.AddListener([this] { ButtonClicked(CarRadioBtnType::RIGHT); });
    if (leftMusicButton) leftMusicButton->onClick.AddListener([this] { ButtonClicked(CarRadioBtnType::LEFT); });
}

void CarRadioScript::OnEnable() {
    totalSongs = static_cast<int>(clipsToPlay.size());
    EnableRadio(true);
}

void CarRadioScript::OnDisable() { EnableRadio(false); }

// CHANGEMUSIC and RIGHT both step forward; only LEFT goes back.
void CarRadioScript::ButtonClicked(CarRadioBtnType btnType) {
    Step(btnType == CarRadioBtnType::LEFT ? -1 : 1);
}

// The index wraps at both ends: with 3 songs, forward from 2 gives (2 + 1) % 3 = 0, and back from
// 0 gives 2. Going back has its own branch because -1 % 3 is -1 in C++.
void CarRadioScript::Step(int by) {
    if (totalSongs <= 0) return;  // an empty playlist: nothing to step through
    if (by > 0)
        currentAudioClipIndex = (currentAudioClipIndex + 1) % totalSongs;
    else
        currentAudioClipIndex = currentAudioClipIndex == 0 ? totalSongs - 1 : currentAudioClipIndex - 1;
    ChangeMusic();
}

// An empty or absent entry leaves the previous song's title or picture on display.
void CarRadioScript::ShowSong() {
    if (useTextSwitching && songText) {
        const std::string& name = Entry(songNames, currentAudioClipIndex);
        if (!name.empty()) songText->text = name;
    }
    if (useImageSwitching && songImage) {
        const std::string& picture = Entry(songSprites, currentAudioClipIndex);
        if (!picture.empty()) songImage->sprite = picture;
    }
}

// The index is a published field and can be set without Step, so it is checked against the
// playlist itself before use.
void CarRadioScript::ChangeMusic() {
    if (currentAudioClipIndex < 0 || currentAudioClipIndex >= static_cast<int>(clipsToPlay.size())) return;
    ShowSong();
    if (SoundManager* sound = SoundManager::Instance.get()) sound->ChangeBGMusic(clipsToPlay[currentAudioClipIndex]);
}

void CarRadioScript::EnableRadio(bool enable) {
    if (totalSongs <= 0 || clipsToPlay.empty()) return;  // an empty playlist: the normal music stays
    SoundManager* sound = SoundManager::Instance.get();
    if (enable) {
        ChangeMusic();
    } else if (sound) {
        sound->ChangeBGMusic(sound->BGMusic);
    }
    // Runs in both directions, so the normal track also comes back at the radio's volume.
    SetMusicVolume(kRadioVolume);
}

// Hides the radio's panel only; the music plays on until EnableRadio(false) or another change.
void CarRadioScript::StopCarMusic() { SetActive(musicUIParent, false); }

void CarRadioScript::Publish(Publisher<CarRadioScript>& p) {
    p.Op("ButtonClicked", &CarRadioScript::ButtonClicked)
        .Op("ChangeMusic", &CarRadioScript::ChangeMusic)
        .Op("EnableRadio", &CarRadioScript::EnableRadio)
        .Op("StopCarMusic", &CarRadioScript::StopCarMusic)
        .Field("totalSongs", &CarRadioScript::totalSongs)
        .Field("currentAudioClipIndex", &CarRadioScript::currentAudioClipIndex);
}

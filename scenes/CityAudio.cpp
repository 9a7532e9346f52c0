// The city's sounds: the sound manager with its effects source, the rain
// loop, the background music and the sad music of a death.
#include "audio/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "scenes/CityBuilders.h"

namespace {
AudioSource& Music(const std::string& name, Transform& parent, std::shared_ptr<AudioClip> clip, float volume, bool active) {
    GameObject& o = GameObject::Create(name, &parent);
    auto& source = o.AddComponent<AudioSource>();
    source.clip = std::move(clip);
    source.loop = true;
    source.volume = volume;
    o.SetActive(active);
    return source;
}
}  // namespace

void BuildCitySound(GameManager& hub) {
    GameObject& o = GameObject::Create("SoundManager");
    auto& sound = o.AddComponent<SoundManager>();
    auto& effects = o.AddComponent<AudioSource>();
    effects.playOnAwake = false;
    effects.volume = 0.4f;
    sound.AudioPlayer = &effects;

    sound.BGMusic = AudioClip::Tone("CityTheme", 196, 12, 0.15f);
    sound.BGM = Music("BGM", o.transform, sound.BGMusic, 0.3f, true).gameObject;
    AudioSource& sad = Music("SadBGM", o.transform, AudioClip::Tone("SadTheme", 147, 10, 0.15f), 0.5f, false);
    sad.ignoreListenerVolume = true;  // death silences everything else
    sound.SadBGM = sad.gameObject;
    AudioSource& rain = Music("RainAudioSource", o.transform, AudioClip::Create("RainLoop", 6), 0, true);
    sound.RainAudioSource = &rain;

    sound.PopupSound = AudioClip::Tone("Popup", 880, 0.25f);
    sound.PickupSound = AudioClip::Tone("Pickup", 660, 0.2f);
    sound.HealthPickUpSound = AudioClip::Tone("HealthPickUp", 520, 0.3f);
    sound.ShootSound = AudioClip::Tone("Shoot", 120, 0.1f);
    sound.QuestCompleteSound = AudioClip::Tone("QuestComplete", 784, 1.0f);
    sound.DieSound = AudioClip::Tone("Die", 90, 0.6f);
}

// The city's sound-effect manager: one shared source for effects and voices,
// the background music, the sad music of a death and the rain loop, with one
// named operation per effect. The first one in a scene wins.
#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Component.h"

class AudioClip;
class AudioSource;

class SoundManager : public Component {
public:
    static inline Ref<SoundManager> Instance;

    Ref<AudioSource> AudioPlayer;      // plays every one-shot effect and voice
    Ref<AudioSource> RainAudioSource;  // the rain loop
    std::shared_ptr<AudioClip> BGMusic;
    std::shared_ptr<AudioClip> SoundDuringQuestFight;
    std::shared_ptr<AudioClip> DieSound, FemaleDieSound, ShootSound, EnemyShootSound, MetalHitSound, CarHorn,
        EnemyLaserShootSound, PoliceRadioChatter;
    std::vector<std::shared_ptr<AudioClip>> FemaleDialogs, MaleDialogs;
    std::shared_ptr<AudioClip> PickupSound, HealthPickUpSound, MetalClankSound, ATMSound, EnergyChargerSound,
        AmmoReloadSound, QuestCompleteSound, PopupSound;
    Ref<GameObject> BGM;     // the background music player (has an audio source)
    Ref<GameObject> SadBGM;  // the death music: plays when activated
    // Plays the pop-up sound: a source of its own, since the pop-up silences
    // the effects source it would otherwise play on. Without one, the effects source.
    Ref<AudioSource> PopupAudioPlayer;

    void PlayDieSound();
    void PlayFemaleDieSound();
    void PlayShootSound();
    void PlayEnemyShootSound();
    void PlayEnemyLaserShootSound();
    void PlayMetalHitSound();
    void PlayCarHornSound();
    void PlayMaleDialog();
    void PlayFemaleDialog();
    void PlayPoliceRadioChatter();
    void PlayPickupSound();
    void PlayHealthPickUpSound();
    void PlayMetalClankSound();
    void PlayATMSound();
    void PlayEnergyChargerSound();
    void PlayAmmoReloadSound();
    void PlayQuestCompleteSound();
    void PlaySadBGM();
    void SlowDownBGVolume();  // silences rain, music and effects for a popup
    void UpBGVolume();        // brings them back after it
    void ChangeBGMusic(std::shared_ptr<AudioClip> newClip);

    static void Publish(Publisher<SoundManager>& p);

protected:
    void Awake() override;

private:
    void OneShot(const std::shared_ptr<AudioClip>& clip);
    void RandomDialog(const std::vector<std::shared_ptr<AudioClip>>& clips);
    AudioSource* MusicSource() const;
};

/*
 * Plays the game's effects and voices through one shared source and switches, mutes and restores
 * the background music. The per-effect methods hand their clip to OneShot, which mixes it over
 * what is playing, while the two dialog methods go through RandomDialog, which stays silent as
 * long as that source is busy. The volume methods act on the rain, music and effects sources
 * together, and find the music anew through MusicSource on each call. A reference that is not set
 * skips its own step and leaves the others to run.
 */
#include "audio/SoundManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"

void SoundManager::Awake() {
    if (SoundManager* existing = Instance.get(); existing && existing != this) {
        Destroy(*this);  // the first manager of the scene stays
        return;
    }
    // Reached only when no manager is registered or this one already is, so a duplicate never
    // replaces the reference others hold.
    Instance = this;
}

// Plays over whatever the effects source plays; nothing when the clip is not set.
void SoundManager::OneShot(const std::shared_ptr<AudioClip>& clip) {
    if (clip && AudioPlayer) AudioPlayer->PlayOneShot(clip);
}

// Speaks one random line, or drops the request if any effect or voice is still sounding, so lines
// do not talk over each other.
void SoundManager::RandomDialog(const std::vector<std::shared_ptr<AudioClip>>& clips) {
    if (clips.empty() || !AudioPlayer) return;
    // The index has to stay below the size, so this relies on Range leaving out its upper bound:
    // three clips give 0 to 2. The draw happens before the busy check, so a dropped line still
    // uses up a random number.
    const auto& clip = clips[Random::Range(0, static_cast<int>(clips.size()))];
    if (!AudioPlayer->isPlaying()) OneShot(clip);
}

AudioSource* SoundManager::MusicSource() const { return BGM ? BGM->GetComponent<AudioSource>() : nullptr; }

void SoundManager::PlayDieSound() { OneShot(DieSound); }
void SoundManager::PlayFemaleDieSound() { OneShot(FemaleDieSound); }
void SoundManager::PlayShootSound() { OneShot(ShootSound); }
void SoundManager::PlayEnemyShootSound() { OneShot(EnemyShootSound); }
void SoundManager::PlayEnemyLaserShootSound() { OneShot(EnemyLaserShootSound); }
void SoundManager::PlayMetalHitSound() { OneShot(MetalHitSound); }
void SoundManager::PlayCarHornSound() { OneShot(CarHorn); }
void SoundManager::PlayMaleDialog() { RandomDialog(MaleDialogs); }
void SoundManager::PlayFemaleDialog() { RandomDialog(FemaleDialogs); }
void SoundManager::PlayPoliceRadioChatter() { OneShot(PoliceRadioChatter); }
void SoundManager::PlayPickupSound() { OneShot(PickupSound); }
void SoundManager::PlayHealthPickUpSound() { OneShot(HealthPickUpSound); }
void SoundManager::PlayMetalClankSound() { OneShot(MetalClankSound); }
void SoundManager::PlayATMSound() { OneShot(ATMSound); }
void SoundManager::PlayEnergyChargerSound() { OneShot(EnergyChargerSound); }
void SoundManager::PlayAmmoReloadSound() { OneShot(AmmoReloadSound); }
void SoundManager::PlayQuestCompleteSound() { OneShot(QuestCompleteSound); }

// Swaps whole objects instead of clips. MusicSource still refers to BGM afterwards, so the volume
// methods and ChangeBGMusic do not reach the sad music.
void SoundManager::PlaySadBGM() {
    if (BGM) BGM->SetActive(false);
    if (SadBGM) SadBGM->SetActive(true);
}

// Mutes the sources without stopping them; UpBGVolume has to follow to make them audible again.
void SoundManager::SlowDownBGVolume() {
    if (RainAudioSource) RainAudioSource->volume = 0;
    if (AudioSource* music = MusicSource()) music->volume = 0;
    if (PopupAudioPlayer && PopupSound)
        PopupAudioPlayer->PlayOneShot(PopupSound);
    else
        OneShot(PopupSound);
    if (AudioPlayer) AudioPlayer->volume = 0;
}

// Sets fixed levels, not ones remembered by SlowDownBGVolume, so a volume changed elsewhere is
// overwritten here.
void SoundManager::UpBGVolume() {
    if (RainAudioSource) RainAudioSource->volume = 1;
    if (AudioSource* music = MusicSource()) music->volume = 0.1f;
    if (AudioPlayer) AudioPlayer->volume = 0.4f;
}

void SoundManager::ChangeBGMusic(std::shared_ptr<AudioClip> newClip) {
    AudioSource* music = MusicSource();
    // A null clip leaves the current music playing.
    if (!music || !newClip) return;
    // The clip has to be in place before Play, which starts whatever the source holds at that
    // moment.
    music->clip = std::move(newClip);
    music->Play();
}

void SoundManager::Publish(Publisher<SoundManager>& p) {
    p.Op("PlayDieSound", &SoundManager::PlayDieSound)
        .Op("PlayFemaleDieSound", &SoundManager::PlayFemaleDieSound)
        .Op("PlayShootSound", &SoundManager::PlayShootSound)
        .Op("PlayEnemyShootSound", &SoundManager::PlayEnemyShootSound)
        .Op("PlayEnemyLaserShootSound", &SoundManager::PlayEnemyLaserShootSound)
        .Op("PlayMetalHitSound", &SoundManager::PlayMetalHitSound)
        .Op("PlayCarHornSound", &SoundManager::PlayCarHornSound)
        .Op("PlayMaleDialog", &SoundManager::PlayMaleDialog)
        .Op("PlayFemaleDialog", &SoundManager::PlayFemaleDialog)
        .Op("PlayPoliceRadioChatter", &SoundManager::PlayPoliceRadioChatter)
        .Op("PlayPickupSound", &SoundManager::PlayPickupSound)
        .Op("PlayHealthPickUpSound", &SoundManager::PlayHealthPickUpSound)
        .Op("PlayMetalClankSound", &SoundManager::PlayMetalClankSound)
        .Op("PlayATMSound", &SoundManager::PlayATMSound)
        .Op("PlayEnergyChargerSound", &SoundManager::PlayEnergyChargerSound)
        .Op("PlayAmmoReloadSound", &SoundManager::PlayAmmoReloadSound)
        .Op("PlayQuestCompleteSound", &SoundManager::PlayQuestCompleteSound)
        .Op("PlaySadBGM", &SoundManager::PlaySadBGM)
        .Op("SlowDownBGVolume", &SoundManager::SlowDownBGVolume)
        .Op("UpBGVolume", &SoundManager::UpBGVolume);
}

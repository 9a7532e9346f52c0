// The city's sounds: the sound manager with its effects source, the pop-up's
// own source, the rain loop, the background music (with its master-volume
// player), the sad music of a death, the special attacks' player, and every
// clip they play, made at start-up.
#include "audio/BGMPlayer.h"
#include "audio/SFXPlayer.h"
#include "audio/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "scenes/CityBuilders.h"
#include "scenes/sound/ClipSynth.h"

using synth::Wave;

namespace {
// Hangs a looping source on a new child of `parent`. The clip comes by value, so passing a
// manager's field copies the shared pointer and the field keeps its clip. Unlike EffectsSource,
// this leaves playOnAwake at its default.
AudioSource& Music(const std::string& name, Transform& parent, std::shared_ptr<AudioClip> clip, float volume, bool active) {
    GameObject& o = GameObject::Create(name, &parent);
    auto& source = o.AddComponent<AudioSource>();
    source.clip = std::move(clip);
    source.loop = true;
    source.volume = volume;
    // Comes last, so the clip, loop and volume are already set when the object takes its final
    // state.
    o.SetActive(active);
    return source;
}

// Adds the source to an object the caller already has and gives it no clip. With playOnAwake off,
// it waits for a player to use it. The returned reference points into `o`.
AudioSource& EffectsSource(GameObject& o, float volume) {
    auto& source = o.AddComponent<AudioSource>();
    source.playOnAwake = false;
    source.volume = volume;
    return source;
}

// Fills the manager's clip fields only; no source is touched here.
void Effects(SoundManager& sound) {
    sound.DieSound = synth::Blip("Die", 420, 90, 0.6f, Wave::Saw);
    sound.FemaleDieSound = synth::Blip("FemaleDie", 900, 260, 0.7f, Wave::Saw);
    sound.ShootSound = synth::Burst("Shoot", 0.1f, 140);
    sound.EnemyShootSound = synth::Burst("EnemyShoot", 0.2f, 110, 0.4f);
    sound.EnemyLaserShootSound = synth::Blip("EnemyLaserShoot", 1800, 300, 0.25f, Wave::Square, 0.3f);
    sound.MetalHitSound = synth::Blip("MetalHit", 1400, 1100, 0.4f, Wave::Square, 0.3f);
    sound.CarHorn = synth::Blip("CarHorn", 415, 400, 0.6f, Wave::Square, 0.3f);
    sound.PoliceRadioChatter = synth::Babble("PoliceRadioChatter", 180, 10, 41u);
    // Three voices of each kind, told apart by their numbers: i = 0, 1, 2 gives 120, 135, 150 for
    // the men and 220, 240, 260 for the women, with 6, 8, 10 as the next argument. The lists are
    // appended to, so a second run on the same manager would double them.
    for (unsigned i = 0; i < 3; ++i) {
        sound.MaleDialogs.push_back(synth::Babble("MaleDialog" + std::to_string(i + 1), 120 + 15.0f * i, 6 + 2 * i, 11u + i));
        sound.FemaleDialogs.push_back(
            synth::Babble("FemaleDialog" + std::to_string(i + 1), 220 + 20.0f * i, 6 + 2 * i, 23u + i));
    }
    sound.PickupSound = synth::Jingle("Pickup", {76, 83}, 0.1f);
    sound.HealthPickUpSound = synth::Jingle("HealthPickUp", {72, 76, 79}, 0.1f, Wave::Sine, 0.4f);
    sound.MetalClankSound = synth::Burst("MetalClank", 0.3f, 600, 0.45f);
    sound.ATMSound = synth::Jingle("ATM", {84, 88, 91, 96}, 0.08f);
    sound.EnergyChargerSound = synth::Blip("EnergyCharger", 200, 1600, 1.0f, Wave::Saw, 0.3f);
    sound.AmmoReloadSound = synth::Burst("AmmoReload", 0.25f, 900, 0.35f);
    sound.QuestCompleteSound = synth::Jingle("QuestComplete", {72, 76, 79, 84}, 0.25f);
    sound.PopupSound = synth::Jingle("Popup", {81, 88}, 0.125f, Wave::Sine, 0.4f);
}
}  // namespace

void BuildCitySound(GameManager& hub) {
    GameObject& o = GameObject::Create("SoundManager");
    auto& sound = o.AddComponent<SoundManager>();
    sound.AudioPlayer = &EffectsSource(o, 0.4f);
    // A separate object and source let pop-ups keep a volume of 0.6 beside the 0.4 of the other
    // effects.
    GameObject& popup = GameObject::Create("PopupAudioPlayer", &o.transform);
    sound.PopupAudioPlayer = &EffectsSource(popup, 0.6f);
    Effects(sound);

    // Must be set before the BGM source is made below, which takes its clip from this field.
    sound.BGMusic = synth::Music({.name = "CityTheme", .bpm = 96, .roots = {57, 53, 60, 55}, .minor = true, .bars = 8});
    // Only stored on the manager: no source is made for it here.
    sound.SoundDuringQuestFight = synth::Music(
        {.name = "QuestFight", .bpm = 140, .roots = {50, 50, 53, 48}, .minor = true, .bars = 8, .lead = Wave::Saw});
    AudioSource& music = Music("BGM", o.transform, sound.BGMusic, 0.3f, true);
    music.gameObject->AddComponent<BGMPlayer>();
    sound.BGM = music.gameObject;
    // Built inactive, so it stays silent until its object is switched on through SadBGM.
    AudioSource& sad = Music("SadBGM", o.transform,
                             synth::Music({.name = "SadTheme", .bpm = 60, .roots = {52, 48, 45, 47}, .minor = true,
                                           .bars = 4, .lead = Wave::Sine, .drums = false, .amplitude = 0.35f}),
                             0.6f, false);
    sad.ignoreListenerVolume = true;  // a death sets the master volume to 0; this must still be heard
    sound.SadBGM = sad.gameObject;
    // Active from the start but at volume 0: the loop is unheard until its volume is raised.
    sound.RainAudioSource = &Music("RainAudioSource", o.transform, synth::Rain("RainLoop", 4), 0, true);

    GameObject& specials = GameObject::Create("SFXPlayer", &o.transform);
    auto& sfx = specials.AddComponent<SFXPlayer>();
    sfx.AudioPlayer = &EffectsSource(specials, 0.6f);
    sfx.LightningAttackSound = synth::Blip("LightningAttack", 2400, 200, 0.8f, Wave::Noise, 0.4f);
    sfx.GroundSmashSound = synth::Burst("GroundSmash", 0.8f, 50, 0.6f);
}

// A street singer behind the player's start: a dancing busker with a guitar
// whose song plays while the player stands within reach of the music.
#include <memory>

#include "audio/SingerMusic.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "scenes/CityBuilders.h"
#include "scenes/characters/CharacterBodies.h"
#include "scenes/characters/CharacterClips.h"
#include "scenes/city/CityGenerator.h"
#include "scenes/forms/FormPieces.h"
#include "scenes/sound/ClipSynth.h"

namespace {
constexpr float kBehindStart = 14;   // metres back along the street from the player's start
constexpr float kMusicReach = 7;     // the music zone's radius
constexpr float kSongVolume = 0.5f;

std::shared_ptr<const AnimatorController> SingerController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "StreetSinger";
        c->AddParameter("Speed", AnimatorControllerParameterType::Float);
        c->AddState("Dance", 2.4f, true);
        c->defaultState = "Dance";
        AnimateStates(*c, HumanoidClips());
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}
}  // namespace

void BuildStreetSinger(const CityLayout& city) {
    const Quaternion facing = Quat::Euler(0, city.playerStartHeading, 0);
    GameObject& singer = GameObject::Create("StreetSinger");
    singer.SetActive(false);  // its values are set before it wakes
    // Facing the way the player comes from.
    singer.transform.SetPositionAndRotation(city.playerStart - facing * Vec3::forward * kBehindStart,
                                            Quat::Euler(0, city.playerStartHeading, 0));
    BuildHumanoidBody(singer, BodyKind::Civilian, 2);
    formscene::Shape("Guitar", singer.transform, PrimitiveShape::Box, {0.1f, 1.0f, 0.3f}, {0.35f, 0.5f, 0.08f},
                     Color(0.65f, 0.35f, 0.15f, 1));
    singer.AddComponent<Animator>().runtimeAnimatorController = SingerController();

    auto& zone = singer.AddComponent<SphereCollider>();
    zone.isTrigger = true;
    zone.radius = kMusicReach;
    zone.center = {0, 1, 0};

    auto& song = singer.AddComponent<AudioSource>();
    song.playOnAwake = false;
    song.loop = true;
    song.volume = kSongVolume;
    song.clip = synth::Music({.name = "StreetSong", .bpm = 92, .roots = {55, 60, 62, 55}, .bars = 8,
                              .lead = synth::Wave::Sine, .drums = false, .amplitude = 0.3f});
    singer.AddComponent<SingerMusic>().MusicArea = &song;
    singer.SetActive(true);
}

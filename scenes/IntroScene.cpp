// Build index 2: the intro cutscene. A timeline of three shots over a night
// street (the skyline, gangsters pushing a civilian about, the robot that
// answers them), the actors' moves cued by markers, the subtitles on their
// own track, and LoadAfterVideo handing over to the main menu at its end (or
// at the skip button, once the intro has been watched).
#include "frontend/Loading.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneParts.h"
#include "scenes/UiBuilder.h"
#include "scenes/characters/CharacterBodies.h"
#include "scenes/characters/CharacterClips.h"
#include "scenes/forms/FormPieces.h"
#include "tutorial/LoadAfterVideo.h"
#include "tutorial/SubtitleTrack.h"

using formscene::Shape;
using ui::At;

namespace {
// Both the clip length and the spacing of the shots: they start at 0, 5.5 and 11 s and end at
// 16.5. The cue and subtitle times below are absolute seconds on the same timeline, so changing
// this value means retiming them by hand.
constexpr double kShotSeconds = 5.5;
constexpr double kIntroSeconds = 3 * kShotSeconds + 0.5;  // the last line fades before the menu
constexpr double kLineEase = 0.4;

// Idle by default; each move a trigger, back to idle when it is done (Dance loops).
std::shared_ptr<AnimatorController> ActorController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "IntroActor";
    c->AddParameter("Idle", AnimatorControllerParameterType::Trigger);
    c->AddState("Idle", 2, true);
    c->defaultState = "Idle";
    // Starting from any state lets a cue cut into whatever is playing. Dance depends on this: it
    // loops and has no transition of its own back to idle.
    c->AddAnyStateTransition("Idle").If("Idle").Blend(0.2f);
    for (const char* move : {"Dance"}) {
        c->AddParameter(move, AnimatorControllerParameterType::Trigger);
        c->AddState(move, 1, true);
        c->AddAnyStateTransition(move).If(move).Blend(0.2f);
    }
    // One-shot moves of 0.8 s. Exit time 1.0 lets the move play to its end before it blends to
    // idle, so a Punch cued at 6.2 is over at about 7.0 without a second cue.
    for (const char* move : {"Punch", "StrikeKick", "Hurt", "GroundSmash"}) {
        c->AddParameter(move, AnimatorControllerParameterType::Trigger);
        c->AddState(move, 0.8f);
        c->AddAnyStateTransition(move).If(move).Blend(0.1f);
        c->AddTransition(move, "Idle").ExitTime(1.0f).Blend(0.2f);
    }
    AnimateStates(*c, HumanoidClips());
    return c;
}

GameObject& Actor(const std::string& name, Transform& parent, const std::shared_ptr<AnimatorController>& controller,
                  BodyKind kind, int scheme, Vector3 at, float heading, float scale = 1) {
    return *HumanoidActor(name, parent, controller, kind, scheme, at, heading, scale).gameObject;
}

// A night street: road, pavements, towers on both sides with lit windows.
void Street(Transform& set) {
    // The box is 0.1 thick and centred at -0.05, which puts its top at height 0, where the actors
    // stand.
    Shape("Road", set, PrimitiveShape::Box, {0, -0.05f, 0}, {12, 0.1f, 120}, Color(0.12f, 0.12f, 0.14f, 1));
    for (float side : {-1.0f, 1.0f}) {
        Shape("Pavement", set, PrimitiveShape::Box, {side * 9, 0, 0}, {6, 0.2f, 120}, Color(0.35f, 0.35f, 0.38f, 1));
        for (int i = 0; i < 10; ++i) {
            // A fixed pattern instead of random numbers, so the street is the same on every run.
            // The remainder runs from 0 to 6, giving heights from 8 to 26; the added 3 keeps
            // facing towers unequal: for i = 0 the left one is 8 high and the right one 17.
            const float h = 8.0f + static_cast<float>((i * 5 + (side > 0 ? 3 : 0)) % 7) * 3.0f;
            const float z = -50.0f + 11.0f * static_cast<float>(i);
            Shape("Tower", set, PrimitiveShape::Box, {side * 17, h * 0.5f, z}, {9, h, 9},
                  Color(0.14f + 0.02f * static_cast<float>(i % 3), 0.16f, 0.26f, 1));
            // Windows go on every second floor, 3 units to a floor. A tower 8 high gets one, at
            // height 3; one 26 high gets four, at 3, 9, 15 and 21. Their x of 12.45 sets them just
            // outside the tower's inner face at 12.5, so the wall does not hide them.
            for (int floor = 1; floor < static_cast<int>(h / 3); floor += 2)
                Shape("Window", set, PrimitiveShape::Box, {side * 12.45f, 3.0f * static_cast<float>(floor), z}, {0.1f, 1, 5},
                      Color(1, 0.85f, 0.45f, 1));
        }
    }
    for (int i = 0; i < 6; ++i)
        Shape("StreetLamp", set, PrimitiveShape::Cylinder, {-6.5f, 2.5f, -30.0f + 12.0f * static_cast<float>(i)},
              {0.15f, 2.5f, 0.15f}, Color(0.8f, 0.8f, 0.7f, 1));
}

GameObject& ShotCamera(const std::string& name, Transform& parent, Vector3 at, Vector3 lookAt, float fov) {
    GameObject& o = GameObject::Create(name, &parent);
    // The position has to be set before LookAt, which works out the rotation from where the camera
    // stands.
    o.transform.SetPosition(at);
    o.transform.LookAt(lookAt);
    auto& camera = o.AddComponent<Camera>();
    camera.fieldOfView = fov;
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = Color(0.03f, 0.04f, 0.1f, 1);
    o.SetActive(false);  // the shot's track shows it
    return o;
}

// A shot: its camera shown for the clip, on a track of its own.
void Shot(TimelineAsset& timeline, PlayableDirector& director, GameObject& camera, double start) {
    // The track takes the camera's name, and the binding tells the director which object the clip
    // switches on. The clip's asset is a plain one with no content: only its start and length
    // matter.
    auto& track = timeline.CreateTrack<ActivationTrack>(camera.name);
    track.CreateClip(std::make_shared<PlayableAsset>(), start, kShotSeconds);
    director.SetGenericBinding(track, &camera);
}

// Moves cued on an actor: each marker sets an animator trigger.
void Cues(TimelineAsset& timeline, PlayableDirector& director, GameObject& actor,
          std::initializer_list<std::pair<double, const char*>> cues) {
    // One marker track per actor, bound to that actor so its markers reach no one else. Each
    // trigger string must match a parameter added in ActorController.
    auto& track = timeline.CreateTrack<MarkerTrack>(actor.name + "Cues");
    for (auto [at, trigger] : cues) track.AddMarker(at, "SetTrigger", std::string(trigger));
    director.SetGenericBinding(track, &actor);
}
}  // namespace

void BuildIntroScene() {
    GameObject& sun = GameObject::Create("Light");
    sun.transform.SetEulerAngles({50, -30, 0});
    auto& light = sun.AddComponent<Light>();
    light.type = LightType::Directional;
    light.intensity = 0.6f;

    // Built inactive and switched on last, so the hand-over starts with its references set.
    GameObject& intro = GameObject::Create("IntroCutscene");
    intro.SetActive(false);
    GameObject& set = GameObject::Create("IntroSet", &intro.transform);
    Street(set.transform);
    // All four actors are given this one controller, so a move added to it can be cued on each of
    // them.
    auto moves = ActorController();
    // The robot waits 14 units down the street from the civilian, outside the group the street
    // camera frames, and is built 1.3 times the usual size.
    GameObject& robot = Actor("IntroRobot", set.transform, moves, BodyKind::Robot, 0, {0, 0, -6}, 0, 1.3f);
    GameObject& victim = Actor("IntroCivilian", set.transform, moves, BodyKind::Civilian, 1, {0.5f, 0, 8}, 180);
    GameObject& thugA = Actor("IntroGangsterA", set.transform, moves, BodyKind::Gangster, 0, {-1.2f, 0, 10}, 160);
    GameObject& thugB = Actor("IntroGangsterB", set.transform, moves, BodyKind::Gangster, 2, {1.8f, 0, 10.5f}, 200);

    GameObject& cameras = GameObject::Create("IntroCameras", &intro.transform);
    GameObject& skyline = ShotCamera("SkylineCamera", cameras.transform, {-3, 14, -40}, {0, 6, 10}, 55);
    GameObject& street = ShotCamera("StreetCamera", cameras.transform, {4, 1.8f, 3}, {0, 1.2f, 9.5f}, 50);
    GameObject& hero = ShotCamera("RobotCamera", cameras.transform, {1.5f, 1.6f, -1}, {0, 2.2f, -6}, 45);

    // The subtitles, low on the screen between letterbox bars.
    GameObject& canvas = ui::Canvas("IntroCanvas", 10, &intro.transform);
    // The edge value serves as both anchor and pivot, so each bar grows inward from its screen
    // edge. The width exceeds the 1920 of the layout because a wide screen shows more canvas: at
    // 2400x1080 the scale is 1 and the bars just span it.
    for (float edge : {0.0f, 1.0f})
        ui::Picture(edge > 0 ? "LetterboxTop" : "LetterboxBottom", canvas.transform,
                    At(0.5f, edge, 0, 0, 2400, 120), Color(0, 0, 0, 1));
    // Its lower edge sits 180 units up, clear of the 120-unit bar below it.
    Text& subtitle = ui::Label("SubtitleText", canvas.transform, At(0.5f, 0, 0, 180, 1800, 90), "", 40);
    subtitle.color = Color(1, 1, 1, 0);
    Button& skip = ui::PushButton("SkipButton", canvas.transform, At(1, 1, -170, -170, 260, 90), "SKIP");
    skip.gameObject->SetActive(false);  // shown once the intro has been watched

    auto timeline = std::make_shared<TimelineAsset>();
    timeline->name = "Intro";
    // Set explicitly to 17 s, half a second longer than the last clip, which ends with the third
    // shot at 16.5.
    timeline->fixedDuration = kIntroSeconds;
    auto& director = intro.AddComponent<PlayableDirector>();
    director.playableAsset = timeline;
    Shot(*timeline, director, skyline, 0);
    Shot(*timeline, director, street, kShotSeconds);
    Shot(*timeline, director, hero, 2 * kShotSeconds);
    // Blows and reactions are paired by time: the civilian's Hurt comes 0.3 s after each blow of
    // the first gangster, at 6.5 for the punch at 6.2 and at 8.3 for the kick at 8.0. Move one and
    // the other has to follow. The robot's cues start at 12.0, a second after its shot opens.
    Cues(*timeline, director, thugA, {{6.2, "Punch"}, {8.0, "StrikeKick"}, {11.5, "Idle"}});
    Cues(*timeline, director, thugB, {{6.8, "Punch"}, {9.0, "Dance"}});
    Cues(*timeline, director, victim, {{6.5, "Hurt"}, {8.3, "Hurt"}});
    Cues(*timeline, director, robot, {{12.0, "StrikeKick"}, {13.6, "GroundSmash"}});

    // One text shows every line, so the clips must not overlap: the closest pair leaves 0.2 s,
    // from 13.6 to 13.8. The lines also keep within their shots, the second running from 5.8 to
    // 10.6 inside the 5.5 to 11 shot.
    auto& lines = timeline->CreateTrack<SubtitleTrack>("Subtitles");
    const struct {
        double at, length;
        const char* line;
    } subtitles[] = {
        {0.5, 4.5, "Robo City. Ten million people, and a night that never ends."},
        {5.8, 4.8, "The gangs own its streets now. The police can't keep up."},
        {11.2, 2.4, "But the city built one more machine."},
        {13.8, 2.6, "Robot, car, flyer, tiger. Time to take the streets back."},
    };
    for (const auto& s : subtitles) {
        TimelineClip& clip = lines.CreateClip<SubtitleClip>(s.at, s.length, s.line);
        // The fades lie inside the clip's length. The first line, from 0.5 to 5.0, is at full
        // strength only from about 0.9 to 4.6.
        clip.easeInDuration = clip.easeOutDuration = kLineEase;
    }
    director.SetGenericBinding(lines, &subtitle);

    auto& handOver = intro.AddComponent<LoadAfterVideo>();
    handOver.playableDirector = &director;
    handOver.SkipButton = skip.gameObject;
    // The loader is built switched off and is not a child of the cutscene. Its canvas has order
    // 100 against the subtitles' 10, so it covers them once shown.
    handOver.Loader = MakeLoader(GameScenes::MainMenu, false).gameObject;
    skip.onClick.AddListener(handOver, "Skip");
    intro.SetActive(true);
}

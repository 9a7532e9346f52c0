/*
 * Builds two short cutscenes, each a camera, a subtitle canvas and a timeline under one object,
 * and wires them to the secret-mode scene. InstallSecretModeCutscenes stores AddCutscenes in the
 * scene's hook, so the hook must be set before the scene calls it with its parts. AddCutscenes
 * then hides the start items, builds both cutscenes through Cutscene and gives them to
 * EnableItemsAfterCutScene along with the items to bring back.
 */
#include "scenes/tutorial/SecretModeCutscenes.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuilder.h"
#include "scenes/secretmode/SecretModeScene.h"
#include "tutorial/EnableItemsAfterCutScene.h"
#include "tutorial/SubtitleTrack.h"

using ui::At;

namespace {
constexpr double kIntroSeconds = 4;
constexpr double kBossSeconds = 3;
constexpr float kCameraDepth = 40;  // over the fight's camera
constexpr double kEase = 0.3;

// Start and length in seconds from the cutscene's beginning; a line should end before the timeline
// does.
struct Line {
    double at, length;
    const char* text;
};

// A cutscene: a camera looking at `target` from `at`, subtitles over it, and
// a timeline of `seconds` that plays when its object comes on.
PlayableDirector& Cutscene(const std::string& name, Transform* parent, Vector3 at, Vector3 target, double seconds,
                           std::initializer_list<Line> lines) {
    GameObject& o = GameObject::Create(name, parent);
    GameObject& view = GameObject::Create(name + "Camera", &o.transform);
    // Set in world space, so the view is right even under a parent that is moved or turned, such
    // as the boss.
    view.transform.SetPosition(at);
    view.transform.LookAt(target);
    auto& camera = view.AddComponent<Camera>();
    camera.depth = kCameraDepth;
    camera.fieldOfView = 50;
    GameObject& canvas = ui::Canvas(name + "Canvas", 30, &o.transform);
    Text& subtitle = ui::Label(name + "Subtitle", canvas.transform, At(0.5f, 0, 0, 160, 1600, 90), "", 48);
    // Starts fully transparent, so no text shows before the first clip.
    subtitle.color = Color(1, 1, 1, 0);

    auto timeline = std::make_shared<TimelineAsset>();
    timeline->name = name;
    timeline->fixedDuration = seconds;
    auto& director = o.AddComponent<PlayableDirector>();
    director.playableAsset = timeline;
    auto& track = timeline->CreateTrack<SubtitleTrack>("Subtitles");
    for (const Line& line : lines) {
        TimelineClip& clip = track.CreateClip<SubtitleClip>(line.at, line.length, line.text);
        // The fades lie inside the clip: a 1.8 s line has 0.3 s at each end and about 1.2 s at
        // full strength.
        clip.easeInDuration = clip.easeOutDuration = kEase;
    }
    director.SetGenericBinding(track, &subtitle);
    return director;
}

// The interface joins parts.startItems itself, so the caller's list is changed and both loops
// below cover it.
void AddCutscenes(SecretModeParts& parts) {
    // The waves and the fight's interface wait for the intro.
    parts.startItems.push_back(&parts.ui);
    for (GameObject* item : parts.startItems)
        if (item) item->SetActive(false);
    const Vector3 hero = parts.player.transform.Position();
    PlayableDirector& intro =
        Cutscene("SecretModeIntro", nullptr, hero + Vector3(6, 7, 10), hero + Vector3(0, 1, 0), kIntroSeconds,
                 {{0.2, 1.8, "SECRET MODE"}, {2.0, 1.9, "Beat every wave of droids, then their boss."}});
    // Under the boss, so it plays when the boss comes on.
    const Vector3 boss = parts.boss.transform.Position();
    // Puts the camera 6 in front of the boss, whichever way he faces, looking back at him.
    const Vector3 facing = parts.boss.transform.Forward();
    PlayableDirector& arrival = Cutscene("BossCutscene", &parts.boss.transform, boss + facing * 6.0f + Vector3(0, 2.5f, 0),
                                         boss + Vector3(0, 1.8f, 0), kBossSeconds, {{0.1, 2.8, "The boss has arrived!"}});

    auto& items = GameObject::Create("SecretModeCutscenes").AddComponent<EnableItemsAfterCutScene>();
    items.IntroCutscene = &intro;
    items.BossCutscene = &arrival;
    items.UI = &parts.ui;
    items.Player = &parts.player;
    // Null entries are copied too, though the hiding loop above skips them.
    for (GameObject* item : parts.startItems) items.EnableStartItems.push_back(item);
}
}  // namespace

void InstallSecretModeCutscenes() { SecretModeCutscenes() = AddCutscenes; }

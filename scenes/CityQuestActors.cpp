// The quest actors of the city and the road path: the quest giver with its
// characters, camera, dialog box and cutscene slot, the fight location marker
// with its arrival popup, the receiver, and the path creator with its two
// lines and the path-assist button on the HUD. The hub moves the actors to
// each quest's places (the quest list) and switches them on.
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "quests/MapNavigation.h"
#include "quests/QuestEnding.h"
#include "quests/QuestPlayer.h"
#include "quests/QuestStarter.h"
#include "quests/mapPathCreator.h"
#include "scenes/CityBuilders.h"
#include "scenes/UiBuilder.h"
#include "scenes/characters/CharacterBodies.h"
#include "scenes/tutorial/QuestCutscene.h"
#include "session/GameManager.h"
#include "tutorial/EnableFocusCamera.h"

using ui::At;

namespace {
const Color kPanel(0.08f, 0.12f, 0.22f, 0.92f);
const Color kGo(0.1f, 0.6f, 0.25f, 0.95f);
const Color kPathColour(0.15f, 0.75f, 1.0f, 0.9f);
constexpr int kCharacters = 4;        // character models a giver or receiver can show
constexpr float kReach = 2.5f;        // half the side of an actor's trigger box
constexpr float kRoadLift = 0.25f;    // the road line floats just above the asphalt
constexpr float kMapLift = 90;
constexpr int kCutscenes = 2;
constexpr float kCutsceneSeconds = 6;        // the minimap line, under the map camera and above the roofs

std::shared_ptr<AnimatorController> TalkingController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "QuestFigure";
    for (const char* trigger : {"TalkA", "TalkB", "Idle"}) c->AddParameter(trigger, AnimatorControllerParameterType::Trigger);
    c->AddState("Idle", 2, true);
    c->AddState("TalkA", 1.2f);
    c->AddState("TalkB", 1.2f);
    c->defaultState = "Idle";
    c->AddAnyStateTransition("TalkA").If("TalkA");
    c->AddAnyStateTransition("TalkB").If("TalkB");
    c->AddAnyStateTransition("Idle").If("Idle");
    c->AddTransition("TalkA", "Idle").ExitTime(1.0f).Blend(0.2f);
    c->AddTransition("TalkB", "Idle").ExitTime(1.0f).Blend(0.2f);
    return c;
}

// The characters a giver or receiver can show, all hidden.
std::vector<Ref<GameObject>> Characters(Transform& parent, int firstScheme) {
    auto controller = TalkingController();
    std::vector<Ref<GameObject>> out;
    for (int i = 0; i < kCharacters; ++i) {
        GameObject& figure = GameObject::Create("Character" + std::to_string(i), &parent);
        BuildHumanoidBody(figure, BodyKind::Civilian, firstScheme + i);
        figure.AddComponent<Animator>().runtimeAnimatorController = controller;
        figure.SetActive(false);
        out.push_back(&figure);
    }
    return out;
}

void TriggerVolume(GameObject& actor) {
    auto& box = actor.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.center = {0, kReach * 0.5f, 0};
    box.size = {2 * kReach, kReach, 2 * kReach};
}

// A camera in front of the actor, looking at its face; hidden until the talk.
GameObject& TalkCamera(const std::string& name, Transform& actor) {
    GameObject& cam = GameObject::Create(name, &actor);
    cam.transform.SetLocalPosition({1.2f, 1.7f, 3.2f});
    cam.transform.LookAt(actor.Position() + Vector3{0, 1.5f, 0});
    auto& camera = cam.AddComponent<Camera>();
    camera.depth = 20;  // over the player's cameras while the talk lasts
    camera.fieldOfView = 45;
    cam.SetActive(false);
    return cam;
}

// A quest cutscene: a high camera over the giver for the timeline's length.
GameObject& Cutscene(int index, Transform& parent) {
    GameObject& o = GameObject::Create("QuestCutscene" + std::to_string(index), &parent);
    o.transform.SetLocalPosition({-6, 9 + 3.0f * static_cast<float>(index), -10});
    o.transform.LookAt(parent.Position() + Vector3{0, 1, 0});
    auto& camera = o.AddComponent<Camera>();
    camera.depth = 30;
    auto timeline = std::make_shared<TimelineAsset>();
    timeline->name = o.name;
    timeline->fixedDuration = kCutsceneSeconds;
    auto& director = o.AddComponent<PlayableDirector>();
    director.playableAsset = timeline;
    o.SetActive(false);
    return o;
}

struct DialogBox {
    Text& text;
    Button& next;
};

// A dialog box at the bottom of the screen under `parent` (shown with it), with its button.
DialogBox Dialog(const std::string& name, Transform& parent, const std::string& label) {
    GameObject& canvas = ui::Canvas(name + "Canvas", 12, &parent);
    Image& panel = ui::Picture(name, canvas.transform, At(0.5f, 0, 0, 200, 1500, 300), kPanel, "Panel");
    Text& text = ui::Label(name + "Text", panel.transform(), At(0.5f, 0.5f, 0, 20, 1400, 200), "", 42);
    Button& next = ui::PushButton(name + "Next", panel.transform(), At(1, 0, -170, 55, 280, 90), label, kGo);
    next.gameObject->SetActive(false);
    return {text, next};
}

// What the giver and the receiver share: an actor hidden until the quest
// places it, with its trigger volume, the character models it can show, its
// location particles, the camera that frames the talk and the dialog box
// under that camera, whose button (`buttonLabel`) runs `operation` on `owner`.
struct TalkingActor {
    GameObject& actor;
    std::vector<Ref<GameObject>> characters;
    GameObject& particles;
    GameObject& cam;
    DialogBox box;
};

// `addOwner` adds the actor's own components and returns the one the button calls.
template <class AddOwner>
TalkingActor BuildTalkingActor(const std::string& name, int firstScheme, Color particles, const std::string& dialog,
                               const std::string& buttonLabel, AddOwner addOwner, const std::string& operation) {
    GameObject& actor = GameObject::Create(name);
    actor.SetActive(false);
    TriggerVolume(actor);
    auto& owner = addOwner(actor);
    std::vector<Ref<GameObject>> characters = Characters(actor.transform, firstScheme);
    GameObject& burst = ParticleBurst("Particles", actor.transform, {0, 0.2f, 0}, particles);
    burst.SetActive(true);
    GameObject& cam = TalkCamera("Cam", actor.transform);
    DialogBox box = Dialog(dialog, cam.transform, buttonLabel);
    box.next.onClick.AddListener(owner, operation);
    return {actor, std::move(characters), burst, cam, box};
}

void BuildGiver(GameManager& hub, Transform& screens) {
    AudioSource* voice = nullptr;
    TalkingActor talk = BuildTalkingActor(
        "QuestStarterObject", 1, Color(0.3f, 0.8f, 1, 1), "QuestGiverDialog", "NEXT",
        [&](GameObject& actor) -> QuestStarter& {
            voice = &actor.AddComponent<AudioSource>();
            voice->playOnAwake = false;
            return actor.AddComponent<QuestStarter>();
        },
        "PlayVideo");
    GameObject& giver = talk.actor;
    QuestStarter& starter = *giver.GetComponent<QuestStarter>();
    starter.QuestVoiceOverAudioSource = voice;
    starter.Characters = talk.characters;
    starter.Particles = &talk.particles;
    starter.Cam = &talk.cam;
    // The talk camera of an agent met in person focuses on the giver's face.
    GameObject& focus = GameObject::Create("CameraFocalPoint", &giver.transform);
    focus.transform.SetLocalPosition({0, 1.6f, 0});
    focus.SetActive(false);
    auto& focusEffect = talk.cam.AddComponent<EnableFocusCamera>();
    focusEffect.CameraFocalPoint = &focus;
    starter.enableFocusCamera = &focusEffect;
    starter.DialogText = &talk.box.text;
    starter.NextDialogButton = talk.box.next.gameObject;

    GameObject& listener = GameObject::Create("TempAudioListener", &giver.transform);
    listener.AddComponent<AudioListener>();
    listener.SetActive(false);
    starter.TempAudioListener = &listener;

    // The quest cutscenes hang here; each is a timeline director with its camera.
    GameObject& cutscenes = GameObject::Create("CutScenes", &giver.transform);
    cutscenes.SetActive(false);
    starter.CutScenes = &cutscenes;
    // The second is the scripted one, with its own cast on a rooftop over the giver.
    for (int i = 0; i < kCutscenes; ++i)
        starter.CutSceneContainer.push_back(i == 1 ? &BuildScriptedCutscene("QuestCutscene1", cutscenes.transform)
                                                   : &Cutscene(i, cutscenes.transform));
    Button& skip = ui::PushButton("CutsceneSkipButton", screens, At(1, 0, -170, 60, 260, 100), "SKIP", kGo);
    skip.onClick.AddListener(starter, "SkipCutScene");
    skip.gameObject->SetActive(false);
    starter.CutsceneSkipButton = skip.gameObject;
    hub.QuestStarterObject = &giver;

    // A live call's last line hands over to the giver, as meeting it would.
    if (Button* live = hub.LiveCallContinueButton ? hub.LiveCallContinueButton->GetComponent<Button>() : nullptr) {
        live->onClick.RemoveAllListeners();
        live->onClick.AddListener(hub, "DeactivateAgentLiveCallScreen");
        live->onClick.AddListener(starter, "PlayVideo");
        live->onClick.AddListener(hub, "MapPathAssistActivateDelay");
    }
}

void BuildFightMarker(GameManager& hub, Transform& screens) {
    GameObject& marker = GameObject::Create("QuestObject");
    marker.SetActive(false);
    TriggerVolume(marker);
    GameObject& ring = GameObject::Create("Ring", &marker.transform);
    ring.transform.SetLocalScale({2 * kReach, 0.05f, 2 * kReach});
    auto& look = ring.AddComponent<Renderer>();
    look.shape = PrimitiveShape::Cylinder;
    look.color = Color(1, 0.3f, 0.1f, 0.6f);
    look.castShadows = false;
    QuestPlayer& fight = marker.AddComponent<QuestPlayer>();
    fight.UserInterface = hub.UserInterface;
    fight.LocationParticles = &ParticleBurst("LocationParticles", marker.transform, {0, 0.2f, 0}, Color(1, 0.4f, 0.1f, 1));
    fight.LocationParticles->SetActive(true);
    auto& voice = marker.AddComponent<AudioSource>();
    voice.playOnAwake = false;
    fight.VoiceOverAudioSource = &voice;

    // The popup at an arrival in a vehicle, and of the collectables.
    Image& popup = ui::Picture("InstructionPopup", screens, At(0.5f, 0.5f, 0, 0, 1100, 340), kPanel, "Panel");
    fight.InstructionText = &ui::Label("InstructionText", popup.transform(), At(0.5f, 0.5f, 0, 30, 1000, 200), "", 42);
    popup.gameObject->SetActive(false);
    fight.InstructionPopup = popup.gameObject;
    Button& go = ui::PushButton("InstructionContinueButton", popup.transform(), At(0.5f, 0, 0, 60, 280, 90), "CONTINUE", kGo);
    go.gameObject->SetActive(false);
    fight.ContinueButton = go.gameObject;
    hub.QuestObject = &marker;
}

void BuildReceiver(GameManager& hub) {
    TalkingActor talk = BuildTalkingActor(
        "QuestDeliveryObject", 5, Color(0.4f, 1, 0.4f, 1), "QuestEndDialog", "DONE",
        [](GameObject& actor) -> QuestEnding& { return actor.AddComponent<QuestEnding>(); }, "EndQuest");
    QuestEnding& ending = *talk.actor.GetComponent<QuestEnding>();
    ending.Characters = talk.characters;
    ending.Particles = &talk.particles;
    ending.Cam = &talk.cam;
    ending.FinalDialogueText = &talk.box.text;
    ending.NextButton = talk.box.next.gameObject;
    hub.QuestDeliveryObject = &talk.actor;
}

LineRenderer& PathLine(const std::string& name, int layer, float width) {
    GameObject& o = GameObject::Create(name);
    o.layer = layer;
    auto& line = o.AddComponent<LineRenderer>();
    line.SetWidth(width);
    line.startColor = line.endColor = kPathColour;
    line.castShadows = false;
    return line;
}

void BuildMapPath(GameManager& hub, Transform& hud) {
    GameObject& o = GameObject::Create("MapPathCreator");
    mapPathCreator& path = o.AddComponent<mapPathCreator>();
    path.lineRenderer = &PathLine("MiniMapPathLine", Layers::MiniMap, 5);
    path.onRoadLineRenderer = &PathLine("RoadPathLine", Layers::Default, 0.8f);
    path.lineOffset = {0, kMapLift, 0};
    path.RoadlineOffset = {0, kRoadLift, 0};
    path._LayerMask = LayerMask::Of(Layers::Ground);

    // Beside the minimap, where the hint's pointer points; shown by the path-assist introduction.
    Transform& parent = hub.MasterUserInterface ? hub.MasterUserInterface->transform : hud;
    Button& toggle = ui::PushButton("MapActivationButton", parent, At(0, 1, 400, -300, 110, 110), "PATH", Color::green());
    toggle.onClick.AddListener(path, "TogglePathAssist");
    toggle.gameObject->SetActive(false);
    path.MapActivationButton = toggle.gameObject;
    path.MapActivationSprite = dynamic_cast<Image*>(toggle.targetGraphic.get());
    hub.MapPath = &path;

    // The second route drawer stays in the city with its own lines; the quests draw with the path creator.
    GameObject& drawer = GameObject::Create("MapNavigation");
    MapNavigation& route = drawer.AddComponent<MapNavigation>();
    route.lineRenderer = &PathLine("MapNavigationLine", Layers::MiniMap, 5);
    route.PathLineRenderer = &PathLine("MapNavigationPathLine", Layers::Default, 0.8f);
    route.PathDrawOffset = kRoadLift;
}
}  // namespace

void BuildCityQuestActors(GameManager& hub, Transform& hud, Transform& screens) {
    BuildGiver(hub, screens);
    BuildFightMarker(hub, screens);
    BuildReceiver(hub);
    BuildMapPath(hub, hud);
}

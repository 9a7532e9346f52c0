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
#include "quests/QuestEnding.h"
#include "quests/QuestPlayer.h"
#include "quests/QuestStarter.h"
#include "quests/mapPathCreator.h"
#include "scenes/CityBuilders.h"
#include "scenes/UiBuilder.h"
#include "scenes/characters/CharacterBodies.h"
#include "scenes/tutorial/QuestCutscene.h"
#include "session/GameManager.h"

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

void BuildGiver(GameManager& hub, Transform& screens) {
    GameObject& giver = GameObject::Create("QuestStarterObject");
    giver.SetActive(false);
    TriggerVolume(giver);
    auto& voice = giver.AddComponent<AudioSource>();
    voice.playOnAwake = false;
    QuestStarter& starter = giver.AddComponent<QuestStarter>();
    starter.QuestVoiceOverAudioSource = &voice;
    starter.Characters = Characters(giver.transform, 1);
    starter.Particles = &ParticleBurst("Particles", giver.transform, {0, 0.2f, 0}, Color(0.3f, 0.8f, 1, 1));
    starter.Particles->SetActive(true);

    GameObject& cam = TalkCamera("Cam", giver.transform);
    starter.Cam = &cam;
    DialogBox box = Dialog("QuestGiverDialog", cam.transform, "NEXT");
    starter.DialogText = &box.text;
    starter.NextDialogButton = box.next.gameObject;
    box.next.onClick.AddListener(starter, "PlayVideo");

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
    GameObject& receiver = GameObject::Create("QuestDeliveryObject");
    receiver.SetActive(false);
    TriggerVolume(receiver);
    QuestEnding& ending = receiver.AddComponent<QuestEnding>();
    ending.Characters = Characters(receiver.transform, 5);
    ending.Particles = &ParticleBurst("Particles", receiver.transform, {0, 0.2f, 0}, Color(0.4f, 1, 0.4f, 1));
    ending.Particles->SetActive(true);
    GameObject& cam = TalkCamera("Cam", receiver.transform);
    ending.Cam = &cam;
    DialogBox box = Dialog("QuestEndDialog", cam.transform, "DONE");
    ending.FinalDialogueText = &box.text;
    ending.NextButton = box.next.gameObject;
    box.next.onClick.AddListener(ending, "EndQuest");
    hub.QuestDeliveryObject = &receiver;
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
}
}  // namespace

void BuildCityQuestActors(GameManager& hub, Transform& hud, Transform& screens) {
    BuildGiver(hub, screens);
    BuildFightMarker(hub, screens);
    BuildReceiver(hub);
    BuildMapPath(hub, hud);
}

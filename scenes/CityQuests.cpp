// The quests of the city: the call screens and quest banners on the screens
// canvas, the quest list from the game's data file with its places at the
// crossings of the generated city, the quest actors and each quest's enemies.
#include <cmath>

#include "enemies/EnemyHealth.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "quests/CollectibleQuestItem.h"
#include "quests/QuestData.h"
#include "quests/QuestList.h"
#include "quests/QuestStarter.h"
#include "quests/TransitionCamera.h"
#include "scenes/CityBuilders.h"
#include "scenes/CityQuestPlaces.h"
#include "scenes/UiBuilder.h"
#include "scenes/characters/CharacterBodies.h"
#include "scenes/enemies/HunterPieces.h"
#include "scenes/city/CityGenerator.h"
#include "scenes/sound/ClipSynth.h"
#include "session/GameManager.h"

using ui::At;

namespace {
const Color kPanel(0.08f, 0.12f, 0.22f, 0.92f);
const Color kAccept(0.1f, 0.6f, 0.25f, 0.95f);
const Color kDecline(0.75f, 0.15f, 0.12f, 0.95f);

Button& HubButton(const std::string& name, Transform& parent, ui::Place place, const std::string& label, GameManager& hub,
                  const std::string& operation, Color color = Color(0.15f, 0.2f, 0.3f, 0.9f)) {
    Button& button = ui::PushButton(name, parent, place, label, color);
    button.onClick.AddListener(hub, operation);
    return button;
}

// A call's dialog panel over the phone: who is on the line, what they say, and
// the CONTINUE button (hidden until the talk is over) that runs `continueOperation`.
struct CallPanelLayout {
    const char* panel;
    const char* callerLabel;
    const char* caller;
    const char* text;
    int textSize;
    const char* continueButton;
    const char* continueOperation;
};
struct CallPanel {
    Image& panel;
    Text& text;
    Button& next;
};

CallPanel BuildCallPanel(GameManager& hub, Transform& call, const CallPanelLayout& layout) {
    // Low enough to keep its top clear of the secret-mode badge on the left.
    Image& panel = ui::Picture(layout.panel, call, At(0.5f, 0, 0, 180, 1500, 380), kPanel, "Panel");
    ui::Label(layout.callerLabel, panel.transform(), At(0, 1, 40, -16, 360, 64), layout.caller, 40, Color(1, 0.85f, 0.2f, 1));
    Text& text = ui::Label(layout.text, panel.transform(), At(0.5f, 0.5f, 0, -20, 1400, 200), "", layout.textSize);
    Button& next = HubButton(layout.continueButton, panel.transform(), At(1, 0, -170, 60, 280, 90), "CONTINUE", hub,
                             layout.continueOperation, kAccept);
    next.gameObject->SetActive(false);
    panel.gameObject->SetActive(false);
    return {panel, text, next};
}

// A voice clip of a line: a soft tone as long as the line takes to say.
std::shared_ptr<AudioClip> VoiceOf(const std::string& name, const std::string& line, float hertz) {
    return synth::Tone(name, hertz, QuestList::SpokenSeconds(line), 0.05f);
}

GameObject& Place(const std::string& name, Transform& parent, Vector3 at, float yaw = 0) {
    GameObject& place = GameObject::Create(name, &parent);
    place.transform.SetPosition(at);
    place.transform.SetRotation(Quat::Euler({0, yaw, 0}));
    return place;
}

// A quest enemy of the pool: a gangster gunman that waits at its place until
// the player reaches the fight, counted for the quest at its death and back in
// the quest's pool 3.1 s later.
GameObject& QuestEnemy(const std::string& name, Transform& parent, int scheme) {
    GameObject& enemy = hunters::WaitingGunman(name, &parent, BodyKind::Gangster, scheme);
    enemy.GetComponent<EnemyHealth>()->QuestEnemy = true;
    // The marker over the first enemy of a fight: its last child.
    GameObject& marker = GameObject::Create("EnemyMarker", &enemy.transform);
    marker.transform.SetLocalPosition({0, 2.4f, 0});
    marker.transform.SetLocalScale({0.3f, 0.3f, 0.3f});
    marker.AddComponent<Renderer>().shape = PrimitiveShape::Sphere;
    marker.GetComponent<Renderer>()->color = Color(1, 0.2f, 0.1f, 1);
    marker.SetActive(false);
    enemy.SetActive(false);
    return enemy;
}

// The item the last enemy of a delivery quest drops: a glowing case.
Template CollectibleOf(const std::string& itemName) {
    return {"Collectible", [itemName]() -> GameObject& {
                GameObject& item = GameObject::Create("Collectible " + itemName);
                auto& look = item.AddComponent<Renderer>();
                look.shape = PrimitiveShape::Box;
                look.color = Color(1, 0.85f, 0.2f, 1);
                item.transform.SetLocalScale({0.6f, 0.4f, 0.6f});
                auto& trigger = item.AddComponent<BoxCollider>();
                trigger.isTrigger = true;
                item.AddComponent<CollectibleQuestItem>().DeliverItem = true;
                return item;
            }};
}

QuestData& BuildQuest(const CityLayout& city, const QuestEntry& entry, int number, Transform& root) {
    const std::string name = "Quest" + std::to_string(number);
    GameObject& questObject = GameObject::Create(name, &root);
    QuestData& quest = questObject.AddComponent<QuestData>();
    const float voice = 180.0f + 40.0f * static_cast<float>(entry.CharacterNumber % 4);

    quest.QuestDescriptionText = entry.QuestDescriptionText;
    quest.QuestStartInstruction = entry.QuestStartInstruction;
    quest.QuestDescriptionClip = VoiceOf(name + "Description", entry.QuestDescriptionText, voice);
    quest.isAgentLocation = entry.isAgentLocation;
    const QuestPlaces places = PlacesOf(city, entry);
    quest.QuestStarterPosition = &Place(name + "Giver", questObject.transform, places.giver, 225);
    quest.QuestLocation = &Place(name + "Fight", questObject.transform, places.fight);
    quest.NumberOfDialogs = static_cast<int>(entry.Dialogs.size());
    quest.Dialogs = entry.Dialogs;
    for (size_t i = 0; i < entry.Dialogs.size(); ++i)
        quest.DialogClips.push_back(VoiceOf(name + "Line" + std::to_string(i + 1), entry.Dialogs[i], voice));
    quest.QuestStartText = entry.QuestStartText;
    quest.CharacterNumber = entry.CharacterNumber;
    quest.DeliveryCharacterNumber = entry.DeliveryCharacterNumber;
    quest.QuestType = entry.QuestType;
    quest.NumberOfEnemies = entry.NumberOfEnemies;
    quest.EnemyWaveNumber = entry.EnemyWaveNumber;

    // The enemies stand round the fight spot, facing it.
    GameObject& pool = GameObject::Create(name + "Enemies", &questObject.transform);
    for (int i = 0; i < entry.NumberOfEnemies; ++i) {
        const Vector3 at = places.enemies[static_cast<size_t>(i)], toSpot = places.fight - at;
        quest.EnemyLocations.push_back(&Place(name + "EnemyPlace" + std::to_string(i + 1), questObject.transform, at,
                                              std::atan2(toSpot.x, toSpot.z) * Mathf::Rad2Deg));
        quest.EnemyPool.push_back(&QuestEnemy(name + "Enemy" + std::to_string(i + 1), pool.transform, i % kBodySchemes));
    }

    quest.QuestReachMessage = entry.QuestReachMessage;
    quest.QuestReachClip = VoiceOf(name + "Reach", entry.QuestReachMessage, voice);
    if (entry.QuestType == 1) quest.Collectible = CollectibleOf(entry.CollectibleItemName);
    quest.CollectibleMessage = entry.CollectibleMessage;
    quest.DeliveryQuestLocation = &Place(name + "Delivery", questObject.transform, places.delivery, 45);
    quest.ReturnToAgentMessage = entry.ReturnToAgentMessage;
    quest.CollectibleItemName = entry.CollectibleItemName;
    quest.QuestEndMessage = entry.QuestEndMessage;
    quest.QuestEndClip = VoiceOf(name + "End", entry.QuestEndMessage, voice);
    quest.QuestVideoText = entry.QuestVideoText;
    quest.isCutscene = entry.isCutscene;
    quest.CutSceneIndex = entry.CutSceneIndex;
    return quest;
}

// The giver's transition shot of one vehicle form: a camera over the player's
// own (hidden until a quest sends the player on) that circles the form and
// glides back into the form's main camera.
Ref<GameObject> TransitionShot(const std::string& name, const Ref<GameObject>& form, const Ref<GameObject>& mainCamera,
                               float distance) {
    if (!form) return nullptr;
    GameObject& o = GameObject::Create(name);
    auto& view = o.AddComponent<Camera>();
    view.depth = 3;  // over the form's own camera, under the talk and cutscene cameras
    view.farClipPlane = 300;
    auto& shot = o.AddComponent<TransitionCamera>();
    shot.Form = form;
    shot.MainCamera = mainCamera;
    shot.Distance = distance;
    o.SetActive(false);
    return &o;
}

void BuildTransitionCameras(GameManager& hub, QuestStarter& giver) {
    giver.CarCamTransition = TransitionShot("CarCamTransition", hub.CarPlayer, hub.CarCamera, 5.5f);
    giver.FlyCarCamTransition = TransitionShot("FlyCarCamTransition", hub.FlyingCarPlayer, hub.FlyingCarCamera, 5.5f);
    giver.TigerCamTransition = TransitionShot("TigerCamTransition", hub.TigerPlayer, hub.TigerCamera, 4.5f);
    giver.BikeCamTransition = TransitionShot("BikeCamTransition", hub.BikePlayer, hub.BikeCamera, 3.5f);
    giver.RickshwCamTransition = TransitionShot("RickshwCamTransition", hub.RickshawPlayer, hub.RickshawCamera, 4.5f);
}

}  // namespace

void BuildCityCallScreens(GameManager& hub, Transform& canvas) {
    // The countdown and instruction banner at the top of the screen.
    // It keeps to the top edge, clear of the full screens' titles, between the
    // vitals bars and the coins.
    Image& banner = ui::Picture("QuestInstructionBox", canvas, At(0.5f, 1, -33, -8, 800, 88), kPanel, "Panel");
    hub.QuestIncomingText = &ui::Label("QuestIncomingText", banner.transform(), At(0, 0.5f, 30, 0, 560, 80), "", 32);
    hub.QuestIncomingTimeText = &ui::Label("QuestIncomingTimeText", banner.transform(), At(1, 0.5f, -30, 0, 160, 80), "", 52,
                                           Color(1, 0.85f, 0.2f, 1));
    hub.QuestInstructionText = &ui::Label("QuestInstructionText", banner.transform(), At(0.5f, 0.5f, 0, 0, 780, 80), "", 28);
    banner.gameObject->SetActive(false);
    hub.QuestInstructionBox = banner.gameObject;
    Button& resume = HubButton("CallResumeButton", canvas, At(1, 1, -160, -300, 260, 110), "PHONE", hub, "ResumeCall", kAccept);
    resume.gameObject->SetActive(false);
    hub.CallResumeButton = resume.gameObject;

    // The kill counter and the item box, under the banner, clear of the right-hand buttons.
    Image& kills = ui::Picture("QuestKillBox", canvas, At(0.5f, 1, -33, -110, 300, 100), kPanel, "Panel");
    hub.CurrentQuestKillsText = &ui::Label("CurrentQuestKillsText", kills.transform(), At(0.5f, 0.5f, -60, 0, 100, 90), "0", 56);
    ui::Label("QuestKillsSlash", kills.transform(), At(0.5f, 0.5f, 0, 0, 40, 90), "/", 56);
    hub.MaximumQuestKillsText = &ui::Label("MaximumQuestKillsText", kills.transform(), At(0.5f, 0.5f, 60, 0, 100, 90), "0", 56);
    kills.gameObject->SetActive(false);
    hub.QuestKillBox = kills.gameObject;
    Image& item = ui::Picture("QuestCollectibleItemBox", canvas, At(0.5f, 1, -33, -220, 400, 100), kPanel, "Panel");
    hub.QuestCollectibleItemBoxText = &ui::Label("QuestCollectibleItemBoxText", item.transform(), At(0.5f, 0.5f, 0, 0, 380, 90), "", 40);
    item.gameObject->SetActive(false);
    hub.QuestCollectibleItemBox = item.gameObject;

    // The call screen: the ringing phone, and the two dialog screens the answer opens.
    GameObject& call = ui::Layer("CallScreen", canvas, false);
    hub.CallScreen = &call;
    Image& phone = ui::Picture("PhoneCallPopup", call.transform, At(0.5f, 0.5f, 0, 0, 620, 820), Color(0.05f, 0.06f, 0.1f, 0.96f), "Panel");
    ui::Label("CallerName", phone.transform(), At(0.5f, 1, 0, -160, 560, 90), "Incoming call", 56);
    ui::Label("CallerNumber", phone.transform(), At(0.5f, 1, 0, -260, 560, 70), "Robo City HQ", 40, Color(0.7f, 0.8f, 1, 1));
    HubButton("AcceptCallButton", phone.transform(), At(0.5f, 0, -140, 140, 220, 120), "ANSWER", hub, "NextCallScreen", kAccept);
    HubButton("DeclineCallButton", phone.transform(), At(0.5f, 0, 140, 140, 220, 120), "DECLINE", hub, "CancelCallScreen", kDecline);
    hub.PhoneCallPopup = phone.gameObject;

    CallPanel agent = BuildCallPanel(hub, call.transform, {"AgentCallDialogScreen", "AgentCallCaller", "Agent",
                                                           "CallManagerText", 40, "ContinueButton", "ActivateQuest"});
    hub.CallManagerText = &agent.text;
    hub.AgentCallDialogScreen = agent.panel.gameObject;

    // The live call's end closes it; the quest giver adds its hand-over to the button.
    CallPanel live = BuildCallPanel(hub, call.transform, {"AgentLiveCallDialogScreen", "LiveCallCaller", "On the line",
                                                          "LiveCallDescription", 44, "LiveCallContinueButton",
                                                          "DeactivateAgentLiveCallScreen"});
    hub.LiveCallDescription = &live.text;
    hub.AgentLiveCallDialogScreen = live.panel.gameObject;
    hub.LiveCallContinueButton = live.next.gameObject;
    hub.QuestVideoTextField = &ui::Label("QuestVideoTextField", live.panel.transform(), At(0.5f, 1, 0, 30, 1400, 50), "", 30,
                                         Color(0.7f, 0.8f, 1, 1));

    hub.NextQuestComingClip = AudioClip::Tone("NextQuestComing", 660, 1.5f, 0.2f);
    hub.CallScreenFirstTimeActive = true;
    hub.CallScreenTimeActive = false;
}

void BuildCityQuests(GameManager& hub, const CityLayout& city) {
    GameObject& root = GameObject::Create("Quests");
    auto& holder = GameObject::Create("QuestDataHolder").AddComponent<QuestContainer>();
    hub.QuestDataHolder = &holder;

    // The actors the quests move about (the giver, the fight marker, the
    // receiver) come with the city core; the giver's dialog button ends each quest's talk.
    QuestStarter* giver = hub.QuestStarterObject ? hub.QuestStarterObject->GetComponent<QuestStarter>() : nullptr;
    Ref<GameObject> nextDialogButton = giver ? giver->NextDialogButton : nullptr;
    if (giver) BuildTransitionCameras(hub, *giver);  // the forms come before the quests

    QuestList list = QuestList::Load();
    Transform* found = hub.AgentCallDialogScreen ? hub.AgentCallDialogScreen->transform.Find("ContinueButton") : nullptr;
    Ref<GameObject> continueButton = found ? found->gameObject : nullptr;
    int number = 0;
    for (const QuestEntry& entry : list.Quests) {
        QuestData& quest = BuildQuest(city, entry, ++number, root.transform);
        quest.ContinueButton = continueButton;
        quest.NextDialogButton = nextDialogButton;
        holder.QuestDataContainer.push_back(&quest);
    }
}

// The hub's creation, start-up and per-frame checks, and what it publishes.
#include "session/GameManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/Analytics.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "quests/QuestData.h"
#include "quests/mapPathCreator.h"
#include "session/PrefKeys.h"
#include "session/QuorvaneDataManager.h"
#include "session/SceneRefs.h"

namespace {
// The texture of a slot, or null with a log line when the scene has no such slot.
const std::string* TextureSlot(const std::vector<std::string>& textures, int slot, const char* what) {
    // The slot comes from a saved preference, so it may lie outside the list. The returned pointer
    // refers into the list itself and holds only while that list is unchanged.
    if (slot >= 0 && slot < static_cast<int>(textures.size())) return &textures[slot];
    Debug::LogError(std::string("GameManager: no texture ") + std::to_string(slot) + " in " + what);
    return nullptr;
}

void SetTextures(const std::shared_ptr<Material>& material, const std::string* texture,
                 std::initializer_list<const char*> properties) {
    // A null texture, as TextureSlot returns for a missing slot, leaves the material as it was.
    if (!material || !texture) return;
    for (const char* property : properties) material->SetTexture(property, *texture);
}
}  // namespace

// The time scale is global and outlives a scene, so each new hub puts it back to 1. With
// TutorialActive set, neither the saved looks nor the session values are loaded here; Start and
// Update read the same flag again.
void GameManager::Awake() {
    Instance = this;
    Time::SetTimeScale(1);
    if (!TutorialActive) {
        InitializeVisuals();
        InitializeGame();
    }
}

void GameManager::InitializeVisuals() {
    // One index picks from both the body and the head list, so the two must be in the same order.
    // With 2 saved, entry 2 of each is used; a list of only two entries logs an error and its
    // material stays unchanged, while the other is still set.
    int r = PlayerPrefs::GetInt(PrefKeys::SelectedRobot, 0);
    int c = PlayerPrefs::GetInt(PrefKeys::SelectedCar, 0);
    SetTextures(RobotBodyMaterial, TextureSlot(RobotBodyTextures, r, "RobotBodyTextures"),
                {"_MainTex", "_EmissionMap", "_DetailAlbedoMap"});
    SetTextures(RobotHeadMaterial, TextureSlot(RobotHeadTextures, r, "RobotHeadTextures"),
                {"_MainTex", "_EmissionMap", "_DetailAlbedoMap"});
    // The car and the flying car are one vehicle in two forms: one key serves both.
    SetTextures(CarBodyMaterial, TextureSlot(CarBodyTextures, c, "CarBodyTextures"), {"_MainTex"});
    SetTextures(FlyingBodyMaterial, TextureSlot(FlyingBodyTextures, c, "FlyingBodyTextures"), {"_MainTex", "_EmissionMap"});
    SetTextures(FlyingTailMaterial, TextureSlot(FlyingTailTextures, c, "FlyingTailTextures"), {"_MainTex", "_EmissionMap"});
}

void GameManager::InitializeGame() {
    // Without a data manager the record keeps its default values, and the session still starts
    // from those after the error is logged.
    ServerGameData data;
    if (QuorvaneDataManager* remote = QuorvaneDataManager::Instance.get())
        data = remote->_ServerGameData;
    else
        Debug::LogError("GameManager: no QuorvaneDataManager; the session starts without remote game data");
    Health = data.PlayerHealth;
    MaxHealth = data.PlayerHealth;
    Energy = 1000;
    // One point's share of a full bar: 1000 energy times 0.001 makes 1.
    EnergyUnit = 0.001f;
    // The same share for health, which depends on the remote maximum: 200 health gives 0.005 per
    // point. A maximum of 0 gives 0 rather than a division by zero.
    HealthUnit = data.PlayerHealth != 0 ? 1.0f / static_cast<float>(data.PlayerHealth) : 0.0f;

    Coins = PlayerPrefs::GetInt(PrefKeys::Coins, 0);
    XP = PlayerPrefs::GetInt(PrefKeys::XP, 0);
    // Called after both totals are loaded, since it writes the two counters together.
    UpdateCounterTexts();

    LoadCurrentQuest();

    CallScreenTimeFirstTime = static_cast<float>(data.FirstCallTime);
    CallScreenTime = static_cast<float>(data.SecondCallTime);
    _CallScreenTimeDefault = static_cast<float>(data.SecondCallTime);
}

void GameManager::Start() {
    if (!SkyboxMaterial.empty()) RenderSettings::Current().skybox = SkyboxMaterial[0];
    SetActive(Light, true);
    // Sky 0 is on show now, with its picture on the sky button, so the
    // button's first press brings the next sky.
    if (Skyboxchange && !Skyboxsprite.empty()) Skyboxchange->sprite = Skyboxsprite[0];
    // With a single sky the index stays 0, so it isn't moved past the end of the list. An index
    // that is already non-zero is kept.
    if (SkyboxMaterial.size() > 1 && index == 0) index = 1;

    if (!TutorialActive) {
        // A stored non-zero value skips the introduction; a missing key reads as 0 and starts it
        // as a coroutine, whose handle is kept in flyThrough_.
        if (PlayerPrefs::GetInt(PrefKeys::GamePlayFirstRun, 0) != 0)
            SkipInteractableTutorial();
        else
            flyThrough_ = StartCoroutine(ActivateInteractableTutorial());
        Analytics::LogEvent("Gameplay");
        ActivateGun(0);
    } else {
        ActivateGun(5);
    }

    PlayerRobotMode = true;

    // The weather rides along with the player; each transformation moves it on.
    if (RainEffects && RobotPlayer) {
        RainEffects->transform.SetPosition(RobotPlayer->transform.Position());
        RainEffects->transform.SetParent(&RobotPlayer->transform);
    }

    AudioListener::SetVolume(1);

    // The store is written and saved only while the value isn't yet 1, so later starts cause no
    // extra save.
    if (PlayerPrefs::GetInt(PrefKeys::Skyboxinform, 0) != 1) {
        PlayerPrefs::SetInt(PrefKeys::Skyboxinform, 1);
        PlayerPrefs::Save();
    }

    if (Road && !RoadTexture.empty()) Road->SetTexture("_MainTex", RoadTexture[0]);
}

void GameManager::Update() {
    // The introduction holds back the hurt screen, wanted level and call checks, but play time
    // still counts through it. The guided tutorial stops all of these.
    if (!TutorialActive) {
        if (!InteractableTutorialPlaying) {
            CheckHurtScreenTimer();
            WantedLevelTimer();
            CheckCallFirstTime();
            CheckCallTime();
        }
        if (!AnalyticsTimeFreeze) CalculateGameTime();
    }

    // Looked up again every frame, because the path creator or its end object may be absent or
    // replaced between frames.
    mapPathCreator* path = mapPathCreator::Instance.get();
    GameObject* end = path ? path->endTransform.get() : nullptr;
    // What follows needs a target, so a per-frame check that doesn't need one belongs above this
    // return.
    if (!end) return;  // no target this frame: no re-targeting and no arrow
    if (MapNavigationActive && !TutorialActive && OnQuest) path->SetTarget(end);
    // The arrow is aimed anew every frame, as the flying player's movement changes the direction
    // to the target.
    if (PlayerFlightMode && OnQuest && !TutorialActive && DirectionArrow) {
        DirectionArrow->SetActive(true);
        DirectionArrow->transform.LookAt(end->transform.Position());
    }
}

// Counts AnalyticsTime down and logs one event each time it runs out. Every call subtracts a whole
// frame's time, so a second call in the same frame would make the minutes pass twice as fast.
void GameManager::CalculateGameTime() {
    // Unscaled: play time keeps counting in pause and on the failed screen.
    AnalyticsTime -= Time::unscaledDeltaTime();
    if (AnalyticsTime > 0) return;
    AnalyticsTimeFreeze = true;
    // The next minute starts from a full 60 seconds; time by which the last frame overshot zero
    // isn't carried over.
    AnalyticsTime = 60;
    CurrentAnalyticMinutes += 1;
    // The count is raised first, so the event names minutes completed: going from 2 to 3 logs
    // PlayMins3.
    Analytics::LogEvent("PlayMins" + std::to_string(CurrentAnalyticMinutes));
    AnalyticsTimeFreeze = false;
}

void GameManager::UpdateCounterTexts() {
    // Each label is optional, so a scene may show one counter without the other.
    if (CoinsText) CoinsText->text = std::to_string(Coins);
    if (XpText) XpText->text = std::to_string(XP);
}

void GameManager::PlayOnHubSource(const std::shared_ptr<AudioClip>& clip) {
    // A missing clip or source means silence, so callers can pass an unset clip without checking
    // it.
    if (clip && InteractableTutorialAudioSource) InteractableTutorialAudioSource->PlayOneShot(clip);
}

// Each subject publishes its own operations and fields from its own folder;
// the hub only chains them.
void GameManager::Publish(Publisher<GameManager>& p) {
    // The subject publishers are private, so code outside the class gets to them through this
    // function. A new subject's publisher has to be reached from here for its operations and
    // fields to appear.
    PublishSession(p);
    PublishQuests(p);
    PublishWantedLevel(p);
    PublishVitals(p);
    PublishForms(p);
    PublishTutorial(p);
    PublishCombat(p);
    PublishEconomy(p);
    PublishEnemies(p);
}

void GameManager::PublishSession(Publisher<GameManager>& p) {
    // Operations are registered under text names, separate from the C++ names: renaming a method
    // leaves its published name as it was until the string is changed too.
    p.Op("InitializeVisuals", &GameManager::InitializeVisuals)
        .Op("InitializeGame", &GameManager::InitializeGame)
        .Op("CalculateGameTime", &GameManager::CalculateGameTime)
        .Op("Pause", &GameManager::Pause)
        .Op("Resume", &GameManager::Resume)
        .Op("Restart", &GameManager::Restart)
        .Op("Home", &GameManager::Home)
        .Op("ActivateMasterUIDelay", &GameManager::ActivateMasterUIDelay)
        .Op("ActivateMasterUI", &GameManager::ActivateMasterUI)
        .Op("ChangeSkybox", &GameManager::ChangeSkybox)
        .Op("DisableAllInputs", &GameManager::DisableAllInputs)
        .Op("UpBGVolume", &GameManager::UpBGVolume)
        .Op("ActivateGun", &GameManager::ActivateGun);
    // These fields belong to the base struct SessionFields, so their member pointers have that
    // struct's type. ShowHubField converts them to pointers to GameManager members, the type this
    // publisher works with.
    ShowHubField(p, "TutorialActive", &SessionFields::TutorialActive);
    ShowHubField(p, "InteractableTutorialPlaying", &SessionFields::InteractableTutorialPlaying);
    ShowHubField(p, "OnQuest", &SessionFields::OnQuest);
    ShowHubField(p, "MapNavigationActive", &SessionFields::MapNavigationActive);
    ShowHubField(p, "PlayerRobotMode", &SessionFields::PlayerRobotMode);
    ShowHubField(p, "PlayerCarMode", &SessionFields::PlayerCarMode);
    ShowHubField(p, "PlayerFlightMode", &SessionFields::PlayerFlightMode);
    ShowHubField(p, "PlayerTigerMode", &SessionFields::PlayerTigerMode);
    ShowHubField(p, "PlayerBikeMode", &SessionFields::PlayerBikeMode);
    ShowHubField(p, "PlayerRickshawMode", &SessionFields::PlayerRickshawMode);
    ShowHubField(p, "Dead", &SessionFields::Dead);
    ShowHubField(p, "PlayerInvincible", &SessionFields::PlayerInvincible);
    ShowHubField(p, "Coins", &SessionFields::Coins);
    ShowHubField(p, "XP", &SessionFields::XP);
    ShowHubField(p, "KillPoints", &SessionFields::KillPoints);
    ShowHubField(p, "EnemyKillCount", &SessionFields::EnemyKillCount);
    ShowHubField(p, "CurrentGun", &SessionFields::CurrentGun);
    ShowHubField(p, "AnalyticsTime", &SessionFields::AnalyticsTime);
    ShowHubField(p, "CurrentAnalyticMinutes", &SessionFields::CurrentAnalyticMinutes);
    ShowHubField(p, "index", &SessionFields::index);
}


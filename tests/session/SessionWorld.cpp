#include "tests/session/SessionWorld.h"

#include <cstdlib>

#include "frontend/Loading.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/PreferenceStore.h"
#include "quests/QuestData.h"
#include "scenes/CityBuilders.h"
#include "scenes/SceneParts.h"
#include "scenes/UiBuilder.h"
#include "scenes/city/CityGenerator.h"
#include "session/PrefKeys.h"
#include "session/QuorvaneDataManager.h"
#include "tests/support/WorldPieces.h"

ScratchDirectory::ScratchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "robocity-session-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) path = made;
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

ServerGameData HubOptions::DefaultRemoteData() {
    ServerGameData d;
    d.PlayerHealth = 100;
    d.FirstCallTime = 30;
    d.SecondCallTime = 60;
    d.SecretModeTimer = 600;
    return d;
}

SessionWorld::SessionWorld(const std::filesystem::path& dataDirectory, const std::string& remoteUrl) {
    if (!dataDirectory.empty() || !remoteUrl.empty())
        started_ = std::make_unique<ServiceScope>(
            ServiceOptions{dataDirectory.empty() ? test.services->DataDirectory() : dataDirectory, remoteUrl, ""});
}

SessionWorld::~SessionWorld() = default;

int SessionWorld::SavedInt(const std::string& key, int fallback) const {
    auto store = PreferenceStore::Open(services().DataDirectory() / Services::PreferenceFileName);
    return store->HasKey(key) ? store->GetInt(key, fallback) : fallback;
}

std::string SessionWorld::SavedString(const std::string& key, const std::string& fallback) const {
    auto store = PreferenceStore::Open(services().DataDirectory() / Services::PreferenceFileName);
    return store->HasKey(key) ? store->GetString(key, fallback) : fallback;
}

GameManager& SessionWorld::BuildHub(const HubOptions& options) {
    GameManager* made = nullptr;
    test.Build([&] {
        MakeRemoteDataManager()._ServerGameData = options.remote;

        CityLayout noStreets;
        noStreets.size = {200, 60, 200};
        GameManager& hub = BuildCityCore(noStreets).hub;
        hub.TutorialActive = options.tutorialActive;
        hub.SkyboxMaterial.resize(options.skies);
        hub.SkyboxString.resize(options.skies);
        hub.Skyboxsprite.resize(options.skies);
        BuildCitySound(hub);
        if (options.withRobot) {
            MakeGround(test, {.layer = Layers::Default});
            BuildCityPlayer(hub, noStreets);
        }

        auto& holder = GameObject::Create("QuestDataHolder").AddComponent<QuestContainer>();
        for (int i = 0; i < options.quests; ++i) {
            auto& quest = GameObject::Create("Quest" + std::to_string(i + 1)).AddComponent<QuestData>();
            quest.QuestDescriptionText = "Quest " + std::to_string(i + 1);
            holder.QuestDataContainer.push_back(&quest);
        }
        hub.QuestDataHolder = &holder;
        GameObject& bots = GameObject::Create("BotsSpawner");
        bots.SetActive(false);
        hub.BotsSpawner = &bots;
        hub.Loader = MakeLoader(5, false).gameObject;
        made = &hub;
    });
    return *made;
}

GameManager& SessionWorld::OpenLaterVisit(HubOptions options) {
    PlayerPrefs::SetInt(PrefKeys::GamePlayFirstRun, 1);
    GameManager& hub = BuildHub(options);
    StepUntil([&] { return hub.MasterUserInterface->ActiveSelf(); }, 60 * 10);
    return hub;
}

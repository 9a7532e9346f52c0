/*
 * Builds a flat city hub with its player, forms, sound and two recording spies, then steps it
 * until the HUD opens, so a test starts as the robot with the hub ready for operations. The
 * constructor writes the preferences before the world is built and steps only afterwards. Call and
 * Become then work through the hub's published operations, and a missing operation or a HUD that
 * stays closed is recorded as a failure without ending the test.
 */
#include "tests/forms/cases/FormsWorld.h"

#include <gtest/gtest.h>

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
#include "scenes/forms/FormScene.h"
#include "session/PrefKeys.h"
#include "tests/support/WorldPieces.h"

FormsWorld::FormsWorld(const FormsOptions& options) {
    PlayerPrefs::SetInt(PrefKeys::GamePlayFirstRun, 1);  // no fly-through: straight to the start popup
    PlayerPrefs::SetInt(PrefKeys::Coins, options.coins);
    if (options.bikeCutscenePlayed) PlayerPrefs::SetInt(PrefKeys::BikeCutscene, 1);
    w.Build([&] {
        MakeRemoteDataManager();
        MakeGround(w, {.side = 400, .layer = Layers::Default});

        CityLayout flat;
        flat.size = {200, 60, 200};
        hub = &BuildCityCore(flat).hub;
        hub->TutorialActive = options.tutorialActive;
        BuildCityPlayer(*hub, flat);
        BuildCityForms(*hub, flat);
        BuildCitySound(*hub);
        hub->QuestDataHolder = &w.Create("QuestDataHolder").AddComponent<QuestContainer>();
        hub->Loader = MakeLoader(5, false).gameObject;

        spawner = &w.Create("EnemiesSpawner").AddComponent<SpawnerSpy>();
        GameObject& enemy = w.Create("CreatureEnemy");
        creature = &enemy.AddComponent<CreatureSpy>();
        enemy.AddComponent<ChangeCreatureTarget>().CreatureAI = creature;
    });
    // The hub's start-up in robot form, then the start popup until the HUD opens.
    Step();
    // ADD_FAILURE rather than an ASSERT, because gtest's fatal assertions return from the function
    // and cannot be used in a constructor.
    if (!w.StepUntil([&] { return hub->MasterUserInterface && hub->MasterUserInterface->ActiveSelf(); }, 600))
        ADD_FAILURE() << "the master user interface did not open";
}

void FormsWorld::Call(const std::string& operation) {
    if (!hub->CallOperation(operation)) ADD_FAILURE() << "the hub publishes no " << operation;
}

void FormsWorld::Become(Form form) {
    // Indexed by the form's numeric value, so the entries must keep the enum's order. The robot's
    // slot is null: Become(Robot) calls nothing and just waits the 1.2 s.
    static const char* const kFromRobot[] = {nullptr,
                                             "TransformRobotToCar",
                                             "TransformRobotToFlyingCar",
                                             "TransformRobotToTiger",
                                             "TransformRobotToBike",
                                             "TransformRobotToRickshaw"};
    if (const char* op = kFromRobot[static_cast<int>(form)]) Call(op);
    StepSeconds(1.2f);
}

int FormsWorld::SavedInt(const std::string& key, int fallback) const {
    // Opens the preference file anew on each call, so a value set in memory but not yet written
    // comes back as the fallback.
    auto store = PreferenceStore::Open(w.services->DataDirectory() / Services::PreferenceFileName);
    return store->HasKey(key) ? store->GetInt(key, fallback) : fallback;
}

const char* FormLabel(Form form) {
    static const char* const kNames[] = {"robot", "car", "flying car", "tiger", "bike", "rickshaw"};
    return kNames[static_cast<int>(form)];
}

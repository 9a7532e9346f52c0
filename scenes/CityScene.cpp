// Build index 5: the city and its session hub.
#include "frontend/Loading.h"
#include "frontend/SplashMusic.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "scenes/CityBuilders.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneParts.h"
#include "scenes/UiBuilder.h"
#include "scenes/city/CityGenerator.h"
#include "scenes/combat/CombatParts.h"
#include "scenes/enemies/CityDragon.h"
#include "scenes/enemies/HunterPieces.h"
#include "scenes/forms/FormScene.h"
#include "scenes/police/PoliceUnits.h"
#include "scenes/secretmode/SecretModeScene.h"
#include "scenes/population/MobPieces.h"
#include "scenes/population/PopulationScene.h"
#include "scenes/traffic/TrafficScene.h"
#include "scenes/population/VariantPieces.h"
#include "session/GameManager.h"
#include "session/QuorvaneDataManager.h"

CitySceneOptions& CitySceneSettings() {
    static CitySceneOptions options;
    return options;
}

void BuildCityScene() {
    // Started directly (a test, the headless runner), the city brings the
    // remote data's scene values itself.
    if (!QuorvaneDataManager::Instance) MakeRemoteDataManager();
    MakeGlobalTimer();
    GameObject::Create("DisableSplashBGM").AddComponent<DisableSplashBGM>();

    CityOptions cityOptions;
    cityOptions.blocksX = CitySceneSettings().blocksAcross;
    cityOptions.blocksZ = CitySceneSettings().blocksAlong;
    CityLayout city = BuildCity(cityOptions);

    auto [hub, hud, screens] = BuildCityCore(city);
    hub.TutorialActive = false;
    hub.DeveloperTutorialWindowOverride = false;
    hub.MobActive = false;  // a district shows its calm mob too, not only one that fights

    BuildCityPlayer(hub, city);
    BuildCityCombat(hub, city, hud, screens);
    BuildCityForms(hub, city);
    BuildCityPolice(hub, city);
    BuildCitySound(hub);
    BuildCityEconomy(hub, city);
    BuildCarRadio(hub);
    BuildStreetSinger(city);
    const std::vector<MobInteractable*> gangs = mobs::BuildCityMobs(city);
    BuildCityEnemyUnits(hub, city);
    BuildCityDragon(city);

    // The quests, and the population root, which the master user interface switches on.
    BuildCityQuests(hub, city);
    GameObject& bots = GameObject::Create("BotsSpawner");
    bots.SetActive(false);
    hub.BotsSpawner = &bots;
    mobs::JoinDistricts(gangs, BuildCityPopulation(city, bots.transform,
                                                   {.membersPerDistrict = CitySceneSettings().civiliansPerDistrict}));
    BuildCityTraffic(hub, city, bots.transform, {.carsPerDistrict = CitySceneSettings().carsPerDistrict});
    BuildCityStreetLife(hub, city);
    BuildCityDroids(hub, city);

    Loading& loader = MakeLoader(GameScenes::City, false);
    hub.Loader = loader.gameObject;
}

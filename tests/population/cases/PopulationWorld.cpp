/*
 * Assembles a small city session around one hub. The city's own builders give the hub its
 * fly-through, HUD, screens, environment and sound, and the remaining references it holds are
 * filled by hand, within a single Build call. One step then runs, so a test starts from a world
 * that has already had its first frame.
 */
#include "tests/population/cases/PopulationWorld.h"

#include "frontend/Loading.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/PlayerPrefs.h"
#include "quests/QuestData.h"
#include "scenes/CityBuilders.h"
#include "scenes/SceneParts.h"
#include "scenes/UiBuilder.h"
#include "scenes/city/CityGenerator.h"
#include "session/PrefKeys.h"
#include "tests/support/WorldPieces.h"

PopulationWorld::PopulationWorld() {
    // Set before Build, so the value is in place whenever the hub comes to read it.
    PlayerPrefs::SetInt(PrefKeys::GamePlayFirstRun, 1);  // no fly-through
    test.Build([&] {
        MakeRemoteDataManager();
        MakeGround(test, {.navMesh = true, .tag = "Ground"});

        GameObject& hubObject = test.Create("GameManager");
        hub = &hubObject.AddComponent<GameManager>();
        hub->TutorialActive = false;
        auto& source = hubObject.AddComponent<AudioSource>();
        source.playOnAwake = false;
        hub->InteractableTutorialAudioSource = &source;
        // Just the size is filled in; the fly-through and the environment get the same layout and
        // so agree on the extents.
        CityLayout flat;
        flat.size = {200, 60, 200};
        BuildCityFlyThrough(*hub, flat);
        GameObject& hud = ui::Canvas("HUD", 0);
        BuildCityHud(*hub, hud.transform);
        GameObject& screens = ui::Canvas("Screens", 10);
        BuildCityScreens(*hub, screens.transform);
        BuildCityEnvironment(*hub, flat);
        BuildCitySound(*hub);
        hub->QuestDataHolder = &test.Create("QuestDataHolder").AddComponent<QuestContainer>();
        GameObject& bots = test.Create("BotsSpawner");
        // Switched off, so the hub has an object to refer to while nothing on it runs.
        bots.SetActive(false);
        hub->BotsSpawner = &bots;
        hub->Loader = MakeLoader(5, false).gameObject;

        player = &MakeStandInPlayer(test, {.height = 2});
        hub->ActivePlayer = player;
    });
    Step();
}

void PopulationWorld::PutPlayer(Vector3 position) { player->transform.SetPosition(position); }

GameObject& PopulationWorld::Wall(Vector3 center, Vector3 size) {
    GameObject& wall = test.Create("Wall");
    wall.layer = Layers::Building;
    wall.tag = "Building";
    // The size goes on the collider and the object's scale is left alone.
    wall.AddComponent<BoxCollider>().size = size;
    wall.transform.SetPosition(center);
    return wall;
}

/*
 * Builds the scene the police tests share and puts units into its pools. The constructor makes
 * hub, player, stars, title and spawn points inside one Build and hands them to the hub, so its
 * fields are filled before a test's first Step. Units come later, through StandInUnit or Car,
 * which enter them in the hub's lists; the remaining functions read the state back.
 */
#include "tests/police/cases/PoliceWorld.h"

#include <algorithm>

#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "police/PoliceCarAI.h"
#include "police/PoliceCarHealth.h"
#include "session/PrefKeys.h"
#include "tests/support/WorldPieces.h"

PoliceWorld::PoliceWorld(bool ground) {
    PlayerPrefs::SetInt(PrefKeys::GamePlayFirstRun, 1);  // no fly-through: the hub's checks run from the start
    test.Build([&] {
        if (ground) MakeGround(test, {.side = 400, .flatMesh = true, .navMesh = true, .layer = Layers::Default});
        GameObject& hubObject = test.Create("GameManager");
        hub = &hubObject.AddComponent<GameManager>();

        // Without a ground it would fall away from the spawn points.
        player = &MakeStandInPlayer(test, {.radius = 0.5f,
                                           .body = StandInOptions::Body::Upright,
                                           .gravity = ground,
                                           .layer = Layers::Default});
        hub->ActivePlayer = player;

        for (int k = 0; k < 5; ++k) {
            stars[k] = &test.Create("Star" + std::to_string(k + 1));
            stars[k]->SetActive(false);
            hub->WantedLevelStars[k] = stars[k];
        }
        title = &test.Create("WantedLevelTextFlash");
        title->AddComponent<Text>();
        title->SetActive(false);
        hub->WantedLevelTextFlash = title;

        hub->PoliceSpawnPoints = &MakePoliceSpawnPoints(test);
    });
}

GameObject& PoliceWorld::StandInUnit(const std::string& name, int level) {
    GameObject* unit = nullptr;
    test.Build([&] {
        unit = &test.Create(name);
        unit->AddComponent<PoliceCarHealth>().PoolNumber = level;
        // Hidden from the start, as a unit waiting in its pool is; a dispatch is what shows it.
        unit->SetActive(false);
    });
    // Dispatches draw from the level's pool, and InPool looks only there.
    Pool(level).push_back(unit);
    hub->PoliceParentPool.push_back(unit);
    return *unit;
}

GameObject& PoliceWorld::Car(const std::string& name, int level, PatrolCrew crew) {
    GameObject* car = nullptr;
    test.Build([&] { car = &PatrolCar(name, level, crew); });
    Pool(level).push_back(car);
    hub->PoliceParentPool.push_back(car);
    return *car;
}

int PoliceWorld::StarsLit() const {
    return static_cast<int>(std::count_if(stars.begin(), stars.end(), [](GameObject* s) { return s->ActiveSelf(); }));
}

bool PoliceWorld::FirstStarsLit(int lit) const {
    for (int k = 0; k < 5; ++k)
        if (stars[k]->ActiveSelf() != (k < lit)) return false;
    return true;
}

bool PoliceWorld::InPool(int level, const GameObject& unit) {
    const auto& pool = Pool(level);
    // Exactly one entry: a unit put back twice fails just as a missing one does.
    return std::count(pool.begin(), pool.end(), Ref<GameObject>(const_cast<GameObject*>(&unit))) == 1;
}

// The car must carry the component, as the pointer is followed unchecked; a StandInUnit will not
// do here.
PoliceCarAI& AI(GameObject& car) { return *car.GetComponent<PoliceCarAI>(); }
PoliceCarHealth& HealthOf(GameObject& unit) { return *unit.GetComponent<PoliceCarHealth>(); }

// The city's police: the wanted HUD, the spawn points at the road crossings
// and the pools of each wanted level.
#include <vector>

#include "common/DeactiveDelay.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Image.h"
#include "scenes/UiBuilder.h"
#include "scenes/city/CityGenerator.h"
#include "scenes/police/PoliceUnits.h"
#include "session/GameManager.h"

using ui::At;

namespace {
// Builds the police side of the city and registers it with the game manager. The HUD comes first,
// then one spawn point object per position in the city layout, then the units of wanted levels 1
// to 5 from a fixed table. Units are appended to the manager's lists, so a second run on the same
// manager would add a second set.
constexpr float kStarSize = 54, kStarGap = 64;
constexpr float kTitleSeconds = 2.5f;

// One pool's units, in the order they are sent.
enum class Unit { One, Two, Transformer, Tank, Helicopter, Robot };

// Level 1 sends lone patrols, the middle levels crews of two and transformer
// cars, the higher levels tanks, the top level helicopters and robots.
const std::vector<Unit> kPools[5] = {
    {Unit::One, Unit::Two, Unit::One},
    {Unit::Two, Unit::Transformer, Unit::Two},
    {Unit::Tank, Unit::Two, Unit::Transformer, Unit::Two},
    {Unit::Tank, Unit::Transformer, Unit::Tank, Unit::Two},
    {Unit::Helicopter, Unit::Robot, Unit::Tank, Unit::Helicopter},
};

GameObject& MakeUnit(Unit unit, int level, int index) {
    // The letter is the place in the pool, whatever the kind of unit: level 3 gives PoliceTank3a,
    // PoliceCar3b, PoliceCar3c and PoliceCar3d. The cast matters because 'a' + index is an int,
    // which cannot be appended to a string.
    const std::string suffix = std::to_string(level) + char('a' + index);
    switch (unit) {
        case Unit::One: return PatrolCar("PoliceCar" + suffix, level, PatrolCrew::One);
        case Unit::Two: return PatrolCar("PoliceCar" + suffix, level, PatrolCrew::Two);
        case Unit::Transformer: return PatrolCar("PoliceCar" + suffix, level, PatrolCrew::Transformer);
        case Unit::Tank: return PoliceTank("PoliceTank" + suffix, level);
        case Unit::Helicopter: return PoliceHelicopter("PoliceHelicopter" + suffix, level);
        case Unit::Robot: break;
    }
    // Robots leave the switch to end here, which also gives the function a return on every path.
    // Their builder takes no level.
    return PoliceRobotUnit("PoliceRobotUnit" + suffix);
}
}  // namespace

void BuildWantedHud(GameManager& hub) {
    GameObject* player = hub.PlayerInterface.get();
    // Without the interface the HUD fields of the hub stay untouched, and BuildCityPolice still
    // goes on to the spawn points and pools.
    if (!player) {
        Debug::LogError("City police: no player interface for the wanted stars");
        return;
    }
    Transform& p = player->transform;
    // Below the quest countdown's banner along the top.
    GameObject& stars = ui::Element("WantedLevelStars", p, At(0.5f, 1, 0, -100, 5 * kStarGap, kStarSize + 10));
    for (int k = 0; k < 5; ++k) {
        // Centres the row on the middle star: x runs -128, -64, 0, 64, 128.
        const float x = (k - 2) * kStarGap;
        ui::Picture("StarSlot" + std::to_string(k + 1), stars.transform, At(0.5f, 0.5f, x, 0, kStarSize, kStarSize),
                    Color(0, 0, 0, 0.45f), "Star")
            .raycastTarget = false;
        Image& star = ui::Picture("Star" + std::to_string(k + 1), stars.transform,
                                  At(0.5f, 0.5f, x, 0, kStarSize - 10, kStarSize - 10), Color(1, 0.82f, 0.1f, 1), "Star");
        star.raycastTarget = false;
        // The dark slot stays visible while the smaller star over it starts hidden. Entry k of the
        // hub's array is the star at position k from the left.
        star.gameObject->SetActive(false);
        hub.WantedLevelStars[k] = star.gameObject;
    }
    Text& title = ui::Label("WantedLevelTextFlash", p, At(0.5f, 1, 0, -168, 700, 70), "Wanted!", 54,
                            Color(1, 0.25f, 0.2f, 1));
    title.gameObject->AddComponent<DeactiveDelay>().LifeTime = kTitleSeconds;
    // The title starts hidden too, and the hub keeps the object so that it can be switched on
    // later.
    title.gameObject->SetActive(false);
    hub.WantedLevelTextFlash = title.gameObject;
}

void BuildCityPolice(GameManager& hub, const CityLayout& city) {
    BuildWantedHud(hub);

    GameObject& spawns = GameObject::Create("PoliceSpawnPoints");
    for (size_t i = 0; i < city.spawnPoints.size(); ++i) {
        GameObject& point = GameObject::Create("PoliceSpawnPoint" + std::to_string(i + 1), &spawns.transform);
        point.transform.SetPosition(city.spawnPoints[i]);
    }
    hub.PoliceSpawnPoints = &spawns;
    // One zero per spawn point, in the same order as the children, so an index means the same
    // point in both.
    hub.DistanceToSpawnPoints.assign(city.spawnPoints.size(), 0);

    for (int level = 1; level <= 5; ++level) {
        // Levels count from 1 but the table from 0, hence the level - 1 below.
        std::vector<Ref<GameObject>>& pool = *hub.PolicePool(level);
        const std::vector<Unit>& content = kPools[level - 1];
        for (size_t i = 0; i < content.size(); ++i) {
            GameObject& unit = MakeUnit(content[i], level, static_cast<int>(i));
            pool.push_back(&unit);
            // The same unit goes into its level's pool and into this common list, which ends up
            // holding all levels in rising order.
            hub.PoliceParentPool.push_back(&unit);
        }
    }
}

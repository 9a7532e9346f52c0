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
constexpr float kStarSize = 54, kStarGap = 64;
constexpr float kTitleSeconds = 2.5f;

// One pool's units, by crew.
struct PoolContent {
    std::vector<PatrolCrew> cars;
    int helicopters = 0;
};

// Level 1 sends lone patrols, the middle levels crews of two and transformer
// cars, the top level helicopters.
const PoolContent kPools[5] = {
    {{PatrolCrew::One, PatrolCrew::Two, PatrolCrew::One}, 0},
    {{PatrolCrew::Two, PatrolCrew::Transformer, PatrolCrew::Two}, 0},
    {{PatrolCrew::Two, PatrolCrew::Transformer, PatrolCrew::Two}, 0},
    {{PatrolCrew::Transformer, PatrolCrew::Two, PatrolCrew::Transformer}, 0},
    {{}, 2},
};
}  // namespace

void BuildWantedHud(GameManager& hub) {
    GameObject* player = hub.PlayerInterface.get();
    if (!player) {
        Debug::LogError("City police: no player interface for the wanted stars");
        return;
    }
    Transform& p = player->transform;
    GameObject& stars = ui::Element("WantedLevelStars", p, At(0.5f, 1, 0, -40, 5 * kStarGap, kStarSize + 10));
    for (int k = 0; k < 5; ++k) {
        const float x = (k - 2) * kStarGap;
        ui::Picture("StarSlot" + std::to_string(k + 1), stars.transform, At(0.5f, 0.5f, x, 0, kStarSize, kStarSize),
                    Color(0, 0, 0, 0.45f), "Star")
            .raycastTarget = false;
        Image& star = ui::Picture("Star" + std::to_string(k + 1), stars.transform,
                                  At(0.5f, 0.5f, x, 0, kStarSize - 10, kStarSize - 10), Color(1, 0.82f, 0.1f, 1), "Star");
        star.raycastTarget = false;
        star.gameObject->SetActive(false);
        hub.WantedLevelStars[k] = star.gameObject;
    }
    Text& title = ui::Label("WantedLevelTextFlash", p, At(0.5f, 1, 0, -110, 700, 70), "Wanted!", 54,
                            Color(1, 0.25f, 0.2f, 1));
    title.gameObject->AddComponent<DeactiveDelay>().LifeTime = kTitleSeconds;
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
    hub.DistanceToSpawnPoints.assign(city.spawnPoints.size(), 0);

    for (int level = 1; level <= 5; ++level) {
        std::vector<Ref<GameObject>>& pool = *hub.PolicePool(level);
        const PoolContent& content = kPools[level - 1];
        for (size_t i = 0; i < content.cars.size(); ++i) {
            GameObject& car = PatrolCar("PoliceCar" + std::to_string(level) + char('a' + i), level, content.cars[i]);
            pool.push_back(&car);
            hub.PoliceParentPool.push_back(&car);
        }
        for (int i = 0; i < content.helicopters; ++i) {
            GameObject& heli = PoliceHelicopter("PoliceHelicopter" + std::to_string(level) + char('a' + i), level);
            pool.push_back(&heli);
            hub.PoliceParentPool.push_back(&heli);
        }
    }
}

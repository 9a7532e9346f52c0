/*
 * Turns a quest's crossing numbers into world positions, then spaces its enemies evenly around the
 * resulting fight corner.
 */
#include "scenes/CityQuestPlaces.h"

#include <cmath>

#include "quests/QuestList.h"
#include "scenes/city/CityGenerator.h"

namespace {
constexpr float kEnemyRing = 5;  // metres from the fight spot to its enemies
}

Vector3 CrossingCorner(const CityLayout& city, int crossing) {
    // Also keeps the modulo below from dividing by zero.
    if (city.spawnPoints.empty()) return city.playerStart;
    const int n = static_cast<int>(city.spawnPoints.size());
    // Wraps negative numbers too: with 5 crossings, 7 gives 2 and -1 gives 4.
    const Vector3 at = city.spawnPoints[static_cast<size_t>(((crossing % n) + n) % n)];
    return at + Vector3{7, 0.2f, 7};
}

QuestPlaces PlacesOf(const CityLayout& city, const QuestEntry& entry) {
    QuestPlaces places;
    places.giver = CrossingCorner(city, entry.GiverCrossing);
    places.fight = CrossingCorner(city, entry.FightCrossing);
    places.delivery = CrossingCorner(city, entry.DeliveryCrossing);
    for (int i = 0; i < entry.NumberOfEnemies; ++i) {
        // With 4 enemies the angles are 0, 90, 180 and 270 degrees, from +z towards +x.
        const float angle = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(entry.NumberOfEnemies);
        places.enemies.push_back(places.fight + Vector3{kEnemyRing * std::sin(angle), 0, kEnemyRing * std::cos(angle)});
    }
    return places;
}

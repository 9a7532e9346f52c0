// Where the city's quests happen. The quest list names each place by a road
// crossing of the generated city; the place itself is the pavement corner at
// that crossing, and a fight's enemies stand in a ring round its spot.
#pragma once
#include <vector>

#include "platform/engine/Mathf.h"

struct CityLayout;
struct QuestEntry;

struct QuestPlaces {
    Vector3 giver{0}, fight{0}, delivery{0};
    std::vector<Vector3> enemies;  // one per enemy, round the fight spot
};

// The pavement corner of crossing `crossing` (counted round the city's
// crossings), a little above the kerb; the player's start in a city without crossings.
Vector3 CrossingCorner(const CityLayout& city, int crossing);

QuestPlaces PlacesOf(const CityLayout& city, const QuestEntry& entry);

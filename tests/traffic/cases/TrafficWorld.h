// The population's flat ground with the hub and a stand-in player, and a
// straight lane along +z at x = 0 (a waypoint every 10 m from z = -100 to
// 100) under a district spawner that fills nothing: the tests place their
// cars on it themselves, and the spawner counts their losses.
#pragma once
#include <vector>

#include "population/LifeSpawner.h"
#include "scenes/traffic/TrafficScene.h"
#include "tests/population/cases/PopulationWorld.h"

class CarArtificialIntelligence;
class CharacterNavigationController;
class TrafficCarHealth;
class WayPoint;

class TrafficWorld : public PopulationWorld {
public:
    TrafficWorld();

    LifeSpawner* spawner = nullptr;
    std::vector<WayPoint*> lane;

    // A car of that look on the lane at z, facing +z and driving on; awake.
    GameObject& Car(TrafficCarLook look, float z);
    // The player far off the lane, where no car minds it.
    void PlayerAway() { PutPlayer({40, 0, 0}); }
};

TrafficCarHealth& Health(GameObject& car);
CarArtificialIntelligence& Sensor(GameObject& car);
CharacterNavigationController& Walker(GameObject& car);
inline float Z(const GameObject& car) { return car.transform.Position().z; }

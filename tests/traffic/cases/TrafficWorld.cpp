/*
 * Builds the straight lane the traffic tests drive on and puts cars onto it. The constructor
 * chains the waypoints, adds the spawner, moves the player away and steps once, so a test starts
 * from a settled world. Car() then relies on the lane and the spawner already being there.
 */
#include "tests/traffic/cases/TrafficWorld.h"

#include "platform/engine/GameObject.h"
#include "population/CharacterNavigationController.h"
#include "population/LifeParent.h"
#include "population/TrafficCarHealth.h"
#include "population/WayPoint.h"
#include "population/WayPointNavigator.h"
#include "traffic/CarArtificialIntelligence.h"

namespace {
constexpr float kSpacing = 10, kFrom = -100, kTo = 100;
}

TrafficWorld::TrafficWorld() {
    test.Build([&] {
        GameObject& district = test.Create("District");
        // Steps of 10 are exact in float, so the end is included: 21 waypoints, index 0 at -100
        // and index 20 at 100.
        for (float z = kFrom; z <= kTo; z += kSpacing) {
            GameObject& w = test.Create("LaneWayPoint", &district.transform);
            w.transform.SetPosition({0, 0, z});
            auto& waypoint = w.AddComponent<WayPoint>();
            waypoint.Width = 0;
            lane.push_back(&waypoint);
        }
        // Writing i + 1 < size keeps the unsigned count from wrapping on an empty lane. The first
        // waypoint gets no previous one and the last no next.
        for (size_t i = 0; i + 1 < lane.size(); ++i) {
            lane[i]->NextWayPoint = lane[i + 1];
            lane[i + 1]->PreviousWayPoint = lane[i];
        }
        spawner = &district.AddComponent<LifeSpawner>();
        spawner->NumberToSpawn = 0;
    });
    PlayerAway();
    Step();
}

GameObject& TrafficWorld::Car(TrafficCarLook look, float z) {
    GameObject* car = nullptr;
    test.Build([&] {
        car = &MakeTrafficCar(look);
        car->transform.SetPosition({0, 0, z});
        car->AddComponent<LifeParent>().MyParent = spawner->gameObject;
        // The first waypoint ahead: z = -50 gives 5 + 1 = 6, which lies at -40, and z = -34 gives
        // 6 + 1 = 7, at -30. Past the end the index is held at the last waypoint. z should not lie
        // before the lane's start.
        const int next = static_cast<int>((z - kFrom) / kSpacing) + 1;
        car->GetComponent<WayPointNavigator>()->CurrentWayPoint = lane[std::min<size_t>(next, lane.size() - 1)];
    });
    return *car;
}

TrafficCarHealth& Health(GameObject& car) { return *car.GetComponent<TrafficCarHealth>(); }
// Dereferenced unchecked, so only for cars that have a sensor; a test that expects none has to
// call Of() itself.
CarArtificialIntelligence& Sensor(GameObject& car) { return *CarArtificialIntelligence::Of(car); }
CharacterNavigationController& Walker(GameObject& car) { return *car.GetComponent<CharacterNavigationController>(); }

// The city's traffic: the car templates (sedans, taxis, vans and police
// cars with an officer inside), one district a block whose spawner drives
// them round the lane ringing the block, and the single traffic robot a
// hostile car turns into.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/World.h"

class GameManager;
class Transform;
struct CityLayout;

enum class TrafficCarKind { Sedan, Taxi, Van, Police };

struct TrafficCarLook {
    TrafficCarKind kind = TrafficCarKind::Sedan;
    Color paint = Color::white();
    bool hostile = true;  // may turn into the traffic robot
    float speed = 8;      // cruising, metres a second
};

// One traffic car, ready to drive once a navigator's waypoint is set.
GameObject& MakeTrafficCar(const TrafficCarLook& look, const std::string& name = "TrafficCar");
// The looks the districts draw from.
std::vector<Template> TrafficCarTemplates();

// The traffic robot, hidden, set as the hub's TrafficRobot with its body as
// TrafficRobotMesh: a gunman in a robot body, still until its FightMode.
GameObject& MakeTrafficRobot(GameManager& hub);

struct TrafficOptions {
    int carsPerDistrict = 3;
    float spawnerDistance = 130;  // metres from a district's centre at which it shows
};
// The traffic layers, a district spawner for every block's lane loop under
// `parent`, and the traffic robot, with the hub's references to it.
void BuildCityTraffic(GameManager& hub, const CityLayout& city, Transform& parent, const TrafficOptions& options = {});

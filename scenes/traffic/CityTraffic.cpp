// The traffic districts, one a block: each spawner's children are the
// waypoints of the lane ringing its block (clockwise seen from above, the
// block on the driver's right) and, last, the container its cars drive in;
// and the traffic robot, hidden until a hostile car turns into it.
#include <string>

#include "enemies/EnemyHealth.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"
#include "population/EnemyAI.h"
#include "scenes/characters/CharacterBodies.h"
#include "scenes/city/CityChains.h"
#include "scenes/city/CityGenerator.h"
#include "scenes/enemies/HunterPieces.h"
#include "scenes/population/PopulationScene.h"
#include "scenes/traffic/TrafficScene.h"
#include "session/GameManager.h"
#include "session/SceneRefs.h"
#include "traffic/TrafficRobot.h"

namespace {
// The generator's lane runs mid-lane; the traffic keeps a little nearer the
// centre line, clear of the cars parked at the kerb.
constexpr float kOffKerb = 0.7f;
// Every car on the lane's line: cars on one path at one speed never close up.
constexpr float kLaneWidth = 0;
constexpr int kRobotHealth = 400, kRobotLifeValue = 60, kRobotDeathPoints = 250;
constexpr float kRobotScale = 1.3f;

// A sensor senses cars and enemies only: no contacts with the ground, the
// buildings, the people or one another.
void SensorLayers() {
    for (int layer = 0; layer < 32; ++layer)
        if (layer != Layers::Vehicle && layer != Layers::Enemy) Physics::IgnoreLayerCollision(Layers::CarSensor, layer);
}

void BuildDistrict(int index, const WaypointChain& lane, Vector3 blockCentre, Transform& parent,
                   const TrafficOptions& options, const std::vector<Template>& templates) {
    const Vector3 centre(blockCentre.x, lane.points.front().y, blockCentre.z);
    std::vector<Vector3> points;
    points.reserve(lane.points.size());
    for (Vector3 p : lane.points) points.push_back(PushedOut(p, centre, kOffKerb));
    BuildLoopDistrict({.name = "TrafficDistrict" + std::to_string(index),
                       .centre = centre,
                       .points = std::move(points),
                       .width = kLaneWidth,
                       .waypointName = "LaneWayPoint",
                       .containerName = "Cars",
                       .members = options.carsPerDistrict,
                       .spawnerDistance = options.spawnerDistance},
                      parent, templates);
}

}  // namespace

GameObject& MakeTrafficRobot(GameManager& hub) {
    GameObject& robot = hunters::FightingGunman("TrafficRobot", nullptr, BodyKind::Robot, 1);
    robot.transform.SetLocalScale(Vector3(kRobotScale));
    // Still until its FightMode.
    robot.GetComponent<EnemyAI>()->SetEnabled(false);
    if (auto* agent = robot.GetComponent<NavMeshAgent>()) agent->SetEnabled(false);
    if (auto* capsule = robot.GetComponent<CapsuleCollider>()) capsule->SetEnabled(false);
    auto* health = robot.GetComponent<EnemyHealth>();
    health->Health = kRobotHealth;
    health->LifeValue = kRobotLifeValue;
    health->DeathPoints = kRobotDeathPoints;
    health->PoolableEnemy = false;  // one a visit: gone after its death
    auto& wake = robot.AddComponent<TrafficRobot>();
    if (Transform* range = robot.transform.Find("EnemyRange")) {
        wake.EnemyRange = range->gameObject;
        if (auto* sphere = range->gameObject->GetComponent<SphereCollider>()) sphere->SetEnabled(false);
    }
    robot.SetActive(false);
    hub.TrafficRobot = &robot;
    if (Transform* model = robot.transform.Find("Model")) hub.TrafficRobotMesh = model->gameObject;
    return robot;
}

void BuildCityTraffic(GameManager& hub, const CityLayout& city, Transform& parent, const TrafficOptions& options) {
    SensorLayers();
    const std::vector<Template> templates = TrafficCarTemplates();
    for (size_t i = 0; i < city.roadChains.size() && i < city.blocks.size(); ++i)
        if (!city.roadChains[i].points.empty())
            BuildDistrict(static_cast<int>(i), city.roadChains[i], city.blocks[i].centre, parent, options, templates);
    MakeTrafficRobot(hub);
}

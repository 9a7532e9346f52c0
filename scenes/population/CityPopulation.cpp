// The districts: one spawner a block, whose children are the waypoints of the
// block's sidewalk loop (both ways round) and, last, the container its
// civilians walk in.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"
#include "population/LifeSpawner.h"
#include "population/WayPoint.h"
#include "scenes/city/CityGenerator.h"
#include "scenes/population/PopulationScene.h"

namespace {
// The loop's points, each segment cut into equal parts so the district has a
// free waypoint for every member and one to spare.
std::vector<Vector3> SpawnPoints(const WaypointChain& chain, int members) {
    const size_t n = chain.points.size();
    const int cuts = std::max(1, static_cast<int>(std::ceil((members + 1.0f) / static_cast<float>(n))));
    std::vector<Vector3> points;
    points.reserve(n * cuts);
    for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < cuts; ++c)
            points.push_back(Vec3::Lerp(chain.points[i], chain.points[(i + 1) % n], static_cast<float>(c) / cuts));
    return points;
}

void BuildDistrict(int index, const WaypointChain& chain, Transform& parent, const PopulationOptions& options,
                   const std::vector<Template>& templates) {
    Vector3 centre{0};
    for (Vector3 p : chain.points) centre += p;
    centre /= static_cast<float>(chain.points.size());

    GameObject& district = GameObject::Create("District" + std::to_string(index), &parent);
    district.transform.SetPosition(centre);
    const std::vector<Vector3> points = SpawnPoints(chain, options.membersPerDistrict);
    std::vector<WayPoint*> waypoints;
    for (size_t i = 0; i < points.size(); ++i) {
        GameObject& w = GameObject::Create("WayPoint" + std::to_string(i), &district.transform);
        Vector3 along = points[(i + 1) % points.size()] - points[i];
        w.transform.SetPositionAndRotation(points[i], Quat::LookRotation(Vec3::Normalized(along)));
        auto& waypoint = w.AddComponent<WayPoint>();
        waypoint.Width = chain.width;
        waypoints.push_back(&waypoint);
    }
    for (size_t i = 0; i < waypoints.size(); ++i) {
        waypoints[i]->NextWayPoint = waypoints[(i + 1) % waypoints.size()];
        waypoints[i]->PreviousWayPoint = waypoints[(i + waypoints.size() - 1) % waypoints.size()];
    }
    GameObject& members = GameObject::Create("Members", &district.transform);
    members.transform.SetPosition(centre);
    members.SetActive(false);  // shown when the player comes near

    auto& spawner = district.AddComponent<LifeSpawner>();
    spawner.Traffic = templates;
    spawner.NumberToSpawn = options.membersPerDistrict;
    spawner.SpawnerDistance = options.spawnerDistance;
    spawner.SpawnerObject = &members;
}
}  // namespace

void BuildCityPopulation(const CityLayout& city, Transform& parent, const PopulationOptions& options) {
    // People on the sidewalk pass one another: a crowd of them costs no contacts among themselves.
    Physics::IgnoreLayerCollision(Layers::NPC, Layers::NPC);
    const std::vector<Template> templates = CivilianTemplates();
    for (size_t i = 0; i < city.sidewalkChains.size(); ++i)
        if (!city.sidewalkChains[i].points.empty())
            BuildDistrict(static_cast<int>(i), city.sidewalkChains[i], parent, options, templates);
}

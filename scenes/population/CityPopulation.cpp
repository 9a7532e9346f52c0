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

LifeSpawner& BuildDistrict(int index, const WaypointChain& chain, Transform& parent,
                           const PopulationOptions& options, const std::vector<Template>& templates) {
    Vector3 centre{0};
    for (Vector3 p : chain.points) centre += p;
    centre /= static_cast<float>(chain.points.size());
    return BuildLoopDistrict({.name = "District" + std::to_string(index),
                              .centre = centre,
                              .points = SpawnPoints(chain, options.membersPerDistrict),
                              .width = chain.width,
                              .members = options.membersPerDistrict,
                              .spawnerDistance = options.spawnerDistance},
                             parent, templates);
}
}  // namespace

LifeSpawner& BuildLoopDistrict(const LoopDistrict& d, Transform& parent,
                               const std::vector<Template>& templates) {
    GameObject& district = GameObject::Create(d.name, &parent);
    district.transform.SetPosition(d.centre);
    const size_t n = d.points.size();
    std::vector<WayPoint*> waypoints;
    for (size_t i = 0; i < n; ++i) {
        GameObject& w = GameObject::Create(d.waypointName + std::to_string(i), &district.transform);
        const Vector3 along = d.points[(i + 1) % n] - d.points[i];
        w.transform.SetPositionAndRotation(d.points[i], Quat::LookRotation(Vec3::Normalized(along)));
        auto& waypoint = w.AddComponent<WayPoint>();
        waypoint.Width = d.width;
        waypoints.push_back(&waypoint);
    }
    for (size_t i = 0; i < n; ++i) {
        waypoints[i]->NextWayPoint = waypoints[(i + 1) % n];
        waypoints[i]->PreviousWayPoint = waypoints[(i + n - 1) % n];
    }
    GameObject& members = GameObject::Create(d.containerName, &district.transform);
    members.transform.SetPosition(d.centre);
    members.SetActive(false);  // shown when the player comes near

    auto& spawner = district.AddComponent<LifeSpawner>();
    spawner.Traffic = templates;
    spawner.NumberToSpawn = d.members;
    spawner.SpawnerDistance = d.spawnerDistance;
    spawner.SpawnerObject = &members;
    return spawner;
}

std::vector<LifeSpawner*> BuildCityPopulation(const CityLayout& city, Transform& parent,
                                              const PopulationOptions& options) {
    // People on the sidewalk pass one another: a crowd of them costs no contacts among themselves.
    Physics::IgnoreLayerCollision(Layers::NPC, Layers::NPC);
    const std::vector<Template> templates = CivilianTemplates();
    std::vector<LifeSpawner*> districts;
    for (size_t i = 0; i < city.sidewalkChains.size(); ++i)
        if (!city.sidewalkChains[i].points.empty())
            districts.push_back(
                &BuildDistrict(static_cast<int>(i), city.sidewalkChains[i], parent, options, templates));
    return districts;
}

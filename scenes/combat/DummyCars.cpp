// Parked dummy cars: one beside the robot at the start, one on the lane
// next to it, more spread along the streets. A dummy car only takes damage,
// a push and a spin (and explodes when its health runs out), so the moves
// show on something real before the traffic drives.
#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "population/TrafficCarHealth.h"
#include "scenes/city/CityChains.h"
#include "scenes/city/CityGenerator.h"
#include "scenes/combat/SpecialParts.h"
#include "scenes/forms/FormPieces.h"

using formscene::Shape;

namespace {
constexpr Vector3 kHull{1.9f, 1.4f, 4.2f};
constexpr float kMass = 1200;
constexpr int kHealth = 150, kLifeValue = 10;
constexpr int kStreetCars = 6;
constexpr float kBesideStart = 3.0f;  // metres: its side within the kick radius
constexpr float kKerbSide = 1.4f;     // metres from the lane toward the kerb
constexpr Color kPaints[] = {{0.75f, 0.15f, 0.15f, 1}, {0.2f, 0.35f, 0.7f, 1}, {0.85f, 0.75f, 0.2f, 1},
                             {0.2f, 0.55f, 0.3f, 1},   {0.85f, 0.85f, 0.85f, 1}, {0.25f, 0.25f, 0.28f, 1}};

void Model(GameObject& car, Color paint) {
    Shape("Body", car.transform, PrimitiveShape::Box, {0, 0.6f, 0}, {1.8f, 0.7f, 4.1f}, paint);
    Shape("Cabin", car.transform, PrimitiveShape::Box, {0, 1.15f, -0.2f}, {1.6f, 0.55f, 2.1f},
          Color(0.55f, 0.7f, 0.8f, 1));
    for (float x : {-0.85f, 0.85f})
        for (float z : {-1.3f, 1.3f})
            Shape("Wheel", car.transform, PrimitiveShape::Cylinder, {x, 0.35f, z}, {0.7f, 0.12f, 0.7f},
                  Color(0.08f, 0.08f, 0.08f, 1))
                .transform.SetLocalEulerAngles({0, 0, 90});
}

// The heading of a lane at point i of the road points, toward the next one.
float HeadingAt(const std::vector<Vector3>& points, size_t i) {
    const Vector3 next = points[(i + 1) % points.size()], here = points[i];
    return std::atan2(next.x - here.x, next.z - here.z) * Mathf::Rad2Deg;
}
}  // namespace

GameObject& CarSmoke(Transform& car, const char* name, Color color, float rate, bool burst) {
    GameObject& o = GameObject::Create(name, &car);
    o.transform.SetLocalPosition({0, 1.0f, 1.4f});
    auto& p = o.AddComponent<ParticleSystem>();
    p.main.loop = !burst;
    p.main.duration = burst ? 0.2f : 1.0f;
    p.main.startLifetime = burst ? 0.8f : 1.6f;
    p.main.startSpeed = burst ? 10 : 1.5f;
    p.main.startSize = burst ? 0.9f : 0.6f;
    p.main.startColor = color;
    p.main.gravityModifier = burst ? 0.3f : -0.1f;
    p.main.simulationSpace = ParticleSimulationSpace::World;
    p.emission.rateOverTime = rate;
    if (burst) p.emission.bursts = {{0, 90}};
    p.shape.radius = burst ? 1.0f : 0.3f;
    o.SetActive(false);
    return o;
}

GameObject& MakeDummyCar(const std::string& name, Vector3 position, float heading, Color paint) {
    GameObject& car = GameObject::Create(name);
    car.tag = "DummyCar";
    car.layer = Layers::Vehicle;
    car.transform.SetPositionAndRotation(position, Quat::Euler(0, heading, 0));
    Model(car, paint);

    auto& body = car.AddComponent<Rigidbody>();
    body.mass = kMass;
    body.drag = 0.6f;  // parked: it slides a little after a kick, then stops
    body.angularDrag = 2;
    // It stands until a hit frees it.
    body.constraints = RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ;
    auto& hull = car.AddComponent<BoxCollider>();
    hull.size = kHull;
    hull.center = {0, kHull.y * 0.5f, 0};

    auto& health = car.AddComponent<TrafficCarHealth>();
    health.Health = kHealth;
    health.LifeValue = kLifeValue;
    health.DummyCar = true;
    health.LightSmoke = &CarSmoke(car.transform, "LightSmoke", Color(0.6f, 0.6f, 0.6f, 0.7f), 12, false);
    health.HeavySmoke = &CarSmoke(car.transform, "HeavySmoke", Color(0.15f, 0.15f, 0.15f, 0.85f), 25, false);
    health.DeathExplosion = &CarSmoke(car.transform, "DeathExplosion", Color(1, 0.5f, 0.1f, 1), 0, true);
    return car;
}

void BuildDummyCars(const CityLayout& city) {
    const std::vector<Vector3>& road = city.roadWaypoints;
    if (road.size() < 2) return;
    std::vector<size_t> order(road.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return Vec3::Distance(road[a], city.playerStart) < Vec3::Distance(road[b], city.playerStart);
    });
    // The traffic drives the lanes: parked cars stand at the kerb of the block the lane rings.
    auto atKerb = [&](Vector3 lanePoint) {
        Vector3 centre = lanePoint;
        float nearest = INFINITY;
        for (Vector3 c : city.blockCentres)
            if (float d = Vec3::Distance(Vector3(c.x, lanePoint.y, c.z), lanePoint); d < nearest) {
                nearest = d;
                centre = Vector3(c.x, lanePoint.y, c.z);
            }
        return PushedOut(lanePoint, centre, -kKerbSide);
    };
    int n = 0;
    auto park = [&](Vector3 at, float heading) {
        MakeDummyCar("DummyCar" + std::to_string(n), at + Vector3(0, 0.05f, 0), heading,
                 kPaints[n % std::size(kPaints)]);
        ++n;
    };
    // One at the robot's left, inside its kick radius and clear of its way; one on the lane beside.
    const Vector3 left = Quat::Euler(0, city.playerStartHeading, 0) * Vec3::left;
    park(city.playerStart + left * kBesideStart, city.playerStartHeading);
    const size_t first = order[0];
    park(atKerb(road[first]), HeadingAt(road, first));
    // Along the streets: spread over the road points.
    const size_t step = std::max<size_t>(1, road.size() / kStreetCars);
    for (size_t i = step / 2; i < road.size() && n < 2 + kStreetCars; i += step)
        if (Vec3::Distance(road[i], city.playerStart) > 20) park(atKerb(road[i]), HeadingAt(road, i));
}

// The city's ATMs, food stalls and energy chargers as the city places them:
// off the walkers' lanes and out of the navigation mesh, with a solid body
// the robot and the cars stop at, and a trigger that covers what it serves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshPath.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "population/WayPoint.h"
#include "scenes/GameScenes.h"
#include "session/GameManager.h"
#include "session/ServicePoints.h"
#include "tests/scenes/OpenCity.h"
#include "tests/support/TestWorld.h"

namespace {
constexpr float kWalkerRadius = 0.35f;  // a walker's body beside its lane

// A point's solid body and its trigger, in the world.
struct PointParts {
    ServicePoint* point;
    Bounds body, trigger;
};

std::vector<PointParts> Points() {
    std::vector<PointParts> out;
    for (ServicePoint* point : FindObjectsOfType<ServicePoint>()) {
        PointParts parts{point, {}, {}};
        bool solid = false, trigger = false;
        for (Collider* c : point->gameObject->GetComponentsInChildren<Collider>()) {
            if (c->isTrigger) {
                parts.trigger = c->bounds();
                trigger = true;
            } else {
                parts.body = c->bounds();
                solid = true;
            }
        }
        EXPECT_TRUE(solid) << point->gameObject->name << " has a solid body";
        EXPECT_TRUE(trigger) << point->gameObject->name << " has a trigger";
        out.push_back(parts);
    }
    return out;
}

// How far `p` lies from the footprint (in x and z) of `box`; 0 inside.
float FlatDistance(Vector3 p, const Bounds& box) {
    const float dx = std::max(0.0f, std::abs(p.x - box.center.x) - box.extents.x);
    const float dz = std::max(0.0f, std::abs(p.z - box.center.z) - box.extents.z);
    return std::sqrt(dx * dx + dz * dz);
}

// The nearest the segment a-b comes to the footprint of `box`.
float SegmentDistance(Vector3 a, Vector3 b, const Bounds& box) {
    float nearest = Mathf::Infinity;
    for (int s = 0; s <= 200; ++s) nearest = std::min(nearest, FlatDistance(a + (b - a) * (s / 200.0f), box));
    return nearest;
}

bool FootprintHolds(const Bounds& outer, const Bounds& inner, float margin) {
    return inner.min().x - margin >= outer.min().x - 1e-3f && inner.max().x + margin <= outer.max().x + 1e-3f &&
           inner.min().z - margin >= outer.min().z - 1e-3f && inner.max().z + margin <= outer.max().z + 1e-3f;
}

TEST(CityServicePoints, StandOffTheWalkersLanesOnTheGroundAndOutOfTheMesh) {
    OpenCity city;
    ASSERT_TRUE(city.hub);
    const std::vector<PointParts> points = Points();
    ASSERT_GE(points.size(), 6U) << "three at the start and three around";
    const std::vector<WayPoint*> waypoints = FindObjectsOfType<WayPoint>();
    ASSERT_FALSE(waypoints.empty());

    for (const PointParts& p : points) {
        const std::string name = p.point->gameObject->name;
        SCOPED_TRACE(name);
        // Served from wherever the robot can touch it, and everything it shows within the trigger.
        EXPECT_TRUE(FootprintHolds(p.trigger, p.body, 0.5f)) << "the trigger reaches past the body all round";
        for (Renderer* look : p.point->gameObject->GetComponentsInChildren<Renderer>()) {
            if (look->GetComponent<ParticleSystem>()) continue;
            EXPECT_TRUE(FootprintHolds(p.trigger, look->bounds(), 0)) << look->gameObject->name << " sticks out";
        }

        // It stands on the pavement, not in the road or the air.
        RaycastHit ground;
        const Vector3 foot{p.body.center.x, p.body.min().y + 0.3f, p.body.center.z};
        ASSERT_TRUE(Physics::Raycast(foot, Vec3::down, ground, 1.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore));
        EXPECT_NE(ground.collider->gameObject->tag, std::string("Road"));
        EXPECT_NEAR(ground.point.y, p.body.min().y, 0.05f);

        // No walker's lane passes through it.
        for (WayPoint* w : waypoints) {
            if (!w->NextWayPoint) continue;
            const Vector3 a = w->transform().Position(), b = w->NextWayPoint->transform().Position();
            EXPECT_GE(SegmentDistance(a, b, p.body), w->Width * 0.5f + kWalkerRadius)
                << "the lane " << w->gameObject->name << " at (" << a.x << ", " << a.z << ")";
        }

        // The mesh goes round it: its nearest point lies outside, and a walk past it keeps clear.
        NavMeshHit hit;
        ASSERT_TRUE(NavMesh::SamplePosition({p.body.center.x, ground.point.y, p.body.center.z}, hit, 3, NavMesh::AllAreas));
        EXPECT_GT(FlatDistance(hit.position, p.body), 0.2f) << "no mesh under or on the body";
        const Vector3 facing = p.point->transform().Forward(), right{facing.z, 0, -facing.x};
        const Vector3 front = p.point->transform().Position() + facing * 1.5f;
        NavMeshPath path;
        ASSERT_TRUE(NavMesh::CalculatePath(front - right * 6.0f, front + right * 6.0f, NavMesh::AllAreas, path));
        for (size_t i = 0; i + 1 < path.corners.size(); ++i)
            EXPECT_GT(SegmentDistance(path.corners[i], path.corners[i + 1], p.body), 0.2f) << "leg " << i;
    }
}

// Walked or driven into, a point stops what comes at it; the robot that
// walks up to one is served.
TEST(CityServicePoints, TheRobotAndACarStopAtEachKindAndTheRobotIsServed) {
    OpenCity city;
    ASSERT_TRUE(city.hub);
    GameObject& robot = *city.hub->RobotPlayer;
    ThirdPersonCamera* camera = FindObjectOfType<ThirdPersonCamera>();
    ASSERT_NE(camera, nullptr);
    for (const char* name : {"ATM", "FoodStall", "EnergyCharger"}) {
        SCOPED_TRACE(name);
        GameObject* o = GameObject::Find(name);
        ASSERT_NE(o, nullptr);
        ServicePoint& point = *o->GetComponent<ServicePoint>();
        const Vector3 at = o->transform.Position(), facing = o->transform.Forward();
        // How far in front of the point's middle something stands.
        auto out = [&](const GameObject& g) { return glm::dot(g.transform.Position() - at, facing); };
        const float heading = std::atan2(-facing.x, -facing.z) * Mathf::Rad2Deg;

        // The robot walks at it from 5 m out for 3 s.
        robot.transform.SetPositionAndRotation(at + facing * 5.0f + Vec3::up * 0.3f, Quat::Euler(0, heading, 0));
        camera->horizontalAngle = heading;
        city.test.StepSeconds(0.3f);
        city.test.SetAxis("Vertical", 1);
        float nearest = Mathf::Infinity;
        for (int frame = 0; frame < 180; ++frame) {
            city.test.Step();
            nearest = std::min(nearest, out(robot));
        }
        city.test.SetAxis("Vertical", 0);
        EXPECT_GT(nearest, 0.5f) << "the robot stops at the front";
        EXPECT_LT(nearest, 1.2f) << "having walked up to it";
        EXPECT_TRUE(point.Once) << "and is served";

        // A car-sized body driven at it at 12 m/s stops at it too.
        GameObject& car = GameObject::Create("Car");
        car.transform.SetPositionAndRotation(at + facing * 7.0f + Vec3::up * 0.8f, Quat::Euler(0, heading, 0));
        car.AddComponent<BoxCollider>().size = {1.8f, 1.2f, 4};
        auto& rb = car.AddComponent<Rigidbody>();
        rb.mass = 1200;
        city.test.Step();
        rb.velocity = -facing * 12.0f;
        float carNearest = Mathf::Infinity;
        for (int frame = 0; frame < 90; ++frame) {
            city.test.Step();
            carNearest = std::min(carNearest, out(car));
        }
        EXPECT_GT(carNearest, 2.0f) << "the car's nose met the front";
        Destroy(car);
        robot.transform.SetPosition(at + facing * 30.0f + Vec3::up * 0.3f);
        city.test.Step(2);
    }
}
}  // namespace

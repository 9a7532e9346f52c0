// Small walkable layouts for the navigation tests.
#pragma once
#include <vector>

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshWorld.h"
#include "tests/support/TestWorld.h"

namespace nav_test {

// A flat rectangle at height y, from (x0, z0) to (x1, z1).
inline NavMeshBuildSource Quad(float x0, float z0, float x1, float z1, int area = NavMeshAreas::Walkable, float y = 0) {
    NavMeshBuildSource s;
    s.vertices = {{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}};
    s.triangles = {0, 2, 1, 0, 3, 2};
    s.area = area;
    return s;
}

// A 40 m square of ground with a 10 m building in the middle.
inline std::vector<NavMeshBuildSource> GroundWithBuilding() {
    return {Quad(-20, -20, 20, 20), NavMeshBuildSource::Box({0, 5, 0}, {10, 10, 10}, Quat::identity, 0)};
}

inline NavMeshWorld& Nav(TestWorld& w) { return w.world.GetModule<NavMeshWorld>(); }

inline NavMeshAgent& Agent(TestWorld& w, Vector3 at, float speed = 3.5f) {
    GameObject& o = w.Create("Walker");
    o.transform.SetPosition(at);
    auto& a = o.AddComponent<NavMeshAgent>();
    a.speed = speed;
    return a;
}

}  // namespace nav_test

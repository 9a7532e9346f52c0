// Queries against the current world's navigation mesh (NavMeshWorld). Every
// query of a world without a mesh, or of a point off the mesh, reports no result.
#pragma once
#include <string_view>

#include "platform/engine/Mathf.h"
#include "platform/navigation/NavMeshAreas.h"
#include "platform/navigation/NavMeshPath.h"

struct NavMeshHit {
    Vector3 position{Mathf::Infinity};
    Vector3 normal{0};
    float distance = Mathf::Infinity;
    int mask = 0;  // the area mask of the polygon found
    bool hit = false;
};

namespace NavMesh {
inline constexpr int AllAreas = -1;

// The mesh point nearest `source` within `maxDistance` on the areas of the mask.
bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask);
// The shortest path over the areas of the mask into `path` (its corners are
// replaced). True for a complete or partial path; false, with an invalid
// status and no corners, when the start or the target is off the mesh.
bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path);
// A random mesh point reachable from the mesh point near `center`, at most `radius`
// from it, drawn from the run's seeded generator.
bool RandomPoint(Vector3 center, float radius, int areaMask, Vector3& result);
int GetAreaFromName(std::string_view name);
// The cost of crossing a metre of an area (1 unless set; at least 1).
void SetAreaCost(int area, float cost);
float GetAreaCost(int area);
}  // namespace NavMesh

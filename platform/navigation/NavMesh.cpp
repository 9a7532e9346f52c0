// The NavMesh shortcuts: the current world's NavMeshWorld.
#include "platform/navigation/NavMesh.h"

#include "platform/engine/World.h"
#include "platform/navigation/NavMeshWorld.h"

namespace {
// Looked up on each call and not kept, so a query goes to whichever world is current at that
// moment. A world must be current by then, as the pointer is dereferenced directly.
NavMeshWorld& Current() { return World::Current()->GetModule<NavMeshWorld>(); }
}  // namespace

namespace NavMesh {
bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) {
    return Current().SamplePosition(source, hit, maxDistance, areaMask);
}
bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) {
    return Current().CalculatePath(source, target, areaMask, path);
}
bool RandomPoint(Vector3 center, float radius, int areaMask, Vector3& result) {
    return Current().RandomPoint(center, radius, areaMask, result);
}
// Needs no current world, since names are looked up in NavMeshAreas and not in the module.
int GetAreaFromName(std::string_view name) { return NavMeshAreas::IndexOf(name); }
void SetAreaCost(int area, float cost) { Current().SetAreaCost(area, cost); }
float GetAreaCost(int area) { return Current().GetAreaCost(area); }
}  // namespace NavMesh

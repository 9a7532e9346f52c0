#include "app/bot/MeshRoute.h"

#include "app/bot/Steering.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshPath.h"

namespace steering {
namespace {
constexpr double kRouteInterval = 0.5;  // the route over the mesh is asked for again this often
}  // namespace

Vector3 MeshRoute::Corner(Vector3 at, Vector3 to, double now, float reach) {
    if (now >= next_) {
        next_ = now + kRouteInterval;
        NavMeshPath route;
        if (NavMesh::CalculatePath(at, to, NavMesh::AllAreas, route) && route.corners.size() >= 2)
            corners_ = route.corners;
        else
            corners_.clear();  // off the mesh: straight on
    }
    if (corners_.size() >= 2) return corners_[NextCorner(corners_, at, reach)];
    return to;
}
}  // namespace steering

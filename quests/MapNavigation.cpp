/*
 * Turns two positions into line-renderer points. DoUpdate calculates the minimap route inside the
 * area mask set by Awake and, while the assist is on, a second path over all areas. CornersAt
 * flattens each path to one height, and Show hands the points to a line. MapActivated and
 * FrameSkipLock decide between drawing the second line and emptying it once.
 */
#include "quests/MapNavigation.h"

#include "platform/navigation/NavMesh.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/Image.h"
#include "session/GameManager.h"

namespace {
// The corners of a path over `mask`, each at the height `y`; empty when there is no path.
std::vector<Vector3> CornersAt(Vector3 from, Vector3 to, int mask, float y) {
    NavMeshPath path;
    if (!NavMesh::CalculatePath(from, to, mask, path)) return {};
    for (Vector3& corner : path.corners) corner.y = y;
    return path.corners;
}

void Show(const Ref<LineRenderer>& line, const std::vector<Vector3>& points) {
    if (line) line->SetPositions(points);
}
}  // namespace

void MapNavigation::Awake() {
    // An unknown area (-1) takes the top bit, as a shift by a count taken modulo 32 would.
    const int area = ((NavMesh::GetAreaFromName("MapNavigationStatic") % 32) + 32) % 32;
    // The shift is done on an unsigned 1 so that area 31 is well defined. Area 3, for example,
    // gives the mask 8.
    MapNavigationStatic = static_cast<int>(1u << area);
}

void MapNavigation::DoUpdate(Vector3 from, Vector3 to) {
    wayPoint.clear();
    wayPointPath.clear();
    wayPoint = CornersAt(from, to, MapNavigationStatic, MiniMapOffset);
    // With no route found, wayPoint stays empty but the line keeps the points it last showed.
    if (!wayPoint.empty()) Show(lineRenderer, wayPoint);
    if (MapActivated) {
        FrameSkipLock = false;
        wayPointPath = CornersAt(from, to, NavMesh::AllAreas, PathDrawOffset);
        if (!wayPointPath.empty()) Show(PathLineRenderer, wayPointPath);
    } else if (!FrameSkipLock) {
        HideLineAssist();
        // Later updates skip the emptying until the assist has been on again, which clears the
        // lock.
        FrameSkipLock = true;
    }
}

void MapNavigation::HideLineAssist() { Show(PathLineRenderer, {}); }

void MapNavigation::HideLine() {
    if (GameManager* hub = GameManager::Instance.get()) hub->MapNavigationActive = false;
    Show(lineRenderer, {});
    Show(PathLineRenderer, {});
}

void MapNavigation::TogglePathAssist() {
    MapActivated = !MapActivated;
    if (MapActivationSprite) MapActivationSprite->color = MapActivated ? Color::green() : Color::red();
}

void MapNavigation::Publish(Publisher<MapNavigation>& p) {
    p.Op("HideLineAssist", &MapNavigation::HideLineAssist)
        .Op("HideLine", &MapNavigation::HideLine)
        .Op("TogglePathAssist", &MapNavigation::TogglePathAssist)
        .Field("MapActivated", &MapNavigation::MapActivated);
}

/*
 * Keeps a line drawn over the navigation mesh from the player's map marker to the quest target.
 * Update finds the marker, drops a ray to the ground below it, calculates the path and lets
 * DoUpdate copy its corners to the minimap and road lines. The other methods only change
 * endTransform, which the next Update reads: empty clears both lines, while _endTransform keeps
 * the target for later.
 */
#include "quests/mapPathCreator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/Image.h"
#include "quests/MapPointer.h"

namespace {
const Color kAssistOn = Color::green();
const Color kAssistOff = Color::red();

void Empty(const Ref<LineRenderer>& line) {
    if (line) line->SetPositionCount(0);
}
}  // namespace

void mapPathCreator::Awake() {
    // The first creator stays; a later one destroys itself before it can replace it.
    if (Instance && Instance != this) {
        Destroy(*gameObject);
        return;
    }
    Instance = this;
    Drawpath = NavMeshPath();
}

// The next scene's creator must find the place free, or no path is drawn after a restart.
void mapPathCreator::OnDestroy() {
    // The test matters for a duplicate destroyed by Awake, which must not clear the first
    // creator's entry.
    if (Instance == this) Instance = nullptr;
}

void mapPathCreator::Update() {
    if (!targetSphere) {
        MapPointer* pointer = FindObjectOfType<MapPointer>();
        if (pointer) {
            player = pointer->gameObject;
            targetSphere = player;
        } else if (!pointerMissingLogged_) {
            Debug::Log("mapPathCreator: no MapPointer in the scene");
            pointerMissingLogged_ = true;
        }
        // Ends this frame even when the marker was just found; the path starts with the next
        // Update.
        return;
    }

    RaycastHit hit;
    // Triggers are ignored so that their volumes do not count as ground. When the ray hits
    // nothing, StartTransform keeps the last point found.
    if (Physics::Raycast(targetSphere->transform.Position(), Vec3::down, hit, rayCastDistance, _LayerMask,
                         QueryTriggerInteraction::Ignore))
        StartTransform = hit.point;

    if (!endTransform) {
        Empty(lineRenderer);
        Empty(onRoadLineRenderer);
        return;
    }
    // Infinity is the initial value, so no ground has been found yet and there is no start to
    // calculate from.
    if (StartTransform.x == Mathf::Infinity) return;
    NavMesh::CalculatePath(StartTransform, endTransform->transform.Position(), NavMesh::AllAreas, Drawpath);
    DoUpdate();
}

void mapPathCreator::DoUpdate() {
    if (Drawpath.corners.size() < 2) return;
    wayPoint = Drawpath.corners;
    const int count = static_cast<int>(wayPoint.size());
    if (LineRenderer* map = lineRenderer.get()) {
        map->SetPositionCount(count);
        for (int k = 0; k < count; ++k) map->SetPosition(k, wayPoint[static_cast<size_t>(k)] + lineOffset);
    }
    if (LineRenderer* road = onRoadLineRenderer.get()) {
        road->SetPositionCount(count);
        for (int k = 0; k < count; ++k) road->SetPosition(k, wayPoint[static_cast<size_t>(k)] + RoadlineOffset);
    }
}

void mapPathCreator::SetTarget(GameObject* target) {
    // Both are set so that HideLine can empty the first and ShowLine can bring it back from the
    // second.
    endTransform = target;
    _endTransform = target;
}

void mapPathCreator::ShowLine() { endTransform = _endTransform; }

void mapPathCreator::HideLine() { endTransform = nullptr; }

void mapPathCreator::TogglePathAssist() {
    if (MapActivated) {
        endTransform = nullptr;
        MapActivated = false;
        if (MapActivationSprite) MapActivationSprite->color = kAssistOff;
    } else {
        MapActivated = true;
        endTransform = _endTransform;
        if (MapActivationSprite) MapActivationSprite->color = kAssistOn;
    }
}

Vector3 mapPathCreator::RandomNavSphere(Vector3 origin, float distance, int layermask) {
    // distance is both the radius of the random ball and the search range around the chosen point.
    // With 15, the point lies up to 15 from origin, also above or below it, and the mesh point
    // found may be up to 30 away.
    Vector3 around = Random::InsideUnitSphere() * distance + origin;
    NavMeshHit hit;
    NavMesh::SamplePosition(around, hit, distance, layermask);
    return hit.position;
}

void mapPathCreator::Publish(Publisher<mapPathCreator>& p) {
    p.Op("SetTarget", &mapPathCreator::SetTarget)
        .Op("ShowLine", &mapPathCreator::ShowLine)
        .Op("HideLine", &mapPathCreator::HideLine)
        .Op("TogglePathAssist", &mapPathCreator::TogglePathAssist)
        .Field("endTransform", &mapPathCreator::endTransform)
        .Field("MapActivated", &mapPathCreator::MapActivated)
        .Field("wayPoint", &mapPathCreator::wayPoint);
}

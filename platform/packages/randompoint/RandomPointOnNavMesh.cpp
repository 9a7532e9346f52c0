/*
 * Samples navigation mesh points around its own position, passing over failed and too-near samples
 * until one fits or the tries run out.
 */
#include "platform/packages/randompoint/RandomPointOnNavMesh.h"

#include "platform/engine/GameObject.h"
#include "platform/navigation/NavMesh.h"

void RandomPointOnNavMesh::Publish(Publisher<RandomPointOnNavMesh>& p) {
    p.Op("AttachTo", &RandomPointOnNavMesh::AttachTo)
        .Field("radius", &RandomPointOnNavMesh::radius)
        .Field("minDistance", &RandomPointOnNavMesh::minDistance)
        .Field("maxTries", &RandomPointOnNavMesh::maxTries);
}

void RandomPointOnNavMesh::AttachTo(GameObject* target) {
    if (!target) return;
    transform().SetParent(&target->transform, false);
    transform().SetLocalPosition(Vec3::zero);
}

bool RandomPointOnNavMesh::TryGetPoint(Vector3& point) const {
    Vector3 centre = transform().Position();
    for (int i = 0; i < maxTries; ++i) {
        Vector3 found;
        if (!NavMesh::RandomPoint(centre, radius, areaMask, found)) continue;
        // Heights are levelled first, so only ground distance counts: a point 3 m away and 12 m up
        // measures 3 and is passed over at a minDistance of 10.
        if (Vec3::Distance(Vector3(found.x, centre.y, found.z), centre) < minDistance) continue;
        point = found;
        return true;
    }
    return false;
}

/*
 * Keeps the points of a line and hands them out in world space for drawing. SetPositionCount sets
 * how many there are, and SetPosition then changes one of them, so the count must be raised first.
 */
#include "platform/render/LineRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) count = 0;
    // Going from points A, B to a count of 4 gives A, B, B, B. A count of 0 forgets the last
    // point, so growing again starts from zero.
    Vector3 fill = positions_.empty() ? Vec3::zero : positions_.back();
    positions_.resize(static_cast<size_t>(count), fill);
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer '" + gameObject->name + "': position index " + std::to_string(index) +
                        " is out of bounds of " + std::to_string(positionCount()) + " points");
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    // Unlike SetPosition, a bad index here is not logged.
    if (index < 0 || index >= positionCount()) return Vec3::zero;
    return positions_[static_cast<size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions_;
    std::vector<Vector3> out;
    out.reserve(positions_.size());
    for (Vector3 p : positions_) out.push_back(transform().TransformPoint(p));
    return out;
}

void LineRenderer::Publish(Publisher<LineRenderer>& p) {
    p.Inherit<Renderer>().Field("useWorldSpace", &LineRenderer::useWorldSpace).Field("startWidth", &LineRenderer::startWidth);
}

// A polyline through points, drawn by the app with widths and colours from
// start to end. Points are in world space unless useWorldSpace is off, when
// they are relative to the object.
#pragma once
#include <vector>

#include "platform/render/Renderer.h"

class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with copies of the last point (or zero), or drops points from the end.
    void SetPositionCount(int count);
    // An index outside 0..count-1 is a log line and no change (or zero).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& GetPositions() const { return positions_; }
    // The points in world space, for drawing.
    std::vector<Vector3> WorldPositions() const;
    void SetWidth(float width) { startWidth = endWidth = width; }

    static void Publish(Publisher<LineRenderer>& p);

private:
    std::vector<Vector3> positions_;
};

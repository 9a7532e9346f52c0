// A calculated path: its corner points from start to end and whether it reaches the target.
#pragma once
#include <vector>

#include "platform/engine/Mathf.h"

enum class NavMeshPathStatus {
    PathComplete,  // ends at the target
    PathPartial,   // the target cannot be reached; ends as near to it as the mesh allows
    PathInvalid    // no path (start or target off the mesh, or no mesh)
};

class NavMeshPath {
public:
    std::vector<Vector3> corners;  // start, every turn, end
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
    // The length along the corners.
    float Length() const;
};

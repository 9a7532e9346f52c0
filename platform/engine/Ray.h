// A half line: where it starts and the unit direction it runs in.
#pragma once
#include "platform/engine/Mathf.h"

struct Ray {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};

    Ray() = default;
    Ray(Vector3 o, Vector3 d) : origin(o), direction(Vec3::Normalized(d)) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

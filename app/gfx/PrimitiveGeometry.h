// The triangles of each primitive shape at its native size (Renderer.h): box,
// sphere and quad 1 across; capsule and cylinder 1 across and 2 high; plane 10
// by 10 facing up. Plain data, so it is built and checked without OpenGL.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Mathf.h"
#include "platform/render/Renderer.h"

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;  // triangles
};

MeshData BuildPrimitive(PrimitiveShape shape);

// Geometry on the GPU: the six primitive shapes, uploaded once and drawn
// instanced, and a stream of coloured triangles rebuilt each draw (lines,
// particles, the sky, the UI).
#pragma once
#include <array>
#include <vector>

#include "app/gfx/DrawList.h"
#include "app/gfx/Gl.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Color.h"
#include "platform/render/Renderer.h"

class PrimitiveMeshes {
public:
    PrimitiveMeshes();
    ~PrimitiveMeshes();
    PrimitiveMeshes(const PrimitiveMeshes&) = delete;
    PrimitiveMeshes& operator=(const PrimitiveMeshes&) = delete;

    void Draw(PrimitiveShape shape) const;
    // Draws `count` copies of the shape in one call; the caller has the lit shader bound.
    void DrawInstances(PrimitiveShape shape, const ShapeInstance* instances, int count) const;

private:
    struct Mesh {
        GLuint vao = 0, vbo = 0, ebo = 0, instances = 0;
        GLsizei count = 0;
    };
    std::array<Mesh, 6> meshes_{};
};

struct ColorVertex {
    Vector3 position;
    Color color;
};

class ColorTriangles {
public:
    ColorTriangles();
    ~ColorTriangles();
    ColorTriangles(const ColorTriangles&) = delete;
    ColorTriangles& operator=(const ColorTriangles&) = delete;

    void Clear() { vertices_.clear(); }
    bool Empty() const { return vertices_.empty(); }
    void Triangle(const ColorVertex& a, const ColorVertex& b, const ColorVertex& c);
    // Two triangles: a b c and a c d.
    void Quad(const ColorVertex& a, const ColorVertex& b, const ColorVertex& c, const ColorVertex& d);
    // Uploads and draws what was added; the caller has the shader bound.
    void Draw();

private:
    std::vector<ColorVertex> vertices_;
    GLuint vao_ = 0, vbo_ = 0;
};

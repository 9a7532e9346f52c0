/*
 * Builds the vertices and indices of each primitive shape on the CPU. BuildPrimitive picks one
 * builder; flat faces go through AddQuad, while round bodies are a profile of rings that Revolve
 * sweeps about the y axis. These helpers append to the mesh they are given and offset their
 * indices by the vertex count they found on entry, so pieces such as a cylinder's side and its two
 * caps can share one mesh.
 */
#include "app/gfx/PrimitiveGeometry.h"

#include <cmath>

namespace {
constexpr int kSegments = 24;  // around
constexpr int kRings = 12;     // pole to pole

// Corners must go round the edge in order, counter-clockwise seen from the side n points to. They
// split along a-c into triangles a b c and a c d. The four vertices are not shared with other
// quads, which keeps box edges sharp.
void AddQuad(MeshData& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n) {
    auto base = static_cast<uint32_t>(m.vertices.size());
    for (Vector3 p : {a, b, c, d}) m.vertices.push_back({p, n});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

MeshData Box() {
    MeshData m;
    const float h = 0.5f;
    AddQuad(m, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, Vec3::right);
    AddQuad(m, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}, Vec3::left);
    AddQuad(m, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, Vec3::up);
    AddQuad(m, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, Vec3::down);
    AddQuad(m, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, Vec3::forward);
    AddQuad(m, {h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, Vec3::back);
    return m;
}

// A surface of revolution about y: rings of (radius, y, normal y) from bottom to top.
struct Ring {
    float radius, y, ny, nr;  // the normal's up and outward parts
};

// Each ring gets kSegments + 1 vertices: the last, at a full turn, repeats the first position, so
// the index loop needs no wrap-around. Rings are joined in list order. A ring of radius 0 puts its
// whole row on one point, which leaves triangles of no area there.
void Revolve(MeshData& m, const std::vector<Ring>& rings) {
    auto base = static_cast<uint32_t>(m.vertices.size());
    for (const Ring& r : rings)
        for (int s = 0; s <= kSegments; ++s) {
            float a = 2 * Mathf::PI * s / kSegments;
            Vector3 out(std::sin(a), 0, std::cos(a));
            m.vertices.push_back({Vector3(out.x * r.radius, r.y, out.z * r.radius),
                                  Vec3::Normalized(out * r.nr + Vector3(0, r.ny, 0))});
        }
    const uint32_t row = kSegments + 1;
    // Written as i + 1 < size so an empty list does not wrap below zero. With base 0 and rows of
    // 25, i = 1 and s = 0 give a = 25, b = 26, c = 50, d = 51.
    for (uint32_t i = 0; i + 1 < rings.size(); ++i)
        for (uint32_t s = 0; s < static_cast<uint32_t>(kSegments); ++s) {
            uint32_t a = base + i * row + s, b = a + 1, c = a + row, d = c + 1;
            m.indices.insert(m.indices.end(), {a, c, b, b, c, d});
        }
}

// Rings of a half sphere of radius r about a centre height, bottom to top: the
// lower half from its pole to its equator, the upper half from its equator to its pole.
void HemisphereRings(std::vector<Ring>& rings, float r, float centreY, bool top) {
    for (int i = 0; i <= kRings / 2; ++i) {
        float angle = Mathf::PI * 0.5f * static_cast<float>(i) / (kRings / 2);
        float y = top ? std::sin(angle) : -std::cos(angle);
        float radius = top ? std::cos(angle) : std::sin(angle);
        // On a unit circle the point is its own normal, so y and radius serve unscaled as the
        // normal's parts.
        rings.push_back({radius * r, centreY + y * r, y, radius});
    }
}

MeshData Sphere() {
    MeshData m;
    std::vector<Ring> rings;
    for (int i = 0; i <= kRings; ++i) {
        float polar = Mathf::PI * static_cast<float>(i) / kRings;  // 0 at the bottom pole
        float y = -std::cos(polar), r = std::sin(polar);
        rings.push_back({r * 0.5f, y * 0.5f, y, r});
    }
    Revolve(m, rings);
    return m;
}

// A fan round a centre vertex. The rim is added again instead of reusing the side's vertices,
// because its normals point along y and not outward. The triangle order flips with the direction.
void Cap(MeshData& m, float y, float radius, bool up) {
    auto centre = static_cast<uint32_t>(m.vertices.size());
    Vector3 n = up ? Vec3::up : Vec3::down;
    m.vertices.push_back({Vector3(0, y, 0), n});
    for (int s = 0; s <= kSegments; ++s) {
        float a = 2 * Mathf::PI * s / kSegments;
        m.vertices.push_back({Vector3(std::sin(a) * radius, y, std::cos(a) * radius), n});
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(kSegments); ++s) {
        uint32_t a = centre + 1 + s, b = a + 1;
        if (up)
            m.indices.insert(m.indices.end(), {centre, a, b});
        else
            m.indices.insert(m.indices.end(), {centre, b, a});
    }
}

MeshData Cylinder() {
    MeshData m;
    Revolve(m, {{0.5f, -1, 0, 1}, {0.5f, 1, 0, 1}});
    Cap(m, 1, 0.5f, true);
    Cap(m, -1, 0.5f, false);
    return m;
}

MeshData Capsule() {
    MeshData m;
    std::vector<Ring> rings;
    // The lower rings run from y -1 to -0.5 and the upper from 0.5 to 1. Revolve joins the two
    // equators, and that band is the straight wall.
    HemisphereRings(rings, 0.5f, -0.5f, false);
    HemisphereRings(rings, 0.5f, 0.5f, true);
    Revolve(m, rings);
    return m;
}

MeshData Plane() {
    MeshData m;
    AddQuad(m, {-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, Vec3::up);
    return m;
}

MeshData Quad() {
    MeshData m;
    AddQuad(m, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, Vec3::back);
    return m;
}
}  // namespace

MeshData BuildPrimitive(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Box:
            return Box();
        case PrimitiveShape::Sphere:
            return Sphere();
        case PrimitiveShape::Capsule:
            return Capsule();
        case PrimitiveShape::Cylinder:
            return Cylinder();
        case PrimitiveShape::Plane:
            return Plane();
        case PrimitiveShape::Quad:
            return Quad();
    }
    // Reached only by a value outside the listed shapes, which then shows as a box.
    return Box();
}

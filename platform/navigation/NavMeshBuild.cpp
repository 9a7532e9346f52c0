#include "platform/navigation/NavMeshBuild.h"

NavMeshBuildSource NavMeshBuildSource::Box(Vector3 center, Vector3 size, Quaternion rotation, int area) {
    NavMeshBuildSource s;
    s.area = area;
    s.solid = true;
    Vector3 half = glm::abs(size) * 0.5f;
    for (int i = 0; i < 8; ++i) {
        Vector3 local((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z);
        s.vertices.push_back(center + rotation * local);
    }
    // Corner i has bit 0 for +x, bit 1 for +y, bit 2 for +z. Each face is wound so
    // that (b - a) x (c - a) points out of the box.
    const int faces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    for (auto& f : faces) {
        Vector3 a = s.vertices[f[0]], b = s.vertices[f[1]], c = s.vertices[f[2]];
        Vector3 outward = (a + c) * 0.5f - center;
        bool flip = glm::dot(glm::cross(b - a, c - a), outward) < 0;
        int q[4] = {f[0], f[1], f[2], f[3]};
        if (flip) std::swap(q[1], q[3]);
        s.triangles.insert(s.triangles.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    }
    return s;
}

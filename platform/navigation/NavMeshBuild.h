// The input of a navigation mesh build: triangles tagged with an area, and the
// agent size and resolution the mesh is built for.
#pragma once
#include <vector>

#include "platform/engine/Mathf.h"
#include "platform/navigation/NavMeshAreas.h"

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;   // the highest step walked up
    float agentSlope = 45.0f;  // the steepest walkable slope, degrees
    float cellSize = 0.3f;     // horizontal resolution, metres
    float cellHeight = 0.2f;
    int tileSize = 256;        // cells along a tile's side
    // How far from the mesh a path's start, target or an agent may be and still be placed on it.
    Vector3 queryExtents{2, 4, 2};
    bool operator==(const NavMeshBuildSettings&) const = default;
};

struct NavMeshBuildSource {
    std::vector<Vector3> vertices;  // world space
    std::vector<int> triangles;     // three indices a triangle
    int area = NavMeshAreas::Walkable;
    // A closed volume (a building block): nothing is walkable inside it, only on top.
    bool solid = false;
    bool operator==(const NavMeshBuildSource&) const = default;

    // A box as twelve triangles, world space, marked solid.
    static NavMeshBuildSource Box(Vector3 center, Vector3 size, Quaternion rotation, int area);
};

// Builds Detour tiles from triangles with Recast. Private to platform/navigation.
#pragma once
#include <DetourNavMesh.h>

#include <memory>
#include <vector>

#include "platform/navigation/NavMeshBuild.h"
#include "platform/navigation/NavMeshWorld.h"

namespace navigation {

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

// Polygons carry area index + 1 as their Detour area (0 is Recast's "not walkable")
// and the area's mask bit as their flags.
inline unsigned char DetourArea(int area) { return static_cast<unsigned char>(area + 1); }
inline int AreaOf(unsigned char detourArea) { return detourArea - 1; }

// A tiled mesh of the sources, or null (with report.ok false) when nothing is walkable.
NavMeshPtr BuildTiledMesh(const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& settings,
                          NavMeshBuildReport& report);

}  // namespace navigation

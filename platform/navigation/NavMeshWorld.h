// The navigation mesh of a World (world.GetModule<NavMeshWorld>()) and the
// crowd of its agents, on Recast / Detour / DetourCrowd.
//
// Build() makes a tiled mesh from triangles and keeps it until the next build,
// Clear() or the scene's unloading. Each frame, after the per-frame callbacks,
// the agents move by the frame's scaled time step (none at time scale 0).
#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Module.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshBuild.h"

class NavMeshAgent;
class NavMeshSurface;

struct NavMeshBuildReport {
    bool ok = false;
    int tiles = 0;
    int polygons = 0;
    Vector3 boundsMin{0}, boundsMax{0};
};

class NavMeshWorld : public Module {
public:
    NavMeshWorld();
    ~NavMeshWorld() override;

    // Replaces the mesh; on failure (nothing walkable) the world has no mesh and a line is logged.
    NavMeshBuildReport Build(const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& settings);
    void Clear();
    bool HasMesh() const;
    const NavMeshBuildSettings& Settings() const;
    int Version() const;  // goes up with every build and clear

    bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) const;
    bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) const;
    bool RandomPoint(Vector3 center, float radius, int areaMask, Vector3& result) const;
    void SetAreaCost(int area, float cost);
    float GetAreaCost(int area) const;

    // Called by the components as they switch on and off.
    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    bool SetDestination(NavMeshAgent& agent, Vector3 target);
    void ResetPath(NavMeshAgent& agent);
    bool Warp(NavMeshAgent& agent, Vector3 position);
    void RequestBuild(NavMeshSurface& surface);
    // The agent's remaining distance and steering target, from its path's corners
    // as the crowd last left them: worked out only when read.
    void WalkCorners(const NavMeshAgent& agent) const;

    // Moves the agents by `step` seconds.
    void MoveAgents(float step);

    void BeginFrame() override;
    void Update(float step) override { MoveAgents(step); }
    void SceneUnloading() override;
    void SceneLoaded() override;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

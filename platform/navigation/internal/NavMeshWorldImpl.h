// The Detour side of NavMeshWorld. Private to platform/navigation.
#pragma once
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/NavMeshWorld.h"
#include "platform/navigation/internal/NavMeshBuilder.h"
#include "platform/navigation/internal/PathGraph.h"

namespace navigation {
struct QueryDeleter {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
struct CrowdDeleter {
    void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};

struct AgentEntry {
    NavMeshAgent* agent = nullptr;
    int crowdIndex = -1;        // -1: off the mesh
    int placedForVersion = -1;  // the mesh version of the last placement try
    Vector3 triedAt{Mathf::Infinity};
    Vector3 written{Mathf::Infinity};  // where the world last put the object
    bool wantsTarget = false;          // keeps its destination across re-placements
    bool cornersDue = false;           // moved by the crowd along a planned path: corners not yet walked
};
}  // namespace navigation

struct NavMeshWorld::Impl {
    navigation::NavMeshPtr mesh;
    std::unique_ptr<dtNavMeshQuery, navigation::QueryDeleter> query;
    std::unique_ptr<dtCrowd, navigation::CrowdDeleter> crowd;
    navigation::PathGraph graph;  // for CalculatePath
    NavMeshBuildSettings settings;
    int version = 0;
    float areaCosts[NavMeshAreas::Count];
    std::vector<std::unique_ptr<navigation::AgentEntry>> agents;  // by slot; null when free
    std::vector<int> freeAgents;
    std::map<int, int> crowdFilters;  // area mask -> the crowd's filter index
    std::vector<Ref<NavMeshSurface>> pendingBuilds;
    bool crowdFullReported = false;
    // The agents the crowd has room for. Detour walks every slot at each update,
    // so it starts with what a scene needs and doubles when full, up to its limit.
    int crowdRoom = 64;

    dtQueryFilter Filter(int areaMask) const;
    // The mesh point nearest `p` within the settings' extents.
    bool Nearest(Vector3 p, int areaMask, dtPolyRef& ref, Vector3& point) const;
    bool Nearest(Vector3 p, Vector3 extents, const dtQueryFilter& filter, dtPolyRef& ref, Vector3& point) const;
    int CrowdFilterFor(int areaMask);
    dtCrowdAgentParams ParamsOf(const NavMeshAgent& a);

    // Agents.
    bool Place(navigation::AgentEntry& e, Vector3 at);
    void Unplace(navigation::AgentEntry& e);
    void ReadBack(navigation::AgentEntry& e, float step);
    void WalkCorners(navigation::AgentEntry& e);  // before anything changes the agent's corridor
    bool FarFromEnd(const NavMeshAgent& a, float within) const;
    void BuildPending();
    void ResetCrowd();
};

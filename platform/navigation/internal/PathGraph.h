// The polygons of a navigation mesh as a flat graph of portals (the middles of
// the borders polygons share), searched with A* guided by landmark distances
// (ALT). A city-wide path takes a few hundred steps here, where Detour's own
// search visits most of the mesh. Private to platform/navigation.
#pragma once
#include <DetourNavMesh.h>

#include <cstdint>
#include <vector>

#include "platform/engine/Mathf.h"

namespace navigation {

class PathGraph {
public:
    static constexpr int kLandmarks = 8;
    // The search may return a path up to this factor longer than the shortest
    // over the portals, for far fewer steps; the corners drawn from it differ
    // by a percent or two in a city.
    static constexpr float kHeuristicWeight = 1.1f;

    // Reads the mesh's polygons and links; `areaCosts` by area index.
    void Build(const dtNavMesh& mesh, const float* areaCosts);
    // The landmark distances follow the costs: call after a cost changes.
    void SetCosts(const float* areaCosts);
    void Clear();

    // The polygons from `start` (at startPos) toward `end` (at endPos), over polygons
    // whose flags meet `includeFlags`. False when the start polygon is not usable.
    // `complete` says whether it reaches `end`; otherwise it ends where the search
    // came nearest to endPos.
    bool Find(dtPolyRef start, Vector3 startPos, dtPolyRef end, Vector3 endPos, unsigned short includeFlags,
              std::vector<dtPolyRef>& out, bool& complete) const;

private:
    struct Portal {
        Vector3 middle;
        int a, b;                     // the polygons either side
        float landmark[kLandmarks];  // the distance from each landmark
    };
    // A search state: standing at a portal's middle, having come through polygon `via`.
    struct State {
        float g;
        int parent;  // the portal before, -1 from the start point
        int via;
        uint32_t seen, closed;  // the stamp of the search that reached / finished it
    };
    int IndexOf(dtPolyRef ref) const;
    std::vector<int> Reachable(int source, std::vector<char>& seen) const;
    void ComputeLandmarks();
    void Dijkstra(int source, std::vector<float>& dist) const;

    const dtNavMesh* mesh_ = nullptr;
    std::vector<int> tileBase_;  // first polygon index of each tile slot
    std::vector<dtPolyRef> refs_;
    std::vector<unsigned short> flags_;
    std::vector<unsigned char> areas_;
    std::vector<float> polyCost_;
    std::vector<Portal> portals_;
    std::vector<int> portalStart_, portalList_;  // polygon i's portals: portalList_[portalStart_[i] .. portalStart_[i + 1])
    int landmarks_ = 0;

    // Search scratch, reused from query to query.
    mutable std::vector<State> states_;
    mutable uint32_t stamp_ = 0;
    mutable std::vector<std::pair<float, int>> open_;
};

}  // namespace navigation

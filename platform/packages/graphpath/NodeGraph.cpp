/*
 * Searches outward from the start with a cheapest-first queue, recording each node's best cost and
 * predecessor, then rebuilds the route by walking the predecessors back from the end.
 */
#include "platform/packages/graphpath/NodeGraph.h"

#include <algorithm>
#include <limits>
#include <queue>
#include <unordered_map>

#include "platform/engine/GameObject.h"

NodePath NodeGraph::GetShortestPath(PathNode* start, PathNode* end) const {
    NodePath path;
    if (!start || !end) return path;
    std::unordered_map<PathNode*, float> cost;
    std::unordered_map<PathNode*, PathNode*> from;
    using Entry = std::pair<float, PathNode*>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    auto inGraph = [this](PathNode* n) {
        return std::any_of(nodes.begin(), nodes.end(), [n](const Ref<PathNode>& r) { return r.get() == n; });
    };
    cost[start] = 0;
    open.push({0, start});
    while (!open.empty()) {
        auto [c, node] = open.top();
        open.pop();
        // A node is queued again when a cheaper way to it turns up, and its old entry stays
        // behind: of entries 7 and 9 for one node, the 7 is expanded and the 9 dropped here.
        if (c > cost[node]) continue;
        if (node == end) break;
        for (const Ref<PathNode>& link : node->connections) {
            PathNode* next = link.get();
            if (!next || !inGraph(next)) continue;
            float through = c + Vec3::Distance(node->transform().Position(), next->transform().Position());
            auto known = cost.find(next);
            if (known != cost.end() && known->second <= through) continue;
            cost[next] = through;
            from[next] = node;
            open.push({through, next});
        }
    }
    if (!cost.count(end)) return path;
    // The walk stops at the start, which needs no predecessor; when start and end are the same
    // node the path is that node alone, with length 0.
    for (PathNode* n = end; n; n = n == start ? nullptr : from[n]) path.nodes.insert(path.nodes.begin(), n);
    path.length = cost[end];
    return path;
}

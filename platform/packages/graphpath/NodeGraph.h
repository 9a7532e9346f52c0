// A graph of scene nodes joined by one-way links, and the shortest path over
// it (Dijkstra's algorithm, each link costing the distance between its nodes).
#pragma once
#include <vector>

#include "platform/engine/Component.h"

class PathNode : public Component {
public:
    std::vector<Ref<PathNode>> connections;  // the nodes reached from this one

    static void Publish(Publisher<PathNode>& p) { p.Field("connections", &PathNode::connections); }
};

// The nodes of a path, start to end, and its length; empty when the end cannot be reached.
struct NodePath {
    std::vector<Ref<PathNode>> nodes;
    float length = 0;
};

class NodeGraph : public Component {
public:
    std::vector<Ref<PathNode>> nodes;

    // The shortest path from `start` to `end` over the graph's nodes.
    NodePath GetShortestPath(PathNode* start, PathNode* end) const;

    static void Publish(Publisher<NodeGraph>& p) { p.Field("nodes", &NodeGraph::nodes); }
};

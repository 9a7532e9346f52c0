// Walks the shortest path through a node graph from one node to another, a
// little each frame.
#pragma once
#include "platform/engine/Component.h"
#include "platform/packages/graphpath/NodeGraph.h"

class Follower : public Component {
public:
    Ref<NodeGraph> m_Graph;
    Ref<PathNode> m_Start, m_End;
    float m_Speed = 0.01f;  // units a frame, at most
    NodePath m_Path;
    Ref<PathNode> m_Current;  // the node being walked to; empty once the path is done

    // Plans the path and walks it from its first node.
    void Follow();

    static void Publish(Publisher<Follower>& p);

protected:
    void Start() override;
    void Update() override;

private:
    Coroutine FollowPath();
    CoroutineHandle walk_;
};

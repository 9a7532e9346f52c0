/*
 * Follow plans the path and starts FollowPath, which names one node after another in m_Current;
 * Update does the moving, and the coroutine waits until the position matches before it goes on.
 */
#include "population/Follower.h"

#include "platform/engine/GameObject.h"

void Follower::Start() { Follow(); }

void Follower::Follow() {
    if (NodeGraph* graph = m_Graph.get()) m_Path = graph->GetShortestPath(m_Start.get(), m_End.get());
    else m_Path = {};
    // The old walk ends first, or two coroutines would both write m_Current.
    StopCoroutine(walk_);
    walk_ = StartCoroutine(FollowPath());
}

Coroutine Follower::FollowPath() {
    if (m_Path.nodes.empty() || !m_Path.nodes.front()) co_return;
    transform().SetPosition(m_Path.nodes.front()->transform().Position());
    for (const Ref<PathNode>& node : m_Path.nodes) {
        if (!node) break;
        m_Current = node;
        co_await WaitUntil([this] {
            PathNode* current = m_Current.get();
            // Exact equality works because MoveTowards lands on its target rather than passing it:
            // at speed 0.01, a distance of 0.025 goes to 0.015, 0.005 and then 0.
            return !current || transform().Position() == current->transform().Position();
        });
    }
    m_Current = nullptr;
}

void Follower::Update() {
    if (PathNode* current = m_Current.get())
        transform().SetPosition(Vec3::MoveTowards(transform().Position(), current->transform().Position(), m_Speed));
}

void Follower::Publish(Publisher<Follower>& p) {
    p.Op("Follow", &Follower::Follow)
        .Field("m_Start", &Follower::m_Start)
        .Field("m_End", &Follower::m_End)
        .Field("m_Speed", &Follower::m_Speed)
        .Field("m_Current", &Follower::m_Current);
}

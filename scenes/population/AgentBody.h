// A figure on foot that a navigation agent carries (gangsters, officers,
// droids): a capsule 1.8 m tall, a body that only takes the bumps, so it
// neither falls nor tips, and the agent itself.
#pragma once

class GameObject;
class NavMeshAgent;

struct AgentBodyValues {
    float capsuleRadius;
    float mass;
    float speed;         // m/s
    float acceleration;  // m/s²
    float agentRadius;
};

NavMeshAgent& AddAgentBody(GameObject& figure, const AgentBodyValues& values);

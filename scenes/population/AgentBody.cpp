/*
 * Builds the physical side of a walking figure: a capsule, a rigid body whose drag of 8 soon stops
 * a push, and an agent as tall as the capsule, returned for further tuning.
 */
#include "scenes/population/AgentBody.h"

#include "platform/engine/GameObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

NavMeshAgent& AddAgentBody(GameObject& figure, const AgentBodyValues& values) {
    constexpr float kHeight = 1.8f;
    auto& capsule = figure.AddComponent<CapsuleCollider>();
    // Half the height as centre puts the capsule's foot at the figure's origin.
    capsule.center = {0, kHeight * 0.5f, 0};
    capsule.height = kHeight;
    capsule.radius = values.capsuleRadius;
    auto& body = figure.AddComponent<Rigidbody>();
    body.mass = values.mass;
    body.drag = 8;
    body.useGravity = false;
    body.constraints = RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY;
    auto& agent = figure.AddComponent<NavMeshAgent>();
    agent.speed = values.speed;
    agent.acceleration = values.acceleration;
    agent.angularSpeed = 360;
    agent.radius = values.agentRadius;
    agent.height = kHeight;
    return agent;
}

/*
 * Connects an agent to its world's navigation module, which does the planning and moving. Enabling
 * registers the agent, and the calls then forward through world_; without it, commands fail or do
 * nothing and reads return the stored value.
 */
#include "platform/navigation/NavMeshAgent.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/navigation/NavMeshWorld.h"

// Takes the object's own world, which need not be the current one.
void NavMeshAgent::OnEnable() { gameObject->world().GetModule<NavMeshWorld>().Register(*this); }

void NavMeshAgent::OnDisable() {
    if (world_) world_->Unregister(*this);
}

bool NavMeshAgent::SetDestination(Vector3 target) { return world_ && world_->SetDestination(*this, target); }

void NavMeshAgent::ResetPath() {
    if (world_) world_->ResetPath(*this);
}

bool NavMeshAgent::Warp(Vector3 position) { return world_ && world_->Warp(*this, position); }

float NavMeshAgent::remainingDistance() const {
    // WalkCorners brings the distance and the steering target up to date; both fields are mutable
    // so that a const read can do this. Reading remainingDistance_ directly could give a value
    // from before the last move.
    if (world_) world_->WalkCorners(*this);
    return remainingDistance_;
}

Vector3 NavMeshAgent::steeringTarget() const {
    if (world_) world_->WalkCorners(*this);
    return steeringTarget_;
}

void NavMeshAgent::Publish(Publisher<NavMeshAgent>& p) {
    p.Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height)
        .Field("baseOffset", &NavMeshAgent::baseOffset)
        .Field("updatePosition", &NavMeshAgent::updatePosition)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Field("isStopped", &NavMeshAgent::isStopped)
        .Field("areaMask", &NavMeshAgent::areaMask)
        .Op("ResetPath", &NavMeshAgent::ResetPath);
}

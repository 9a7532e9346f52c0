#include "platform/packages/drone/DronePropellers.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/packages/drone/DroneMovement.h"

void DronePropellers::Publish(Publisher<DronePropellers>& p) {
    p.Field("propellers", &DronePropellers::propellers)
        .Field("idleSpeed", &DronePropellers::idleSpeed)
        .Field("baseSpeed", &DronePropellers::baseSpeed)
        .Field("speeds", &DronePropellers::speeds);
}

void DronePropellers::Awake() { SetUp(); }

void DronePropellers::Update() {
    RotationInputStep();
    RotationDifferentialStep(Time::deltaTime());
}

void DronePropellers::SetUp() {
    drone = GetComponentInParent<DroneMovement>();
    speeds.assign(propellers.size(), idleSpeed);
}

void DronePropellers::RotationInputStep() {
    float climb = drone ? drone->upwardInput - drone->downwardInput : 0.0f;
    baseSpeed = idleSpeed + climb * climbSpeed;
}

void DronePropellers::RotationDifferentialStep(float step) {
    DroneMovement* d = drone.get();
    // The push asked of the drone, in its own axes: x right, z forward; the turn spins one diagonal pair up.
    Vector3 push = d ? Vector3(d->rightwardInput - d->leftwardInput, 0, d->forwardInput - d->backwardInput) : Vec3::zero;
    float turn = d ? d->turnRightInput - d->turnLeftInput : 0.0f;
    speeds.resize(propellers.size(), idleSpeed);
    for (size_t i = 0; i < propellers.size(); ++i) {
        GameObject* prop = propellers[i].get();
        if (!prop) continue;
        Vector3 where = Vec3::Normalized(prop->transform.LocalPosition() * Vector3(1, 0, 1));
        float tip = -glm::dot(where, push);  // a propeller behind the push spins up to tip the drone toward it
        float pair = where.x * where.z >= 0 ? turn : -turn;
        speeds[i] = baseSpeed + (tip + pair) * differentialSpeed;
        prop->transform.Rotate(Vec3::up, speeds[i] * step);
    }
}

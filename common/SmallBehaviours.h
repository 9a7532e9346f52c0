// One-job components the scenes are assembled from: a renderer's draw order,
// a ragdoll put back in its place, the driving AI's brake zones and a
// collision log for designers.
#pragma once
#include "platform/engine/Component.h"

// Sets its renderer's sorting order to Order whenever it is enabled.
class MeshRendererOrder : public Component {
public:
    int Order = 0;

    static void Publish(Publisher<MeshRendererOrder>& p);

protected:
    void OnEnable() override;
};

// Puts its object back at its parent's origin, unturned, whenever it is switched off.
class RagDollResetter : public Component {
protected:
    void OnDisable() override;
};

// A zone the vehicle package's driving AI slows to targetSpeed in; no behaviour of its own.
class AIBrakeZone : public Component {
public:
    float targetSpeed = 50;

    static void Publish(Publisher<AIBrakeZone>& p);
};

// Writes every collision it meets to the debug log.
class ColliderCheck : public Component {
protected:
    void OnCollisionEnter(const Collision& collision) override;
};

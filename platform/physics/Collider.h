// Colliders: the shapes that touch, block rays and fill trigger volumes.
//
// A collider takes part while it is enabled on an active object. It belongs to
// the nearest enabled Rigidbody on its object or a parent (attachedRigidbody)
// and moves with it; without one it is static and follows its transform, so a
// trigger object can still be moved by hand. Its fields are read when it is
// switched on, at the next physics sync, and whenever its transform (or a
// parent's) changes: a standing collider costs nothing per step.
//
// Contacts (see PhysicsWorld.h for the full rules): OnTriggerEnter / Stay / Exit
// and OnCollisionEnter / Stay / Exit reach every enabled component on the
// collider's object and on its body's object, in the physics step.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Bounds.h"  // one box type for renderers and colliders

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    bool isTrigger = false;  // a volume that reports contacts but blocks nothing
    float friction = 0.6f;
    float bounciness = 0.0f;  // 0..1

    // The body this collider moves with, or null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // The world-space box around the shape.
    Bounds bounds() const;
    // The layer and tag of its object.
    int layer() const;
    const std::string& tag() const;

    static void Publish(Publisher<Collider>&);

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The shape in the collider's own space (before the object's scale).
    enum class ShapeKind { Box, Sphere, Capsule, Mesh };
    virtual ShapeKind Kind() const = 0;
    virtual Bounds LocalBounds() const = 0;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;  // set while registered
    int32_t slot_ = -1;              // the physics world's entry
    Ref<Rigidbody> attached_;        // kept by the physics world while registered
};

class BoxCollider : public Collider {
public:
    Vector3 center{0};
    Vector3 size{1};
    static void Publish(Publisher<BoxCollider>&);

protected:
    ShapeKind Kind() const override { return ShapeKind::Box; }
    Bounds LocalBounds() const override { return {center, size}; }
};

class SphereCollider : public Collider {
public:
    Vector3 center{0};
    float radius = 0.5f;
    static void Publish(Publisher<SphereCollider>&);

protected:
    ShapeKind Kind() const override { return ShapeKind::Sphere; }
    Bounds LocalBounds() const override { return {center, Vector3(radius * 2)}; }
};

class CapsuleCollider : public Collider {
public:
    Vector3 center{0};
    float radius = 0.5f;
    float height = 2.0f;  // end to end, caps included
    int direction = 1;    // the axis it runs along: 0 x, 1 y, 2 z
    static void Publish(Publisher<CapsuleCollider>&);

protected:
    ShapeKind Kind() const override { return ShapeKind::Capsule; }
    Bounds LocalBounds() const override;
};

// A static triangle mesh (buildings, ground). On a body it moves with the body
// but takes no part in the body's motion.
class MeshCollider : public Collider {
public:
    // Vertices in the object's space; three indices a triangle.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }
    uint32_t meshVersion() const { return version_; }
    static void Publish(Publisher<MeshCollider>&);

protected:
    ShapeKind Kind() const override { return ShapeKind::Mesh; }
    Bounds LocalBounds() const override;

private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    uint32_t version_ = 0;
};

// An agent walking over the navigation mesh. While it is enabled on an active
// object and stands on the mesh, the navigation world moves it each frame
// (after the per-frame callbacks) toward its destination, steering round the
// other agents. An agent off the mesh does not move and cannot take a
// destination; it is placed on the mesh again by Warp, by being moved onto the
// mesh, or when a mesh is built under it.
#pragma once
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/navigation/NavMesh.h"

class NavMeshWorld;

class NavMeshAgent : public Component {
public:
    float speed = 3.5f;          // m/s
    float angularSpeed = 120.0f; // degrees a second, turning toward the way it moves
    float acceleration = 8.0f;   // m/s²
    float stoppingDistance = 0;  // stops this far short of the destination
    float radius = 0.5f;
    float height = 2.0f;
    float baseOffset = 0;        // the object stands this high above the mesh
    // It slows down within two radii of its destination, and stops `stoppingDistance` short of it.
    bool updatePosition = true;  // false: the agent plans and steers, something else moves the object
    bool updateRotation = true;
    bool isStopped = false;      // holds the agent where it is; the path is kept
    int areaMask = NavMesh::AllAreas;

    // Plans a path to the mesh point nearest `target`. False when the agent is
    // off the mesh (or not enabled) or the target is off the mesh.
    bool SetDestination(Vector3 target);
    void ResetPath();
    // Places the agent on the mesh at `position` (its path is dropped); false when off the mesh.
    bool Warp(Vector3 position);

    Vector3 destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return false; }  // paths are planned at once
    // Along the path; infinity while the path's end is beyond its known corners, 0 with no path.
    float remainingDistance() const;
    Vector3 velocity() const { return velocity_; }
    Vector3 desiredVelocity() const { return desiredVelocity_; }
    bool isOnNavMesh() const { return onNavMesh_; }
    // The next point of the path it steers for (its own position without a path).
    Vector3 steeringTarget() const;

    static void Publish(Publisher<NavMeshAgent>&);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshWorld;
    NavMeshWorld* world_ = nullptr;  // set while registered
    int32_t slot_ = -1;
    Vector3 destination_{0};
    Vector3 velocity_{0}, desiredVelocity_{0};
    // Worked out from the path's corners when first read after the crowd moved it.
    mutable Vector3 steeringTarget_{0};
    mutable float remainingDistance_ = 0;
    bool hasPath_ = false;
    bool onNavMesh_ = false;
};

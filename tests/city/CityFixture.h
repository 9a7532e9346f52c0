// A city built in a test world, with its navigation mesh, and the probes the
// tests use: what stands under a point, and where the mesh is.
#pragma once
#include <string>

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshWorld.h"
#include "platform/physics/Physics.h"
#include "scenes/city/CityGenerator.h"
#include "tests/support/TestWorld.h"

struct CityFixture {
    TestWorld w;
    CityLayout layout;

    explicit CityFixture(const CityOptions& options = {}) {
        w.Build([&] { layout = BuildCity(options); });
        w.Step();  // the surface builds the mesh at the start of the frame after it was added
    }

    // The tag of the first solid thing straight below `p` (from 1 m above it), or "" for none.
    static std::string TagBelow(Vector3 p) {
        RaycastHit hit;
        if (!Physics::Raycast(p + Vec3::up * 1.0f, Vec3::down, hit, 3.0f, Physics::AllLayers,
                              QueryTriggerInteraction::Ignore))
            return "";
        return hit.collider->gameObject->tag;
    }
    // The tag of the first thing a ray from high above meets.
    static std::string TagFromAbove(Vector3 p) {
        RaycastHit hit;
        if (!Physics::Raycast({p.x, 500, p.z}, Vec3::down, hit, 1000, Physics::AllLayers,
                              QueryTriggerInteraction::Ignore))
            return "";
        return hit.collider->gameObject->tag;
    }
    // True when the mesh of the areas in `mask` lies within `reach` of `p`.
    static bool OnMesh(Vector3 p, int mask, float reach = 0.5f) {
        NavMeshHit hit;
        return NavMesh::SamplePosition(p, hit, reach, mask);
    }
};

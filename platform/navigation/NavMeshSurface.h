// Builds the scene's navigation mesh from its static geometry: every enabled,
// solid collider without a body on an active object whose layer is in
// `layerMask`. A scene's surface builds when the scene has loaded; one added
// outside a scene load builds at the start of the next frame; BuildNavMesh
// builds at once. NavMeshModifier components change the area of an object
// and its children, or leave them out.
#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/navigation/NavMeshBuild.h"

class NavMeshSurface : public Component {
public:
    int layerMask = ~0;
    int defaultArea = NavMeshAreas::Walkable;
    NavMeshBuildSettings settings;

    // Collects the geometry and builds; false (with a log line) when nothing walkable was found.
    bool BuildNavMesh();
    // The sources BuildNavMesh would use.
    std::vector<NavMeshBuildSource> CollectSources() const;

    static void Publish(Publisher<NavMeshSurface>&);

protected:
    void OnEnable() override;
};

class NavMeshModifier : public Component {
public:
    bool overrideArea = false;
    int area = NavMeshAreas::Walkable;
    bool ignoreFromBuild = false;
    static void Publish(Publisher<NavMeshModifier>&);
};

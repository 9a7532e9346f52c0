// An object that rides with the player and, asked for a point, looks for a
// reachable point of the navigation mesh within `radius` around itself, in a
// bounded number of tries. Wandering enemies are spawned and sent there.
#pragma once
#include "platform/engine/Component.h"

class RandomPointOnNavMesh : public Component {
public:
    // Set in the scene.
    float radius = 40;
    float minDistance = 10;  // points nearer than this to the player are passed over
    int maxTries = 10;
    int areaMask = -1;       // every area

    // Rides along with `target`: becomes its child at its origin. Null leaves it where it is.
    void AttachTo(GameObject* target);
    // A reachable mesh point around it, and whether one was found in maxTries tries.
    bool TryGetPoint(Vector3& point) const;

    static void Publish(Publisher<RandomPointOnNavMesh>&);
};

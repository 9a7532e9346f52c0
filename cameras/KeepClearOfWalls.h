// Keeps a camera that rides on a form (a front camera looking back at it)
// out of walls: after all movement it stands at its place on the form unless
// a wall stands between that place and the point it looks at, above its
// parent's origin; then it stands in front of the wall.
#pragma once
#include "platform/engine/Component.h"
#include "platform/physics/Layers.h"

class KeepClearOfWalls : public Component {
public:
    // Set in the scene.
    float LookHeight = 1.2f;  // of the point looked at, above the parent's origin
    float Radius = 0.3f;      // kept between the near plane and a wall
    int BlockingLayers = ~(LayerMask::Of(Layers::Player) | LayerMask::Of(Layers::IgnoreRaycast));

    // Run-time: its place on the form, taken when created.
    Vector3 RestLocalPosition{0};

    static void Publish(Publisher<KeepClearOfWalls>&);

protected:
    void Awake() override;
    void LateUpdate() override;
};

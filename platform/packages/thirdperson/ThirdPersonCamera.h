// The third-person camera: orbits its target at a horizontal and a vertical
// angle that the input (or the game) sets, stays `distance` behind a point
// `shoulder` to the right of a pivot `height` above the target's feet (so the
// target stands beside the view's centre), turned in a little so the view's
// centre, the crosshair, crosses the pivot's line `convergeDistance` ahead
// (what the target faces stays under the crosshair), and pulls in front of whatever
// stands between the pivot and itself: at once when something comes between,
// back out at `returnSpeed` when it is gone. It places itself after all movement.
#pragma once
#include "platform/engine/Component.h"
#include "platform/packages/thirdperson/ThirdPersonLayers.h"
#include "platform/engine/Ray.h"

class ThirdPersonCamera : public Component {
public:
    // Set in the scene.
    Ref<GameObject> target;     // followed; held by its object, since a Transform is no Object
    float horizontalAngle = 0;  // yaw, degrees
    float verticalAngle = 5;    // pitch, degrees; above 0 looks down on the target
    float distance = 4.5f;
    float height = 1.8f;  // the pivot above the target's origin
    float shoulder = 0;   // to the right of the pivot, over the target's shoulder
    float convergeDistance = 20;  // ahead of the pivot, where the view's centre crosses its line; 0: parallel
    float returnSpeed = 6;  // metres a second back out once the way is clear
    float minVerticalAngle = -30;
    float maxVerticalAngle = 70;
    float turnSpeed = 120;         // degrees a second at full "Horizontal Camera" / "Vertical Camera"
    float mouseSensitivity = 3;    // degrees per unit of "Mouse X" / "Mouse Y"
    float collisionRadius = 0.2f;  // keeps the near plane out of walls
    int collisionLayers = ThirdPersonLayers::World;

    // Turns the camera behind the target's heading.
    void LockToPlayer();
    // Turns by these many degrees (yaw, pitch); the pitch stays within its limits.
    void Turn(float yawDegrees, float pitchDegrees);
    // Places the camera behind its target now, at its full clear distance (it
    // also follows after every frame's movement, easing back out).
    void Place();
    // The point the camera orbits.
    Vector3 Pivot() const;
    // The horizontal unit directions of the camera's heading.
    Vector3 FlatForward() const;
    Vector3 FlatRight() const;
    // From the camera through the centre of the view, where the crosshair sits.
    Ray AimRay() const;

    static void Publish(Publisher<ThirdPersonCamera>&);

private:
    void LateUpdate() override;
    void Pose(float step);

    float reach_ = -1;  // the distance kept behind the shoulder point; below 0 until first placed
};

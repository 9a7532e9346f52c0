// The side-view follow camera: keeps the middle of every object tagged
// "Player" in view from the side, easing after it on each axis, never past
// its left and right limits (or, in an arena of waves, past the current
// area's edge).
#pragma once
#include <vector>

#include "platform/engine/Component.h"

class BoxCollider;

class CameraFollow : public Component {
public:
    Vector3 MiddlePosition{0};
    std::vector<Ref<GameObject>> targets;  // every object tagged "Player", taken at start
    // Set in the scene.
    float distanceToTarget = 10;
    float heightOffset = -2;
    float viewAngle = -6;
    Vector3 AdditionalOffset{0};
    bool FollowZAxis = false;
    float DampX = 3, DampY = 2, DampZ = 3;  // how fast it eases after the middle on each axis, per second
    float MinLeft = 0, MaxRight = 0;        // the limits of x
    bool UseWaveAreaCollider = false;
    Ref<BoxCollider> CurrentAreaCollider;   // the area of the current wave
    float AreaColliderViewOffset = 0;
    bool firstFrameActive = false;          // the next frame places it without easing

    // Takes every object tagged "Player" as its targets again.
    void UpdatePlayerTargets();

    static void Publish(Publisher<CameraFollow>&);

protected:
    void Start() override;
    void Update() override;

private:
    bool UpdateMiddle();
};

// The orbit camera: looks at a focus point that trails its focus a little and
// relaxes toward it, turns by the camera stick, and some seconds after the
// last manual turn swings round by itself behind the way the focus moves. A
// box the size of the near plane is swept from the focus out to where the
// camera wants to stand; whatever it meets pulls the camera in front of it.
// It turns on unscaled time, so it still turns while the game is paused.
#pragma once
#include "platform/engine/Component.h"
#include "platform/physics/Physics.h"

class Camera;

class CustomCharacterCamera : public Component {
public:
    // Set in the scene.
    Ref<GameObject> Focus;             // looked at; held by its object, since a Transform is no Object
    float FocusRadius = 1;             // how far the focus point may trail the focus
    float Distance = 5;                // from the focus point
    float FocusCentering = 0.5f;       // share of the remaining offset taken away per second
    Vector2 OrbitAngles{45, 0};        // pitch, yaw; degrees
    float RotationSpeed = 90;          // degrees a second, manual and automatic
    float MinVerticalAngle = -30, MaxVerticalAngle = 60;
    float AlignmentDelayTime = 5;      // seconds after a manual turn before it re-aligns by itself
    float AlignmentSmoothingRange = 45;  // degrees within which the automatic turn slows down
    Ref<GameObject> PlayerInputSpace;  // not read
    int ObstructionMask = Physics::AllLayers;
    bool StartBehindFocus = false;     // set: each time it is shown it starts behind the focus's heading

    // Run-time.
    Ref<Camera> RegularCamera;  // on this object, found when created
    Vector3 FocusPoint{0}, PreviousFocusPoint{0};
    Vector3 DesiredVelocity{0};  // not read
    Quaternion LookRotation = Quat::identity;
    float LastManualRotationTime = 0;  // unscaled seconds
    float NegligibleMovementVector = 0.000001f;

    // Heading in degrees (0..360, clockwise from +z) of the 2D direction (x, y).
    static float GetAngle(float x, float y);

    static void Publish(Publisher<CustomCharacterCamera>&);

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void UpdateFocusPoint();
    bool ManualRotation();
    bool AutomaticRotation();
    void ConstrainAngles();
    Vector3 ClearPosition(Vector3 lookPosition, Vector3 lookDirection) const;
};

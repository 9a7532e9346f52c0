/*
 * Accumulates yaw and pitch from mouse movement and rebuilds the camera's whole pose from them,
 * the distance and the target's position. Start seeds both angles from the scene's rotation, so
 * the first drag continues from there.
 */
#include "cameras/MouseOrbitController.h"

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"

namespace {
constexpr float kMouseScale = 0.02f;
constexpr float kScrollScale = -5;  // metres per unit of wheel; rolling forward comes closer

// Wraps by one turn at most, then clamps: with limits 20 and 80, 400 becomes 40, and -370 becomes
// -10 and then 20.
float ClampAngle(float angle, float lo, float hi) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return Mathf::Clamp(angle, lo, hi);
}
}  // namespace

void MouseOrbitController::Publish(Publisher<MouseOrbitController>& p) {
    p.Field("Distance", &MouseOrbitController::Distance)
        .Field("XSpeed", &MouseOrbitController::XSpeed)
        .Field("YSpeed", &MouseOrbitController::YSpeed)
        .Field("DistanceMin", &MouseOrbitController::DistanceMin)
        .Field("DistanceMax", &MouseOrbitController::DistanceMax)
        .Field("_x", &MouseOrbitController::_x)
        .Field("_y", &MouseOrbitController::_y);
}

void MouseOrbitController::Start() {
    Vector3 angles = transform().EulerAngles();
    _x = angles.y;
    _y = angles.x;
}

void MouseOrbitController::LateUpdate() {
    // Without the button nothing below runs, so the wheel is ignored and the camera does not
    // follow a moving target.
    if (!Target || !Input::GetMouseButton(0)) return;
    // Yaw also scales with distance: one unit of mouse at distance 5 turns 12 degrees, while pitch
    // moves 2.4.
    _x += Input::GetAxis("Mouse X") * XSpeed * Distance * kMouseScale;
    _y -= Input::GetAxis("Mouse Y") * YSpeed * kMouseScale;
    _y = ClampAngle(_y, YMinLimit, YMaxLimit);
    // Kept within its limits: an unbounded wheel went through the target and out the other side.
    Distance = Mathf::Clamp(Distance + Input::mouseScrollDelta().y * kScrollScale, DistanceMin, DistanceMax);
    Quaternion rotation = Quat::Euler(_y, _x, 0);
    transform().SetPositionAndRotation(rotation * Vector3(0, 0, -Distance) + Target->transform.Position(), rotation);
}

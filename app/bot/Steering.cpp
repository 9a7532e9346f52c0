#include "app/bot/Steering.h"

#include <cmath>

namespace steering {
namespace {
constexpr float kLookFullTurn = 60;    // degrees off the view at which the camera turns at full speed
constexpr float kSteerFullTurn = 35;   // degrees off the nose at which the wheel is full over
constexpr float kSharpTurn = 70;       // beyond it a vehicle eases off to come round
constexpr float kFlightAim = 12;       // degrees within which the flying car goes ahead
constexpr float kAltitudeBand = 3;     // metres of give around the cruising height
constexpr float kAimFullTurn = 20;     // degrees off the sight at which the camera turns at full speed

Vector3 Flat(Vector3 v) { return Vector3(v.x, 0, v.z); }
// Degrees below the horizon.
float PitchOf(Vector3 forward) { return std::asin(Mathf::Clamp(-Vec3::Normalized(forward).y, -1.0f, 1.0f)) * Mathf::Rad2Deg; }
}  // namespace

float FlatDistance(Vector3 a, Vector3 b) { return Vec3::Magnitude(Flat(b - a)); }

float TurnTo(Vector3 from, Vector3 forward, Vector3 to) {
    Vector3 want = Flat(to - from), facing = Flat(forward);
    if (Vec3::SqrMagnitude(want) < 1e-6f || Vec3::SqrMagnitude(facing) < 1e-6f) return 0;
    return Vec3::SignedAngle(facing, want, Vec3::up);
}

Sticks OnFoot(Vector3 at, Vector3 cameraForward, Vector3 to) {
    Sticks s;
    Vector3 want = Vec3::Normalized(Flat(to - at));
    Vector3 ahead = Vec3::Normalized(Flat(cameraForward));
    if (want == Vec3::zero || ahead == Vec3::zero) return s;
    Vector3 right(ahead.z, 0, -ahead.x);  // the camera's right on the ground (x right, z forward)
    s.vertical = glm::dot(want, ahead);
    s.horizontal = glm::dot(want, right);
    s.look = Mathf::Clamp(Vec3::SignedAngle(ahead, want, Vec3::up) / kLookFullTurn, -1.0f, 1.0f);
    return s;
}

Sticks Driving(Vector3 at, Vector3 forward, Vector3 to) {
    Sticks s;
    float turn = TurnTo(at, forward, to);
    s.horizontal = Mathf::Clamp(turn / kSteerFullTurn, -1.0f, 1.0f);
    s.vertical = std::abs(turn) > kSharpTurn ? 0.4f : 1.0f;
    return s;
}

Sight Aim(Vector3 eye, Vector3 forward, Vector3 target, float within) {
    Sight s;
    const float flat = FlatDistance(eye, target);
    if (flat < 1e-3f) return s;
    const float yaw = TurnTo(eye, forward, target);
    const float wantPitch = std::atan2(eye.y - target.y, flat) * Mathf::Rad2Deg;
    const float pitch = PitchOf(forward);
    s.look = Mathf::Clamp(yaw / kAimFullTurn, -1.0f, 1.0f);
    s.tilt = Mathf::Clamp((wantPitch - pitch) / kAimFullTurn, -1.0f, 1.0f);
    s.on = std::abs(yaw) < within && std::abs(wantPitch - pitch) < within;
    return s;
}

float Level(Vector3 forward, float pitch) { return Mathf::Clamp((pitch - PitchOf(forward)) / kAimFullTurn, -1.0f, 1.0f); }

Flight Flying(Vector3 at, Vector3 forward, Vector3 to, float ground, float cruise) {
    Flight f;
    float height = at.y - ground;
    f.up = height < cruise - kAltitudeBand;
    f.down = height > cruise + kAltitudeBand;
    float turn = TurnTo(at, forward, to);
    f.turnRight = turn > kFlightAim;
    f.turnLeft = turn < -kFlightAim;
    f.forward = std::abs(turn) < 3 * kFlightAim && height > cruise * 0.5f;
    return f;
}

size_t NextCorner(const std::vector<Vector3>& corners, Vector3 at, float reach) {
    if (corners.size() < 2) return corners.empty() ? 0 : corners.size() - 1;
    // The leg the body is on (the nearest), so a corner passed since the path was read stays passed.
    size_t leg = 0;
    float nearest = Mathf::Infinity;
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        Vector3 a = Flat(corners[i]), b = Flat(corners[i + 1]), p = Flat(at);
        Vector3 ab = b - a;
        float t = glm::dot(ab, ab) > 0 ? Mathf::Clamp01(glm::dot(p - a, ab) / glm::dot(ab, ab)) : 0;
        float d = Vec3::Distance(p, a + ab * t);
        if (d < nearest) {
            nearest = d;
            leg = i;
        }
    }
    for (size_t i = leg + 1; i < corners.size(); ++i)
        if (FlatDistance(at, corners[i]) > reach) return i;
    return corners.size() - 1;
}

}  // namespace steering

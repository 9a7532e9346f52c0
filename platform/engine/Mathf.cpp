/*
 * Does the vector, rotation and scalar maths on glm, in degrees outside and radians only inside
 * the trigonometry. Vectors too short to have a direction normalise to exact zero, which the
 * rotation builders test for and answer with identity. The angle helpers in Mathf rest on
 * DeltaAngle, which wraps through Repeat.
 */
#include "platform/engine/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Vec3 {
float Magnitude(Vector3 v) { return std::sqrt(glm::dot(v, v)); }
float SqrMagnitude(Vector3 v) { return glm::dot(v, v); }
float Distance(Vector3 a, Vector3 b) { return Magnitude(a - b); }

Vector3 Normalized(Vector3 v) {
    float m = Magnitude(v);
    return m > 1e-5f ? v / m : Vector3(0);
}

Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 d = target - current;
    float dist = Magnitude(d);
    // The zero test matters for a negative step, which fails the first test and would divide by
    // zero.
    if (dist <= maxDistanceDelta || dist == 0.0f) return target;
    return current + d / dist * maxDistanceDelta;
}

Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    float m = Magnitude(v);
    return m > maxLength && m > 0 ? v / m * maxLength : v;
}

float Angle(Vector3 from, Vector3 to) {
    float denom = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denom < 1e-15f) return 0;
    // Rounding can carry the cosine just past 1, where acos gives NaN.
    float c = std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(c) * Mathf::Rad2Deg;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    float a = Angle(from, to);
    // From forward to right about up, the cross product points up, so the result is +90.
    float s = glm::dot(axis, glm::cross(from, to));
    return s < 0 ? -a : a;
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 n) {
    // Dividing by the squared length lets the normal be of other than unit length.
    float sq = glm::dot(n, n);
    if (sq < 1e-15f) return v;
    return v - n * (glm::dot(v, n) / sq);
}
}  // namespace Vec3

namespace Quat {
Quaternion Euler(Vector3 d) {
    Quaternion qx = glm::angleAxis(d.x * Mathf::Deg2Rad, Vector3(1, 0, 0));
    Quaternion qy = glm::angleAxis(d.y * Mathf::Deg2Rad, Vector3(0, 1, 0));
    Quaternion qz = glm::angleAxis(d.z * Mathf::Deg2Rad, Vector3(0, 0, 1));
    return qy * qx * qz;
}

static float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    // A tiny negative angle plus 360 can round to 360 itself; this folds it to 0.
    if (a >= 360.0f - 1e-4f) a = 0;
    return a;
}

Vector3 ToEuler(Quaternion q) {
    q = glm::normalize(q);
    Vector3 right = q * Vector3(1, 0, 0);
    Vector3 up = q * Vector3(0, 1, 0);
    Vector3 fwd = q * Vector3(0, 0, 1);
    // Undoes Euler's order, in which forward.y is minus the sine of the pitch. Near 90 degrees of
    // pitch both atan2 inputs of the other branch vanish and only yaw and roll combined can be
    // told: Euler(90, 30, 10) comes back as about (90, 20, 0).
    float sx = std::clamp(-fwd.y, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(fwd.x, fwd.z);
        z = std::atan2(right.y, up.y);
    } else {  // looking straight up or down: fold the roll into the yaw
        y = std::atan2(-right.z, right.x);
        z = 0;
    }
    return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = Vec3::Normalized(axis);
    if (n == Vector3(0)) return identity;
    return glm::angleAxis(degrees * Mathf::Deg2Rad, n);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = Vec3::Normalized(forward);
    if (f == Vector3(0)) return identity;
    Vector3 r = glm::cross(up, f);
    if (Vec3::SqrMagnitude(r) < 1e-10f) {
        // Forward parallel to up: pick any right that is perpendicular.
        r = glm::cross(std::abs(f.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 0, 1), f);
    }
    r = glm::normalize(r);
    // Forward cross right, in this order, keeps the determinant +1, as quat_cast needs.
    Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) { return glm::slerp(a, b, Mathf::Clamp01(t)); }

Quaternion Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    // b and -b are the same rotation; the flip takes the shorter way round.
    if (glm::dot(a, b) < 0) b = -b;
    return glm::normalize(Quaternion(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
                                     a.z + (b.z - a.z) * t));
}

float Angle(Quaternion a, Quaternion b) {
    float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    // Rotations within about 0.16 degrees count as equal, and RotateTowards relies on that zero to
    // avoid a tiny divisor.
    return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return glm::slerp(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    Vector3 f = Vec3::Normalized(from), t = Vec3::Normalized(to);
    if (f == Vector3(0) || t == Vector3(0)) return identity;
    return glm::rotation(f, t);
}
}  // namespace Quat

namespace Mathf {
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Also works downwards: from 10 to 0, the value 7.5 gives 0.25.
float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// floor wraps negatives upwards, so -30 over 360 gives 330; the clamp catches rounding at the
// ends.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float PingPong(float t, float length) {
    // With length 5, t = 7 gives 5 - |7 - 5| = 3, on the way back down.
    t = Repeat(t, length * 2.0f);
    return length - std::abs(t - length);
}

float DeltaAngle(float current, float target) {
    // From 350 to 10, -340 wraps to 20; a half turn stays +180.
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Aims at current + delta, so the result can leave 0..360: from 350 towards 10 by 15 gives
    // 365.
    return MoveTowards(current, current + delta, maxDelta);
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }

bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, about 0.001 at 1000, and never falls below 1e-6.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f);
}

// In the default rounding mode halves go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 give 2.
int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
}  // namespace Mathf

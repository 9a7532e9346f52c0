/*
 * Builds keyframe tracks and samples them at a clip time. Rotate and Move insert keys in time
 * order; RotationAt and OffsetAt get the two neighbouring keys and an eased weight from Between
 * and blend them. TimeAt turns a normalized time into the clip seconds that sampling expects.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace {
template <class Key>
void InsertInOrder(std::vector<Key>& keys, Key key) {
    // A key goes after those of equal time, so of two keys at one time the later added holds from
    // that time on.
    auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                               [](float t, const Key& k) { return t < k.time; });
    keys.insert(at, std::move(key));
}

// The two keys around `time` and the eased weight of the second; `a == b` outside the keys.
template <class Key>
float Between(const std::vector<Key>& keys, float time, const Key*& a, const Key*& b) {
    // Needs at least one key; both callers return early on an empty list.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Key& k) { return t < k.time; });
    if (next == keys.begin()) {
        a = b = &keys.front();
        return 0;
    }
    if (next == keys.end()) {
        a = b = &keys.back();
        return 0;
    }
    b = &*next;
    a = &*(next - 1);
    float span = b->time - a->time;
    float t = span > 0 ? (time - a->time) / span : 1;
    // With keys at 0 and 0.5 s, time 0.125 gives t = 0.25 and weight 0.0625 * 2.5 = 0.156.
    return t * t * (3 - 2 * t);
}
}  // namespace

ClipTrack& ClipTrack::Rotate(float time, Vector3 eulerDegrees) {
    InsertInOrder(rotations, RotationKey{time, Quat::Euler(eulerDegrees)});
    return *this;
}

ClipTrack& ClipTrack::Move(float time, Vector3 offset) {
    InsertInOrder(positions, PositionKey{time, offset});
    return *this;
}

Quaternion ClipTrack::RotationAt(float time) const {
    if (rotations.empty()) return Quaternion(1, 0, 0, 0);
    const RotationKey *a, *b;
    float w = Between(rotations, time, a, b);
    return Quat::Slerp(a->rotation, b->rotation, w);
}

Vector3 ClipTrack::OffsetAt(float time) const {
    if (positions.empty()) return Vector3(0);
    const PositionKey *a, *b;
    float w = Between(positions, time, a, b);
    return a->offset + (b->offset - a->offset) * w;
}

// The reference points into `tracks`: adding another path can move the vector and leave it
// dangling, so finish one chain before starting the next.
ClipTrack& AnimationClip::Track(const std::string& path) {
    for (ClipTrack& t : tracks)
        if (t.path == path) return t;
    tracks.push_back(ClipTrack{path, {}, {}});
    return tracks.back();
}

const ClipTrack* AnimationClip::FindTrack(const std::string& path) const {
    for (const ClipTrack& t : tracks)
        if (t.path == path) return &t;
    return nullptr;
}

float AnimationClip::TimeAt(float normalizedTime) const {
    if (length <= 0) return 0;
    if (!loop) return std::clamp(normalizedTime, 0.0f, 1.0f) * length;
    // 2.25 becomes 0.25 and -0.25 becomes 0.75; exactly 1 wraps to the first frame.
    float wrapped = normalizedTime - std::floor(normalizedTime);
    return wrapped * length;
}

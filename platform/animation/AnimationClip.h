// A keyframed clip that moves the parts of a body: per part (a path of child
// names below the animated object, "Hips/Torso/UpperArmL"), rotation keys
// in Euler degrees and position keys as offsets, both measured from the
// part's rest pose. Sampling eases between neighbouring keys (smoothstep), so
// a swing slows into its turning points as a limb does.
//
//   AnimationClip walk{"Walk", 1.0f, true};
//   walk.Track("Hips/UpperLegL").Rotate(0, {30, 0, 0}).Rotate(0.5f, {-30, 0, 0}).Rotate(1, {30, 0, 0});
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Mathf.h"

struct RotationKey {
    float time = 0;  // seconds into the clip
    Quaternion rotation{1, 0, 0, 0};
};

struct PositionKey {
    float time = 0;
    Vector3 offset{0};
};

struct ClipTrack {
    std::string path;
    std::vector<RotationKey> rotations;  // in time order
    std::vector<PositionKey> positions;

    // Adds a key in time order; returns the track for chaining.
    ClipTrack& Rotate(float time, Vector3 eulerDegrees);
    ClipTrack& Move(float time, Vector3 offset);

    // The track's value at a time: held before the first key and after the last.
    Quaternion RotationAt(float time) const;
    Vector3 OffsetAt(float time) const;
};

class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string clipName, float clipLength, bool looping)
        : name(std::move(clipName)), length(clipLength), loop(looping) {}

    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    std::vector<ClipTrack> tracks;

    // The track of a part, made the first time its path is asked for.
    ClipTrack& Track(const std::string& path);
    const ClipTrack* FindTrack(const std::string& path) const;

    // Clip time for a normalized time of the state that plays it: wraps when
    // the clip loops, holds its last frame when it does not.
    float TimeAt(float normalizedTime) const;
};

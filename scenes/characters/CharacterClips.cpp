// The clip tables. Key times are shares of the clip (0 = its start, 1 = its
// end), angles are Euler degrees from the part's rest pose, moves are offsets
// in metres. The strikes' poses reach their hit at the share of the clip
// where the robot's strike states open their colliders (scenes/combat).
#include "scenes/characters/CharacterClips.h"

#include <initializer_list>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/GameObject.h"

namespace {
namespace bp = bodypath;

// A pose of one part at one moment. `at` runs from 0 to 1 and becomes seconds only in Make, so
// changing a clip's length stretches the whole motion without touching its keys. Within a track
// the keys are written in rising order of `at`.
struct Key {
    float at;  // share of the clip
    // Degrees or metres, depending on the track's `move` flag. A hanging limb swings forward with
    // a negative x angle and a knee bends with a positive one: the walk's leading thigh is at -25
    // and its lifted shin at 45. Arms spread sideways through z, with opposite signs left and
    // right, as the idle arms do with -5 and 5.
    Vector3 value;
};
// One channel of one part. A part that both turns and shifts has two entries with the same path,
// as the hips do in Dead and GetUp; Make asks the clip for a track by that path both times.
struct Track {
    // A path below the body's owner, starting with Model and taken from the bodypath constants. It
    // is a bare pointer to a string literal; text put together at run time would have to outlive
    // the spec.
    const char* path;
    // In a looping clip, a track with several keys ends on the value it began with, so that the
    // motion meets itself when the clip starts over. The walk's left thigh, for example, goes -25,
    // 22, -25.
    std::vector<Key> keys;
    // Make reads this to choose between Move and Rotate, so metres under a false flag would go in
    // as degrees. The Turn, Move and Hold helpers set it, which keeps the tables free of it.
    bool move = false;  // offsets instead of angles
};
// One row of the clip tables. The rows fill it by position, in the order name, seconds, loop flag,
// tracks.
struct ClipSpec {
    // The key under which Build stores the clip. AnimateStates finds a clip by comparing this, or
    // an alias of it, with the state's name.
    const char* name;
    // Seconds for one pass. The strikes' timing hangs on it: Punch holds its hit from 0.25 x 0.6 =
    // 0.15 s to 0.58 x 0.6 = 0.348 s, which fits its window of 0.15 to 0.35 s. A new length moves
    // the hit as well, so the keys then have to be worked out again.
    float length;
    // A clip that plays once may end away from the rest pose: Dead finishes lying down, and GetUp
    // begins with the hips and upper arms at those same values.
    bool loop;
    // A part without a track is not keyed by the clip at all. The two punches, for instance, have
    // no track for the shins.
    std::vector<Track> tracks;
};

// This helper and the next differ only in the flag they set. The keys are copied into the track's
// vector, so the braced lists in the tables can be temporaries.
Track Turn(const char* path, std::initializer_list<Key> keys) { return {path, keys, false}; }
// The tables move only the joints that carry the whole figure, Hips on a humanoid and Body on the
// tiger. Shifting a joint further down would pull that limb off the part it hangs from, so the
// others are only turned.
Track Move(const char* path, std::initializer_list<Key> keys) { return {path, keys, true}; }
// A part held in one pose for the whole clip.
Track Hold(const char* path, Vector3 angles) { return {path, {{0, angles}}, false}; }

// Turns one table row into a clip. The spec is only read, and HumanoidClips and TigerClips pass
// their tables as temporaries that are gone once the set is built. The result is a pointer to
// const, so characters that share a clip can't change each other's motion through it.
std::shared_ptr<const AnimationClip> Make(const ClipSpec& def) {
    // Kept non-const while the tracks are being filled; the return converts it to a pointer to
    // const.
    auto clip = std::make_shared<AnimationClip>(def.name, def.length, def.loop);
    for (const Track& t : def.tracks) {
        // Two rows may name the same path. In Punch the guard first holds the right upper arm at
        // (-35, 0, 8), and the strike's own track then adds keys for the same arm. Both have a key
        // at 0 with the same value, so the starting pose doesn't depend on which of them counts.
        // Keep the two equal when editing either.
        ClipTrack& track = clip->Track(t.path);
        for (const Key& k : t.keys) {
            // The share is turned into seconds here: 0.75 becomes 0.75 s in the 1.0 s Walk and
            // 0.525 s in the 0.7 s Run.
            if (t.move)
                track.Move(k.at * def.length, k.value);
            else
                track.Rotate(k.at * def.length, k.value);
        }
    }
    return clip;
}

// Both arms up in a fighter's guard.
std::vector<Track> Guard() {
    // Changing an angle here changes all four combo clips built on it. The punches repeat these
    // values in the first and last keys of the striking arm, so those keys have to be edited along
    // with it.
    return {Hold(bp::UpperArmL, {-35, 0, -8}), Hold(bp::LowerArmL, {-105, 0, 0}), Hold(bp::UpperArmR, {-35, 0, 8}),
            Hold(bp::LowerArmR, {-105, 0, 0})};
}

// Takes the base tracks by value, so it extends a list of its own and hands that back. Rows are
// appended and nothing is replaced: a path present in both lists stays in twice, the base pose
// first and the strike after it.
std::vector<Track> With(std::vector<Track> tracks, std::initializer_list<Track> more) {
    tracks.insert(tracks.end(), more);
    return tracks;
}

std::vector<ClipSpec> HumanoidSpecs() {
    // Some rows are matched to each other. Reload starts and ends with the right arm in
    // RifleShoot's aim, the upper arm at (-86, 0, 0) and the lower at (-4, 0, 0), so that arm
    // doesn't jump between the two. TornadoEffect turns the torso in steps of 90 up to 360, which
    // is the same facing as 0. A new row needs a name of its own, since Build stores the clips by
    // name.
    return {
        // ---- moving ----
        {"Idle",
         2.0f,
         true,
         {Turn(bp::Torso, {{0, {0, 0, 0}}, {0.5f, {2.5f, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::Head, {{0, {0, 0, 0}}, {0.5f, {-2, 4, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::UpperArmL, {{0, {0, 0, -5}}, {0.5f, {2, 0, -7}}, {1, {0, 0, -5}}}),
          Turn(bp::UpperArmR, {{0, {0, 0, 5}}, {0.5f, {2, 0, 7}}, {1, {0, 0, 5}}}),
          Hold(bp::LowerArmL, {-10, 0, 0}), Hold(bp::LowerArmR, {-10, 0, 0}),
          Move(bp::Hips, {{0, {0, 0, 0}}, {0.5f, {0, -0.012f, 0}}, {1, {0, 0, 0}}})}},
        // Two steps a cycle, keyed for 1.6 m/s: the left foot strikes at 0, the right at 0.5.
        {"Walk",
         1.0f,
         true,
         {Turn(bp::UpperLegL, {{0, {-25, 0, 0}}, {0.5f, {22, 0, 0}}, {1, {-25, 0, 0}}}),
          Turn(bp::UpperLegR, {{0, {22, 0, 0}}, {0.5f, {-25, 0, 0}}, {1, {22, 0, 0}}}),
          Turn(bp::LowerLegL, {{0, {4, 0, 0}}, {0.5f, {8, 0, 0}}, {0.75f, {45, 0, 0}}, {1, {4, 0, 0}}}),
          Turn(bp::LowerLegR, {{0, {8, 0, 0}}, {0.25f, {45, 0, 0}}, {0.5f, {4, 0, 0}}, {1, {8, 0, 0}}}),
          Turn(bp::UpperArmL, {{0, {20, 0, -4}}, {0.5f, {-20, 0, -4}}, {1, {20, 0, -4}}}),
          Turn(bp::UpperArmR, {{0, {-20, 0, 4}}, {0.5f, {20, 0, 4}}, {1, {-20, 0, 4}}}),
          Hold(bp::LowerArmL, {-18, 0, 0}), Hold(bp::LowerArmR, {-18, 0, 0}),
          Turn(bp::Torso, {{0, {3, 5, 0}}, {0.5f, {3, -5, 0}}, {1, {3, 5, 0}}}),
          Move(bp::Hips,
               {{0, {0, -0.03f, 0}}, {0.25f, {0, 0.01f, 0}}, {0.5f, {0, -0.03f, 0}}, {0.75f, {0, 0.01f, 0}},
                {1, {0, -0.03f, 0}}})}},
        {"Run",
         0.7f,
         true,
         {Turn(bp::UpperLegL, {{0, {-45, 0, 0}}, {0.5f, {35, 0, 0}}, {1, {-45, 0, 0}}}),
          Turn(bp::UpperLegR, {{0, {35, 0, 0}}, {0.5f, {-45, 0, 0}}, {1, {35, 0, 0}}}),
          Turn(bp::LowerLegL, {{0, {15, 0, 0}}, {0.5f, {30, 0, 0}}, {0.75f, {95, 0, 0}}, {1, {15, 0, 0}}}),
          Turn(bp::LowerLegR, {{0, {30, 0, 0}}, {0.25f, {95, 0, 0}}, {0.5f, {15, 0, 0}}, {1, {30, 0, 0}}}),
          Turn(bp::UpperArmL, {{0, {40, 0, -6}}, {0.5f, {-45, 0, -6}}, {1, {40, 0, -6}}}),
          Turn(bp::UpperArmR, {{0, {-45, 0, 6}}, {0.5f, {40, 0, 6}}, {1, {-45, 0, 6}}}),
          Hold(bp::LowerArmL, {-80, 0, 0}), Hold(bp::LowerArmR, {-80, 0, 0}),
          Turn(bp::Torso, {{0, {12, 8, 0}}, {0.5f, {12, -8, 0}}, {1, {12, 8, 0}}}),
          Move(bp::Hips,
               {{0, {0, -0.06f, 0}}, {0.25f, {0, 0.04f, 0}}, {0.5f, {0, -0.06f, 0}}, {0.75f, {0, 0.04f, 0}},
                {1, {0, -0.06f, 0}}})}},
        {"Sprint",
         0.55f,
         true,
         {Turn(bp::UpperLegL, {{0, {-60, 0, 0}}, {0.5f, {40, 0, 0}}, {1, {-60, 0, 0}}}),
          Turn(bp::UpperLegR, {{0, {40, 0, 0}}, {0.5f, {-60, 0, 0}}, {1, {40, 0, 0}}}),
          Turn(bp::LowerLegL, {{0, {20, 0, 0}}, {0.5f, {40, 0, 0}}, {0.75f, {115, 0, 0}}, {1, {20, 0, 0}}}),
          Turn(bp::LowerLegR, {{0, {40, 0, 0}}, {0.25f, {115, 0, 0}}, {0.5f, {20, 0, 0}}, {1, {40, 0, 0}}}),
          Turn(bp::UpperArmL, {{0, {55, 0, -5}}, {0.5f, {-60, 0, -5}}, {1, {55, 0, -5}}}),
          Turn(bp::UpperArmR, {{0, {-60, 0, 5}}, {0.5f, {55, 0, 5}}, {1, {-60, 0, 5}}}),
          Hold(bp::LowerArmL, {-95, 0, 0}), Hold(bp::LowerArmR, {-95, 0, 0}), Hold(bp::Torso, {22, 0, 0}),
          Move(bp::Hips, {{0, {0, -0.08f, 0}}, {0.25f, {0, 0.05f, 0}}, {0.5f, {0, -0.08f, 0}},
                          {0.75f, {0, 0.05f, 0}}, {1, {0, -0.08f, 0}}})}},
        {"Jump",
         0.5f,
         false,
         {Move(bp::Hips, {{0, {0, 0, 0}}, {0.35f, {0, -0.18f, 0}}, {0.7f, {0, 0.05f, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::UpperLegL, {{0, {0, 0, 0}}, {0.35f, {-55, 0, 0}}, {0.7f, {-10, 0, 0}}, {1, {-35, 0, 0}}}),
          Turn(bp::UpperLegR, {{0, {0, 0, 0}}, {0.35f, {-55, 0, 0}}, {0.7f, {0, 0, 0}}, {1, {-15, 0, 0}}}),
          Turn(bp::LowerLegL, {{0, {0, 0, 0}}, {0.35f, {90, 0, 0}}, {0.7f, {10, 0, 0}}, {1, {60, 0, 0}}}),
          Turn(bp::LowerLegR, {{0, {0, 0, 0}}, {0.35f, {90, 0, 0}}, {0.7f, {5, 0, 0}}, {1, {30, 0, 0}}}),
          Turn(bp::UpperArmL, {{0, {0, 0, 0}}, {0.35f, {30, 0, -10}}, {1, {-150, 0, -15}}}),
          Turn(bp::UpperArmR, {{0, {0, 0, 0}}, {0.35f, {30, 0, 10}}, {1, {-150, 0, 15}}}),
          Turn(bp::Torso, {{0, {0, 0, 0}}, {0.35f, {25, 0, 0}}, {1, {-5, 0, 0}}})}},
        // In the air: knees tucked, arms out for balance, a slow flail.
        {"Fall",
         0.8f,
         true,
         {Turn(bp::UpperLegL, {{0, {-40, 0, 0}}, {0.5f, {-30, 0, 0}}, {1, {-40, 0, 0}}}),
          Turn(bp::UpperLegR, {{0, {-15, 0, 0}}, {0.5f, {-25, 0, 0}}, {1, {-15, 0, 0}}}),
          Hold(bp::LowerLegL, {65, 0, 0}), Hold(bp::LowerLegR, {40, 0, 0}),
          Turn(bp::UpperArmL, {{0, {-20, 0, -60}}, {0.5f, {-30, 0, -75}}, {1, {-20, 0, -60}}}),
          Turn(bp::UpperArmR, {{0, {-30, 0, 75}}, {0.5f, {-20, 0, 60}}, {1, {-30, 0, 75}}}),
          Hold(bp::LowerArmL, {-30, 0, 0}), Hold(bp::LowerArmR, {-30, 0, 0}), Hold(bp::Head, {-10, 0, 0})}},
        {"Land",
         0.4f,
         false,
         {Move(bp::Hips, {{0, {0, -0.05f, 0}}, {0.3f, {0, -0.22f, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::UpperLegL, {{0, {-20, 0, 0}}, {0.3f, {-60, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::UpperLegR, {{0, {-20, 0, 0}}, {0.3f, {-60, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::LowerLegL, {{0, {30, 0, 0}}, {0.3f, {100, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::LowerLegR, {{0, {30, 0, 0}}, {0.3f, {100, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::Torso, {{0, {10, 0, 0}}, {0.3f, {30, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::UpperArmL, {{0, {-30, 0, -30}}, {0.3f, {-50, 0, -20}}, {1, {0, 0, -5}}}),
          Turn(bp::UpperArmR, {{0, {-30, 0, 30}}, {0.3f, {-50, 0, 20}}, {1, {0, 0, 5}}})}},

        // ---- the combo: each reaches its hit where its strike window opens ----
        // Punch (0.6 s, window 0.15..0.35 s): the right fist straight out.
        {"Punch",
         0.6f,
         false,
         With(Guard(),
              {Turn(bp::UpperArmR, {{0, {-35, 0, 8}}, {0.25f, {-92, 0, 0}}, {0.58f, {-92, 0, 0}}, {1, {-35, 0, 8}}}),
               Turn(bp::LowerArmR, {{0, {-105, 0, 0}}, {0.25f, {-5, 0, 0}}, {0.58f, {-5, 0, 0}}, {1, {-105, 0, 0}}}),
               Turn(bp::Torso, {{0, {0, 10, 0}}, {0.25f, {8, -28, 0}}, {0.58f, {8, -28, 0}}, {1, {0, 0, 0}}}),
               Turn(bp::UpperLegL, {{0, {0, 0, 0}}, {0.25f, {-20, 0, 0}}, {1, {0, 0, 0}}}),
               Turn(bp::UpperLegR, {{0, {0, 0, 0}}, {0.25f, {15, 0, 0}}, {1, {0, 0, 0}}})})},
        // StrikeKick (0.8 s, window 0.25..0.5 s): the right foot high.
        {"StrikeKick",
         0.8f,
         false,
         With(Guard(),
              {Turn(bp::UpperLegR, {{0, {0, 0, 0}}, {0.31f, {-105, 0, 10}}, {0.62f, {-105, 0, 10}}, {1, {0, 0, 0}}}),
               Turn(bp::LowerLegR, {{0, {0, 0, 0}}, {0.15f, {80, 0, 0}}, {0.31f, {5, 0, 0}}, {0.62f, {5, 0, 0}},
                                    {1, {0, 0, 0}}}),
               Turn(bp::UpperLegL, {{0, {0, 0, 0}}, {0.31f, {10, 0, 0}}, {1, {0, 0, 0}}}),
               Turn(bp::Torso, {{0, {0, 0, 0}}, {0.31f, {-22, -10, 0}}, {0.62f, {-22, -10, 0}}, {1, {0, 0, 0}}}),
               Move(bp::Hips, {{0, {0, 0, 0}}, {0.31f, {0, 0.06f, -0.08f}}, {1, {0, 0, 0}}})})},
        // PunchB (0.6 s, window 0.15..0.35 s): the left fist, the mirror of the punch.
        {"PunchB",
         0.6f,
         false,
         With(Guard(),
              {Turn(bp::UpperArmL, {{0, {-35, 0, -8}}, {0.25f, {-92, 0, 0}}, {0.58f, {-92, 0, 0}}, {1, {-35, 0, -8}}}),
               Turn(bp::LowerArmL, {{0, {-105, 0, 0}}, {0.25f, {-5, 0, 0}}, {0.58f, {-5, 0, 0}}, {1, {-105, 0, 0}}}),
               Turn(bp::Torso, {{0, {0, -10, 0}}, {0.25f, {8, 28, 0}}, {0.58f, {8, 28, 0}}, {1, {0, 0, 0}}}),
               Turn(bp::UpperLegR, {{0, {0, 0, 0}}, {0.25f, {-20, 0, 0}}, {1, {0, 0, 0}}}),
               Turn(bp::UpperLegL, {{0, {0, 0, 0}}, {0.25f, {15, 0, 0}}, {1, {0, 0, 0}}})})},
        // BigKick (1 s, window 0.35..0.65 s): knee up, then a push kick at waist height.
        {"BigKick",
         1.0f,
         false,
         With(Guard(),
              {Turn(bp::UpperLegR, {{0, {0, 0, 0}}, {0.2f, {-85, 0, 0}}, {0.35f, {-88, 0, 0}}, {0.65f, {-88, 0, 0}},
                                    {1, {0, 0, 0}}}),
               Turn(bp::LowerLegR, {{0, {0, 0, 0}}, {0.2f, {110, 0, 0}}, {0.35f, {0, 0, 0}}, {0.65f, {0, 0, 0}},
                                    {1, {0, 0, 0}}}),
               Turn(bp::UpperLegL, {{0, {0, 0, 0}}, {0.35f, {12, 0, 0}}, {1, {0, 0, 0}}}),
               Turn(bp::LowerLegL, {{0, {0, 0, 0}}, {0.35f, {15, 0, 0}}, {1, {0, 0, 0}}}),
               Turn(bp::Torso, {{0, {0, 0, 0}}, {0.35f, {-25, 0, 0}}, {0.65f, {-25, 0, 0}}, {1, {0, 0, 0}}})})},

        // ---- special moves ----
        {"Kick",
         0.9f,
         false,
         {Turn(bp::UpperLegR, {{0, {0, 0, 0}}, {0.25f, {-80, 0, 0}}, {0.4f, {-95, 0, 0}}, {0.7f, {-95, 0, 0}},
                               {1, {0, 0, 0}}}),
          Turn(bp::LowerLegR, {{0, {0, 0, 0}}, {0.25f, {110, 0, 0}}, {0.4f, {0, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::Torso, {{0, {0, 0, 0}}, {0.4f, {-28, 0, 0}}, {0.7f, {-28, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::UpperArmL, {{0, {0, 0, 0}}, {0.4f, {-40, 0, -50}}, {1, {0, 0, 0}}}),
          Turn(bp::UpperArmR, {{0, {0, 0, 0}}, {0.4f, {30, 0, 45}}, {1, {0, 0, 0}}})}},
        // Both fists overhead, then down onto the ground.
        {"GroundSmash",
         1.2f,
         false,
         {Turn(bp::UpperArmL, {{0, {0, 0, 0}}, {0.4f, {-170, 0, -10}}, {0.55f, {-60, 0, -10}}, {0.8f, {-60, 0, -10}},
                               {1, {0, 0, 0}}}),
          Turn(bp::UpperArmR, {{0, {0, 0, 0}}, {0.4f, {-170, 0, 10}}, {0.55f, {-60, 0, 10}}, {0.8f, {-60, 0, 10}},
                               {1, {0, 0, 0}}}),
          Turn(bp::Torso, {{0, {0, 0, 0}}, {0.4f, {-15, 0, 0}}, {0.55f, {40, 0, 0}}, {0.8f, {40, 0, 0}}, {1, {0, 0, 0}}}),
          Move(bp::Hips, {{0, {0, 0, 0}}, {0.4f, {0, 0.05f, 0}}, {0.55f, {0, -0.3f, 0}}, {0.8f, {0, -0.3f, 0}},
                          {1, {0, 0, 0}}}),
          Turn(bp::UpperLegL, {{0, {0, 0, 0}}, {0.55f, {-60, 0, 0}}, {0.8f, {-60, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::UpperLegR, {{0, {0, 0, 0}}, {0.55f, {-60, 0, 0}}, {0.8f, {-60, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::LowerLegL, {{0, {0, 0, 0}}, {0.55f, {85, 0, 0}}, {0.8f, {85, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::LowerLegR, {{0, {0, 0, 0}}, {0.55f, {85, 0, 0}}, {0.8f, {85, 0, 0}}, {1, {0, 0, 0}}})}},
        {"JumpSmash",
         1.2f,
         false,
         {Turn(bp::UpperArmL, {{0, {0, 0, 0}}, {0.3f, {-175, 0, -5}}, {0.6f, {-40, 0, -10}}, {1, {0, 0, 0}}}),
          Turn(bp::UpperArmR, {{0, {0, 0, 0}}, {0.3f, {-175, 0, 5}}, {0.6f, {-40, 0, 10}}, {1, {0, 0, 0}}}),
          Turn(bp::UpperLegL, {{0, {0, 0, 0}}, {0.3f, {-70, 0, 0}}, {0.6f, {-50, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::UpperLegR, {{0, {0, 0, 0}}, {0.3f, {-70, 0, 0}}, {0.6f, {-50, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::LowerLegL, {{0, {0, 0, 0}}, {0.3f, {100, 0, 0}}, {0.6f, {80, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::LowerLegR, {{0, {0, 0, 0}}, {0.3f, {100, 0, 0}}, {0.6f, {80, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::Torso, {{0, {0, 0, 0}}, {0.3f, {-10, 0, 0}}, {0.6f, {45, 0, 0}}, {1, {0, 0, 0}}}),
          Move(bp::Hips, {{0, {0, 0, 0}}, {0.6f, {0, -0.3f, 0}}, {1, {0, 0, 0}}})}},
        // Both palms thrust forward: the energy ball and the fire ball.
        {"FireBall",
         1.0f,
         false,
         {Turn(bp::UpperArmL, {{0, {0, 0, 0}}, {0.3f, {-40, 0, 20}}, {0.5f, {-88, 0, 8}}, {0.8f, {-88, 0, 8}},
                               {1, {0, 0, 0}}}),
          Turn(bp::UpperArmR, {{0, {0, 0, 0}}, {0.3f, {-40, 0, -20}}, {0.5f, {-88, 0, -8}}, {0.8f, {-88, 0, -8}},
                               {1, {0, 0, 0}}}),
          Turn(bp::LowerArmL, {{0, {0, 0, 0}}, {0.3f, {-110, 0, 0}}, {0.5f, {-5, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::LowerArmR, {{0, {0, 0, 0}}, {0.3f, {-110, 0, 0}}, {0.5f, {-5, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::Torso, {{0, {0, 0, 0}}, {0.3f, {-8, 30, 0}}, {0.5f, {10, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::UpperLegL, {{0, {0, 0, 0}}, {0.5f, {-25, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::UpperLegR, {{0, {0, 0, 0}}, {0.5f, {20, 0, 0}}, {1, {0, 0, 0}}})}},
        // Both arms straight ahead, held while the blast or the beam pours out.
        {"BlastAttack",
         1.2f,
         false,
         {Turn(bp::UpperArmL, {{0, {0, 0, 0}}, {0.25f, {-90, 0, 10}}, {0.85f, {-90, 0, 10}}, {1, {0, 0, 0}}}),
          Turn(bp::UpperArmR, {{0, {0, 0, 0}}, {0.25f, {-90, 0, -10}}, {0.85f, {-90, 0, -10}}, {1, {0, 0, 0}}}),
          Turn(bp::Torso, {{0, {0, 0, 0}}, {0.25f, {-10, 0, 0}}, {0.85f, {-10, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::UpperLegL, {{0, {0, 0, -8}}, {0.25f, {-15, 0, -12}}, {1, {0, 0, 0}}}),
          Turn(bp::UpperLegR, {{0, {0, 0, 8}}, {0.25f, {15, 0, 12}}, {1, {0, 0, 0}}})}},
        {"BeamAttack",
         1.5f,
         false,
         {Turn(bp::UpperArmR, {{0, {0, 0, 0}}, {0.2f, {-95, 0, 0}}, {0.85f, {-95, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::UpperArmL, {{0, {0, 0, 0}}, {0.2f, {-80, 0, 30}}, {0.85f, {-80, 0, 30}}, {1, {0, 0, 0}}}),
          Turn(bp::LowerArmL, {{0, {0, 0, 0}}, {0.2f, {-60, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::Torso, {{0, {0, 0, 0}}, {0.2f, {-5, -20, 0}}, {0.85f, {-5, -20, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::UpperLegL, {{0, {0, 0, 0}}, {0.2f, {-25, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::UpperLegR, {{0, {0, 0, 0}}, {0.2f, {20, 0, 0}}, {1, {0, 0, 0}}})}},
        // A lowered shoulder charge.
        {"RunSmash",
         1.2f,
         true,
         {Hold(bp::Torso, {35, -15, 0}), Hold(bp::UpperArmR, {-60, 0, 25}), Hold(bp::LowerArmR, {-100, 0, 0}),
          Hold(bp::UpperArmL, {30, 0, -15}), Hold(bp::Head, {-25, 0, 0}),
          Turn(bp::UpperLegL, {{0, {-55, 0, 0}}, {0.5f, {35, 0, 0}}, {1, {-55, 0, 0}}}),
          Turn(bp::UpperLegR, {{0, {35, 0, 0}}, {0.5f, {-55, 0, 0}}, {1, {35, 0, 0}}}),
          Turn(bp::LowerLegL, {{0, {20, 0, 0}}, {0.75f, {100, 0, 0}}, {1, {20, 0, 0}}}),
          Turn(bp::LowerLegR, {{0, {100, 0, 0}}, {0.25f, {20, 0, 0}}, {1, {100, 0, 0}}})}},
        // Arms flung wide, chest out, head back.
        {"EffectRoar",
         2.0f,
         false,
         {Turn(bp::UpperArmL, {{0, {0, 0, 0}}, {0.25f, {-30, 0, -95}}, {0.8f, {-30, 0, -95}}, {1, {0, 0, 0}}}),
          Turn(bp::UpperArmR, {{0, {0, 0, 0}}, {0.25f, {-30, 0, 95}}, {0.8f, {-30, 0, 95}}, {1, {0, 0, 0}}}),
          Turn(bp::LowerArmL, {{0, {0, 0, 0}}, {0.25f, {-60, 0, 0}}, {0.8f, {-60, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::LowerArmR, {{0, {0, 0, 0}}, {0.25f, {-60, 0, 0}}, {0.8f, {-60, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::Torso, {{0, {0, 0, 0}}, {0.25f, {-18, 0, 0}}, {0.8f, {-18, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::Head, {{0, {0, 0, 0}}, {0.25f, {-30, 0, 0}}, {0.8f, {-30, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::UpperLegL, {{0, {0, 0, 0}}, {0.25f, {0, 0, -15}}, {1, {0, 0, 0}}}),
          Turn(bp::UpperLegR, {{0, {0, 0, 0}}, {0.25f, {0, 0, 15}}, {1, {0, 0, 0}}})}},
        // Both hands raised to the sky.
        {"MagicEffect",
         2.0f,
         false,
         {Turn(bp::UpperArmL, {{0, {0, 0, 0}}, {0.3f, {-165, 0, -20}}, {0.8f, {-165, 0, -20}}, {1, {0, 0, 0}}}),
          Turn(bp::UpperArmR, {{0, {0, 0, 0}}, {0.3f, {-165, 0, 20}}, {0.8f, {-165, 0, 20}}, {1, {0, 0, 0}}}),
          Turn(bp::Head, {{0, {0, 0, 0}}, {0.3f, {-25, 0, 0}}, {0.8f, {-25, 0, 0}}, {1, {0, 0, 0}}}),
          Move(bp::Hips, {{0, {0, 0, 0}}, {0.3f, {0, 0.08f, 0}}, {0.8f, {0, 0.08f, 0}}, {1, {0, 0, 0}}})}},
        // Arms out, spinning on the spot.
        {"TornadoEffect",
         2.0f,
         false,
         {Turn(bp::Torso, {{0, {0, 0, 0}}, {0.2f, {0, 90, 0}}, {0.4f, {0, 180, 0}}, {0.6f, {0, 270, 0}},
                           {0.8f, {0, 360, 0}}, {1, {0, 360, 0}}}),
          Turn(bp::UpperArmL, {{0, {0, 0, 0}}, {0.15f, {0, 0, -88}}, {0.85f, {0, 0, -88}}, {1, {0, 0, 0}}}),
          Turn(bp::UpperArmR, {{0, {0, 0, 0}}, {0.15f, {0, 0, 88}}, {0.85f, {0, 0, 88}}, {1, {0, 0, 0}}})}},
        // One arm pointing the way, the other drawn back.
        {"SharkEffect",
         2.0f,
         false,
         {Turn(bp::UpperArmR, {{0, {0, 0, 0}}, {0.25f, {-100, 0, 0}}, {0.8f, {-100, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::UpperArmL, {{0, {0, 0, 0}}, {0.25f, {30, 0, -30}}, {0.8f, {30, 0, -30}}, {1, {0, 0, 0}}}),
          Turn(bp::Torso, {{0, {0, 0, 0}}, {0.25f, {5, -25, 0}}, {0.8f, {5, -25, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::UpperLegL, {{0, {0, 0, 0}}, {0.25f, {-30, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::LowerLegL, {{0, {0, 0, 0}}, {0.25f, {30, 0, 0}}, {1, {0, 0, 0}}})}},

        // ---- guns ----
        // Aimed down the right arm with the left hand under it; a kick of recoil each loop (one shot a play).
        {"RifleShoot",
         0.4f,
         true,
         {Turn(bp::UpperArmR, {{0, {-86, 0, 0}}, {0.15f, {-98, 0, 0}}, {0.5f, {-86, 0, 0}}, {1, {-86, 0, 0}}}),
          Turn(bp::LowerArmR, {{0, {-4, 0, 0}}, {0.15f, {-14, 0, 0}}, {0.5f, {-4, 0, 0}}, {1, {-4, 0, 0}}}),
          Hold(bp::UpperArmL, {-70, 0, 32}), Hold(bp::LowerArmL, {-45, 30, 0}), Hold(bp::Torso, {0, -18, 0}),
          Hold(bp::Head, {0, 12, 0}), Hold(bp::UpperLegL, {-12, 0, 0}), Hold(bp::UpperLegR, {10, 0, 0})}},
        {"Reload",
         1.2f,
         false,
         {Turn(bp::UpperArmR, {{0, {-86, 0, 0}}, {0.2f, {-35, 0, 12}}, {0.8f, {-35, 0, 12}}, {1, {-86, 0, 0}}}),
          Turn(bp::LowerArmR, {{0, {-4, 0, 0}}, {0.2f, {-70, 20, 0}}, {0.8f, {-70, 20, 0}}, {1, {-4, 0, 0}}}),
          Turn(bp::UpperArmL, {{0, {-70, 0, 32}}, {0.35f, {10, 0, -10}}, {0.55f, {-45, 0, 30}}, {0.8f, {-45, 0, 30}},
                               {1, {-70, 0, 32}}}),
          Turn(bp::LowerArmL, {{0, {-45, 0, 0}}, {0.35f, {-20, 0, 0}}, {0.55f, {-90, 0, 0}}, {1, {-45, 0, 0}}}),
          Turn(bp::Head, {{0, {0, 0, 0}}, {0.2f, {20, 10, 0}}, {0.8f, {20, 10, 0}}, {1, {0, 0, 0}}})}},

        // ---- taking hits ----
        {"Hurt",
         0.45f,
         false,
         {Turn(bp::Torso, {{0, {0, 0, 0}}, {0.3f, {-22, 8, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::Head, {{0, {0, 0, 0}}, {0.3f, {-25, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::UpperArmL, {{0, {0, 0, 0}}, {0.3f, {-30, 0, -40}}, {1, {0, 0, 0}}}),
          Turn(bp::UpperArmR, {{0, {0, 0, 0}}, {0.3f, {-30, 0, 40}}, {1, {0, 0, 0}}}),
          Move(bp::Hips, {{0, {0, 0, 0}}, {0.3f, {0, -0.03f, -0.08f}}, {1, {0, 0, 0}}})}},
        // Knocked onto the back: the hips drop and tip over, the limbs go slack.
        {"Dead",
         1.5f,
         false,
         {Turn(bp::Hips, {{0, {0, 0, 0}}, {0.25f, {-20, 0, 0}}, {0.6f, {-88, 0, 0}}, {0.7f, {-82, 0, 0}},
                          {1, {-88, 0, 0}}}),
          Move(bp::Hips, {{0, {0, 0, 0}}, {0.25f, {0, -0.2f, -0.1f}}, {0.6f, {0, -0.72f, -0.55f}},
                          {0.7f, {0, -0.66f, -0.55f}}, {1, {0, -0.74f, -0.55f}}}),
          Turn(bp::UpperArmL, {{0, {0, 0, 0}}, {0.6f, {-150, 0, -40}}, {1, {-160, 0, -60}}}),
          Turn(bp::UpperArmR, {{0, {0, 0, 0}}, {0.6f, {-150, 0, 40}}, {1, {-160, 0, 60}}}),
          Turn(bp::UpperLegL, {{0, {0, 0, 0}}, {0.25f, {-40, 0, 0}}, {1, {-10, 0, -8}}}),
          Turn(bp::UpperLegR, {{0, {0, 0, 0}}, {0.25f, {-20, 0, 0}}, {1, {-25, 0, 10}}}),
          Turn(bp::LowerLegR, {{0, {0, 0, 0}}, {1, {35, 0, 0}}}), Turn(bp::Head, {{0, {0, 0, 0}}, {1, {-15, 25, 0}}})}},
        // From lying on the back to standing.
        {"GetUp",
         1.4f,
         false,
         {Turn(bp::Hips, {{0, {-88, 0, 0}}, {0.35f, {-40, 0, 0}}, {0.65f, {10, 0, 0}}, {1, {0, 0, 0}}}),
          Move(bp::Hips, {{0, {0, -0.74f, -0.55f}}, {0.35f, {0, -0.6f, -0.3f}}, {0.65f, {0, -0.35f, 0}},
                          {1, {0, 0, 0}}}),
          Turn(bp::UpperLegL, {{0, {-10, 0, 0}}, {0.35f, {-100, 0, 0}}, {0.65f, {-80, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::UpperLegR, {{0, {-25, 0, 0}}, {0.35f, {-60, 0, 0}}, {0.65f, {-70, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::LowerLegL, {{0, {0, 0, 0}}, {0.35f, {120, 0, 0}}, {0.65f, {100, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::LowerLegR, {{0, {35, 0, 0}}, {0.35f, {100, 0, 0}}, {0.65f, {90, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::UpperArmL, {{0, {-160, 0, -60}}, {0.35f, {20, 0, -10}}, {1, {0, 0, 0}}}),
          Turn(bp::UpperArmR, {{0, {-160, 0, 60}}, {0.35f, {20, 0, 10}}, {1, {0, 0, 0}}}),
          Turn(bp::Torso, {{0, {0, 0, 0}}, {0.35f, {50, 0, 0}}, {0.65f, {35, 0, 0}}, {1, {0, 0, 0}}})}},
        {"Dance",
         2.4f,
         true,
         {Turn(bp::UpperArmL, {{0, {-170, 0, -10}}, {0.25f, {-20, 0, -60}}, {0.5f, {-170, 0, -10}},
                               {0.75f, {-20, 0, -60}}, {1, {-170, 0, -10}}}),
          Turn(bp::UpperArmR, {{0, {-20, 0, 60}}, {0.25f, {-170, 0, 10}}, {0.5f, {-20, 0, 60}},
                               {0.75f, {-170, 0, 10}}, {1, {-20, 0, 60}}}),
          Turn(bp::Hips, {{0, {0, -15, 0}}, {0.25f, {0, 15, 0}}, {0.5f, {0, -15, 0}}, {0.75f, {0, 15, 0}},
                          {1, {0, -15, 0}}}),
          Move(bp::Hips, {{0, {0, 0, 0}}, {0.125f, {0, -0.08f, 0}}, {0.25f, {0, 0, 0}}, {0.375f, {0, -0.08f, 0}},
                          {0.5f, {0, 0, 0}}, {0.625f, {0, -0.08f, 0}}, {0.75f, {0, 0, 0}}, {0.875f, {0, -0.08f, 0}},
                          {1, {0, 0, 0}}}),
          Turn(bp::Head, {{0, {0, 15, 5}}, {0.5f, {0, -15, -5}}, {1, {0, 15, 5}}})}},

        // ---- seats ----
        {"Drive",
         1.0f,
         true,
         {Move(bp::Hips, {{0, {0, -0.38f, -0.15f}}}), Hold(bp::UpperLegL, {-88, 0, -4}),
          Hold(bp::UpperLegR, {-88, 0, 4}), Hold(bp::LowerLegL, {85, 0, 0}), Hold(bp::LowerLegR, {85, 0, 0}),
          Turn(bp::UpperArmL, {{0, {-62, 0, 8}}, {0.5f, {-58, 0, 10}}, {1, {-62, 0, 8}}}),
          Turn(bp::UpperArmR, {{0, {-58, 0, -10}}, {0.5f, {-62, 0, -8}}, {1, {-58, 0, -10}}}),
          Hold(bp::LowerArmL, {-35, 0, 0}), Hold(bp::LowerArmR, {-35, 0, 0}), Hold(bp::Torso, {-6, 0, 0})}},
        // Astride a bike or a rickshaw's saddle, pedalling.
        {"Ride",
         0.8f,
         true,
         {Move(bp::Hips, {{0, {0, -0.12f, -0.1f}}}),
          Turn(bp::UpperLegL, {{0, {-75, 0, 0}}, {0.5f, {-30, 0, 0}}, {1, {-75, 0, 0}}}),
          Turn(bp::UpperLegR, {{0, {-30, 0, 0}}, {0.5f, {-75, 0, 0}}, {1, {-30, 0, 0}}}),
          Turn(bp::LowerLegL, {{0, {95, 0, 0}}, {0.5f, {40, 0, 0}}, {1, {95, 0, 0}}}),
          Turn(bp::LowerLegR, {{0, {40, 0, 0}}, {0.5f, {95, 0, 0}}, {1, {40, 0, 0}}}),
          Hold(bp::UpperArmL, {-70, 0, 0}), Hold(bp::UpperArmR, {-70, 0, 0}), Hold(bp::LowerArmL, {-20, 0, 0}),
          Hold(bp::LowerArmR, {-20, 0, 0}), Hold(bp::Torso, {25, 0, 0})}},
    };
}

// Shares names such as Idle, Walk, Run and Dead with the humanoid table; the two stay apart
// because each is built into its own ClipSet. Lengths and loop flags agree with the states in
// MakeTigerAnimatorController, for instance 0.55 s and looping for Run. In Attack the tiger is at
// its highest at 0.35 x 0.9 = 0.315 s and has come down and forward by 0.6 x 0.9 = 0.54 s.
std::vector<ClipSpec> TigerSpecs() {
    // Diagonal pairs step together at a walk; a gallop throws the fronts and backs in turn.
    return {
        {"Idle",
         2.4f,
         true,
         {Turn(bp::TigerTail, {{0, {0, -15, 0}}, {0.5f, {0, 15, 0}}, {1, {0, -15, 0}}}),
          Turn(bp::TigerTailTip, {{0, {0, -20, 0}}, {0.5f, {0, 20, 0}}, {1, {0, -20, 0}}}),
          Turn(bp::TigerHead, {{0, {0, 0, 0}}, {0.5f, {-5, 10, 0}}, {1, {0, 0, 0}}}),
          Move(bp::TigerBody, {{0, {0, 0, 0}}, {0.5f, {0, -0.015f, 0}}, {1, {0, 0, 0}}})}},
        {"Walk",
         1.0f,
         true,
         {Turn(bp::FrontLegL, {{0, {-22, 0, 0}}, {0.5f, {20, 0, 0}}, {1, {-22, 0, 0}}}),
          Turn(bp::BackLegR, {{0, {-22, 0, 0}}, {0.5f, {20, 0, 0}}, {1, {-22, 0, 0}}}),
          Turn(bp::FrontLegR, {{0, {20, 0, 0}}, {0.5f, {-22, 0, 0}}, {1, {20, 0, 0}}}),
          Turn(bp::BackLegL, {{0, {20, 0, 0}}, {0.5f, {-22, 0, 0}}, {1, {20, 0, 0}}}),
          Turn(bp::FrontPawL, {{0, {0, 0, 0}}, {0.75f, {-35, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::FrontPawR, {{0, {0, 0, 0}}, {0.25f, {-35, 0, 0}}, {0.5f, {0, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::BackPawR, {{0, {0, 0, 0}}, {0.75f, {30, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::BackPawL, {{0, {0, 0, 0}}, {0.25f, {30, 0, 0}}, {0.5f, {0, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::TigerTail, {{0, {0, -10, 0}}, {0.5f, {0, 10, 0}}, {1, {0, -10, 0}}}),
          Turn(bp::TigerHead, {{0, {0, -4, 0}}, {0.5f, {0, 4, 0}}, {1, {0, -4, 0}}})}},
        {"Run",
         0.55f,
         true,
         {Turn(bp::FrontLegL, {{0, {-55, 0, 0}}, {0.5f, {35, 0, 0}}, {1, {-55, 0, 0}}}),
          Turn(bp::FrontLegR, {{0, {-45, 0, 0}}, {0.5f, {45, 0, 0}}, {1, {-45, 0, 0}}}),
          Turn(bp::BackLegL, {{0, {45, 0, 0}}, {0.5f, {-45, 0, 0}}, {1, {45, 0, 0}}}),
          Turn(bp::BackLegR, {{0, {35, 0, 0}}, {0.5f, {-55, 0, 0}}, {1, {35, 0, 0}}}),
          Turn(bp::FrontPawL, {{0, {0, 0, 0}}, {0.7f, {-60, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::FrontPawR, {{0, {0, 0, 0}}, {0.75f, {-60, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::BackPawL, {{0, {0, 0, 0}}, {0.2f, {55, 0, 0}}, {0.5f, {0, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::BackPawR, {{0, {0, 0, 0}}, {0.25f, {55, 0, 0}}, {0.5f, {0, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::TigerBody, {{0, {-6, 0, 0}}, {0.5f, {6, 0, 0}}, {1, {-6, 0, 0}}}),
          Move(bp::TigerBody, {{0, {0, 0.06f, 0}}, {0.25f, {0, -0.04f, 0}}, {0.5f, {0, 0.06f, 0}},
                               {0.75f, {0, -0.04f, 0}}, {1, {0, 0.06f, 0}}}),
          Hold(bp::TigerTail, {-30, 0, 0}), Turn(bp::TigerHead, {{0, {6, 0, 0}}, {0.5f, {-6, 0, 0}}, {1, {6, 0, 0}}})}},
        // A rear and a swipe of both front paws.
        {"Attack",
         0.9f,
         false,
         {Turn(bp::TigerBody, {{0, {0, 0, 0}}, {0.35f, {-28, 0, 0}}, {0.6f, {8, 0, 0}}, {1, {0, 0, 0}}}),
          Move(bp::TigerBody, {{0, {0, 0, 0}}, {0.35f, {0, 0.25f, -0.15f}}, {0.6f, {0, -0.05f, 0.2f}},
                               {1, {0, 0, 0}}}),
          Turn(bp::FrontLegL, {{0, {0, 0, 0}}, {0.35f, {-110, 0, 0}}, {0.6f, {-40, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::FrontLegR, {{0, {0, 0, 0}}, {0.35f, {-100, 0, 0}}, {0.6f, {-30, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::FrontPawL, {{0, {0, 0, 0}}, {0.35f, {-50, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::FrontPawR, {{0, {0, 0, 0}}, {0.35f, {-50, 0, 0}}, {1, {0, 0, 0}}}),
          Turn(bp::TigerHead, {{0, {0, 0, 0}}, {0.35f, {-20, 0, 0}}, {0.6f, {15, 0, 0}}, {1, {0, 0, 0}}}),
          Hold(bp::TigerTail, {-45, 0, 0})}},
        {"Dead",
         1.2f,
         false,
         {Turn(bp::TigerBody, {{0, {0, 0, 0}}, {0.6f, {0, 0, 85}}, {1, {0, 0, 88}}}),
          Move(bp::TigerBody, {{0, {0, 0, 0}}, {0.6f, {0.2f, -0.6f, 0}}, {1, {0.25f, -0.62f, 0}}}),
          Turn(bp::TigerHead, {{0, {0, 0, 0}}, {1, {20, 0, 10}}}),
          Turn(bp::FrontLegL, {{0, {0, 0, 0}}, {1, {-30, 0, 0}}}), Turn(bp::BackLegL, {{0, {0, 0, 0}}, {1, {25, 0, 0}}})}},
    };
}

// Makes a ClipSet from a table in three steps: the clips under their own names, then second names
// for some of them, then the ground speeds. keyedSpeeds tells at how many metres a second a clip's
// steps match the ground. It is looked up by state name as well, and a name left out of it is
// never tied to a speed by AnimateStates.
ClipSet Build(const std::vector<ClipSpec>& defs, std::map<std::string, float> keyedSpeeds,
              std::initializer_list<std::pair<const char*, const char*>> aliases) {
    ClipSet set;
    // A later row with the same name would take the place of an earlier one. All the clips have to
    // be in before the next loop looks them up.
    for (const ClipSpec& def : defs) set.clips[def.name] = Make(def);
    // An alias puts the clip already built under a second name, so a state called Airborne gets
    // the Fall clip. The name on the right has to exist: square brackets on a map add an empty
    // entry for an unknown key, and the alias would then hold no clip. Only the clip is carried
    // over, not an entry in keyedSpeeds.
    for (auto [alias, name] : aliases) set.clips[alias] = set.clips[name];
    // The map came in by value, so it can be moved into the set instead of being copied a second
    // time.
    set.keyedSpeeds = std::move(keyedSpeeds);
    return set;
}
}  // namespace

// The walk is keyed for 1.6 m/s, two steps of 0.8 m a second; the others alike.
const ClipSet& HumanoidClips() {
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid. Speeds and lengths belong together: Run covers 5.0 x 0.7 = 3.5 m in a cycle, or 1.75
    // m a step, and Sprint 8.0 x 0.55 = 4.4 m, or 2.2 m a step. A clip given a new length or
    // stride needs a new speed here.
    static const ClipSet clips = Build(HumanoidSpecs(), {{"Walk", 1.6f}, {"Run", 5.0f}, {"Sprint", 8.0f}},
                                       {{"Airborne", "Fall"}, {"Shoot", "RifleShoot"}, {"EnergyBall", "FireBall"}, {"Death", "Dead"}});
    return clips;
}

const ClipSet& TigerClips() {
    // Walk covers 2.0 m in its 1.0 s cycle and Run 8.0 x 0.55 = 4.4 m. These speeds are not the
    // thresholds of the state machine, which goes from Walk to Run at 4.5 m/s, so Run also plays
    // well below the speed it is keyed for. MakeTigerAnimatorController names its states Attack
    // and Dead and needs neither alias.
    static const ClipSet clips =
        Build(TigerSpecs(), {{"Walk", 2.0f}, {"Run", 8.0f}}, {{"Action", "Attack"}, {"Death", "Dead"}});
    return clips;
}

// Joins a finished state machine with a clip set by comparing names. Call it after the states and
// the speed parameter have been added, since states added later get nothing from it. It edits the
// controller in place and leaves the transitions alone.
void AnimateStates(AnimatorController& controller, const ClipSet& clips, const std::string& speedParameter) {
    // Asked once, before the loop. Without the parameter the states still get their clips, but
    // none of them is tied to a speed.
    bool follows = controller.FindParameter(speedParameter) != nullptr;
    // Taken by reference, since the edits have to reach the controller's own states.
    for (AnimatorState& state : controller.states) {
        auto clip = clips.clips.find(state.name);
        // A state whose name isn't in the set keeps whatever motion it had.
        if (clip == clips.clips.end()) continue;
        state.motion = clip->second;
        auto keyed = clips.keyedSpeeds.find(state.name);
        // Only clips with a keyed speed are tied to the parameter. With the tiger's set, Walk
        // passes MoveSpeed with 2.0 and Run with 8.0, while Idle, Attack and Dead are left as they
        // were.
        if (follows && keyed != clips.keyedSpeeds.end()) state.SpeedFrom(speedParameter, keyed->second);
    }
}

// Creates an actor under `parent`, gives it a body and then an Animator with the given controller.
// The controller is only assigned here, so its states should already have their clips, for example
// from AnimateStates. kind and scheme go straight to BuildHumanoidBody, which wraps scheme but
// uses kind as it is.
Animator& HumanoidActor(const std::string& name, Transform& parent,
                        const std::shared_ptr<AnimatorController>& controller, BodyKind kind, int scheme, Vector3 at,
                        float heading, float scale) {
    GameObject& actor = GameObject::Create(name, &parent);
    // Position, heading and scale are all relative to the parent. The feet stand at `at`, because
    // the body is built with its soles at the actor's origin, and heading turns the actor in
    // degrees about the vertical axis.
    actor.transform.SetLocalPosition(at);
    actor.transform.SetLocalEulerAngles({0, heading, 0});
    // One factor for all three axes keeps the limbs from being skewed as they turn. The robot,
    // 1.98 tall at scale 1, stands 2.97 tall at scale 1.5.
    actor.transform.SetLocalScale({scale, scale, scale});
    // The body goes below the actor and the Animator onto the actor itself, so a path such as
    // Model/Hips leads from the Animator's own object to the joint.
    BuildHumanoidBody(actor, kind, scheme);
    Animator& animator = actor.AddComponent<Animator>();
    animator.runtimeAnimatorController = controller;
    return animator;
}

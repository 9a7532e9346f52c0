// A timeline: tracks of clips and notification markers. Built by the scene
// and played by a PlayableDirector.
//
// A clip spans [start, start + duration). Its weight ramps linearly from 0 to 1
// over its ease in, holds 1, and ramps back to 0 over its ease out. Where two
// clips of a track overlap, the overlap replaces the eases: the earlier clip
// ramps out across it while the later ramps in.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Reflection.h"
#include "platform/timeline/Playable.h"

class GameObject;

// The asset behind a clip: it makes the clip's behaviour.
class PlayableAsset {
public:
    virtual ~PlayableAsset() = default;
    // A plain playable by default; custom clips return their behaviour's playable.
    virtual Playable CreatePlayable(PlayableGraph& graph, GameObject* owner);
    // The length a new clip of this asset gets.
    virtual double duration() const { return 5; }
};

struct TimelineClip {
    std::string displayName;
    double start = 0;
    double duration = 5;
    double easeInDuration = 0;
    double easeOutDuration = 0;
    double blendInDuration = 0;   // set from overlaps with the previous clip
    double blendOutDuration = 0;  // set from overlaps with the next clip
    std::shared_ptr<PlayableAsset> asset;

    double end() const { return start + duration; }
    bool Contains(double time) const { return time >= start && time < end(); }
    // The weight at a director time: 0 outside the clip, ramps over the
    // mix-in (the blend in if any, else the ease in) and the mix-out.
    float EvaluateWeight(double time) const;
};

// A marker that calls a named operation on the track's bound object (or on
// the director's object, for the timeline's own markers) when the director's
// time reaches it.
struct Marker {
    double time = 0;
    std::string operation;
    OpArg argument;
    // Fired when playing starts past it.
    bool retroactive = false;
    // Fired only once per play (not again after a loop).
    bool emitOnce = false;
};

class TrackAsset {
public:
    virtual ~TrackAsset() = default;

    std::string name;
    bool muted = false;
    std::vector<TimelineClip> clips;
    std::vector<Marker> markers;

    // Adds a clip of an asset at a start time (its asset's duration unless given).
    TimelineClip& CreateClip(std::shared_ptr<PlayableAsset> asset, double start, double duration = -1);
    template <class A, class... Args>
    TimelineClip& CreateClip(double start, double duration, Args&&... args) {
        return CreateClip(std::make_shared<A>(std::forward<Args>(args)...), start, duration);
    }
    Marker& AddMarker(double time, std::string operation, OpArg argument = {});

    // The mixer for the track's clips: a plain playable with one input per
    // clip by default; custom tracks return their mixer's playable.
    virtual Playable CreateTrackMixer(PlayableGraph& graph, GameObject* go, int inputCount);
    // Sorts the clips by start and sets the blends from overlaps (the director calls it).
    void ComputeBlends();
    double end() const;
};

// Activates its bound object while the director's time is inside one of its
// clips; after the director stops the object takes its post-playback state.
enum class ActivationPostPlayback { Active, Inactive, Revert, LeaveAsIs };

class ActivationTrack : public TrackAsset {
public:
    ActivationPostPlayback postPlaybackState = ActivationPostPlayback::LeaveAsIs;
    Playable CreateTrackMixer(PlayableGraph& graph, GameObject* go, int inputCount) override;
};

// A track that holds only markers.
class MarkerTrack : public TrackAsset {};

class TimelineAsset {
public:
    std::string name;
    std::vector<std::unique_ptr<TrackAsset>> tracks;
    std::vector<Marker> markers;  // reach the director's own object
    double fixedDuration = 0;     // when above 0, the timeline's length instead of its content's

    template <class T = TrackAsset>
    T& CreateTrack(std::string trackName) {
        auto track = std::make_unique<T>();
        track->name = std::move(trackName);
        T& ref = *track;
        tracks.push_back(std::move(track));
        return ref;
    }
    Marker& AddMarker(double time, std::string operation, OpArg argument = {});
    // The end of the last clip or marker, or the fixed duration.
    double duration() const;
};

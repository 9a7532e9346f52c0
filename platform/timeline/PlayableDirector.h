// Plays a timeline on its object. Each frame after the per-frame callbacks
// (in the timeline module) a playing director advances its time, sets every
// clip's input weight, calls the behaviours and the mixers with each track's
// bound object, and fires the markers its time passed. The first frame after
// Play evaluates the start time itself. At the end it holds the last frame,
// loops, or stops (the default), as extrapolationMode says.
#pragma once
#include <map>
#include <memory>
#include <set>

#include "platform/engine/Component.h"
#include "platform/engine/Notification.h"
#include "platform/timeline/TimelineAsset.h"

enum class DirectorWrapMode { Hold, Loop, None };
enum class DirectorUpdateMode { GameTime, UnscaledGameTime, Manual };
enum class PlayState { Paused, Playing };

class PlayableDirector : public Component {
public:
    std::shared_ptr<TimelineAsset> playableAsset;
    bool playOnAwake = true;
    DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
    double initialTime = 0;

    Notification played;   // after Play starts it
    Notification paused;   // after Pause
    Notification stopped;  // after it stops: Stop, the end of the timeline, or its disabling

    void Play();
    void Play(std::shared_ptr<TimelineAsset> asset) {
        playableAsset = std::move(asset);
        Play();
    }
    void Pause();
    void Resume();
    // Ends the play: behaviours pause, the graph goes, time returns to the initial time.
    void Stop();
    // Evaluates the graph at the current time without advancing it.
    void Evaluate();

    PlayState state() const { return playing_ ? PlayState::Playing : PlayState::Paused; }
    bool isPlaying() const { return playing_; }
    double time() const { return time_; }
    // Seeks; a playing director evaluates the new time on its next step.
    void SetTime(double t) { time_ = t; }
    double duration() const { return playableAsset ? playableAsset->duration() : 0; }

    // The object a track drives (a component or a game object).
    void SetGenericBinding(const TrackAsset& track, Object* target);
    Object* GetGenericBinding(const TrackAsset& track) const;
    void ClearGenericBinding(const TrackAsset& track);

    // Advances a playing director by seconds of timeline time (the module calls it; so may a test).
    void Step(float seconds);

    static void Publish(Publisher<PlayableDirector>& p);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct TrackRun {
        TrackAsset* track;
        Playable mixer;
        std::vector<Playable> clips;
        std::vector<bool> inside;  // which clips' behaviours are playing
    };
    void BuildGraph();
    void DestroyGraph();
    void EvaluateAt(double time, float deltaTime);
    void PauseBehaviours();
    void FireMarkers(double from, double to, bool includeFrom);
    void FireMarker(const Marker& marker, Object* target);
    void StopInternal(bool raise);

    std::unique_ptr<PlayableGraph> graph_;
    std::vector<TrackRun> runs_;
    std::map<const TrackAsset*, Ref<Object>> bindings_;
    std::set<const Marker*> emitted_;
    double time_ = 0;
    bool playing_ = false;
    bool started_ = false;  // a graph exists
    bool firstStep_ = true;
    bool evaluating_ = false;     // inside a behaviour's or marker's call
    bool stopRequested_ = false;  // a Stop made during evaluation, done once it returns
};

/*
 * Plays a timeline on a game object by turning each unmuted track into a mixer with one playable
 * per clip. Play builds this graph when there is none, Step moves the clock, fires the markers
 * passed and then evaluates the graph, and StopInternal tears it down. While evaluating_ is set,
 * Stop only leaves a request in stopRequested_, which the outermost Step or Evaluate carries out.
 * Pausing keeps the graph and the time; stopping drops the graph and resets the time.
 */
#include "platform/timeline/PlayableDirector.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/timeline/TimelineSystem.h"

namespace {
constexpr double kTimeEpsilon = 1e-6;  // sums of frame steps land a hair short of round times
}

// ---- life cycle ------------------------------------------------------------------

void PlayableDirector::OnEnable() {
    gameObject->world().GetModule<TimelineSystem>().Add(*this);
    if (playOnAwake && playableAsset) Play();
}

void PlayableDirector::OnDisable() {
    Stop();  // deferred when a behaviour or marker of this director disabled it
    gameObject->world().GetModule<TimelineSystem>().Remove(*this);
}

// ---- control ---------------------------------------------------------------------

void PlayableDirector::Play() {
    if (!playableAsset) {
        Debug::LogWarning("PlayableDirector '" + gameObject->name + "' has no timeline to play");
        return;
    }
    if (playing_) return;
    // Only a director without a graph starts from initialTime. After Pause, or after an Evaluate
    // that built the graph, Play goes on from the current time_.
    if (!started_) {
        time_ = initialTime;
        BuildGraph();
    }
    playing_ = true;
    firstStep_ = true;
    played.Raise();
}

void PlayableDirector::Pause() {
    if (!playing_) return;
    playing_ = false;
    PauseBehaviours();
    paused.Raise();
}

void PlayableDirector::Resume() {
    if (started_ && !playing_) {
        playing_ = true;
        firstStep_ = true;
        played.Raise();
    }
}

void PlayableDirector::Stop() {
    if (!started_ && !playing_) return;
    if (evaluating_) {
        stopRequested_ = true;  // the graph is in use; stop once the call returns
        return;
    }
    StopInternal(true);
}

void PlayableDirector::StopInternal(bool raise) {
    // A Stop from the behaviours' last calls has nothing more to do.
    evaluating_ = true;
    PauseBehaviours();
    for (TrackRun& run : runs_) {
        for (Playable& p : run.clips)
            if (auto* b = p.GetBehaviour()) b->OnGraphStop(p);
        if (auto* b = run.mixer.GetBehaviour()) b->OnGraphStop(run.mixer);
    }
    // The behaviours above get their pause and stop calls while their playables still exist, so
    // the graph must go after them.
    DestroyGraph();
    evaluating_ = false;
    stopRequested_ = false;
    playing_ = false;
    time_ = initialTime;
    // Raised once all state is reset, so a listener may call Play at once and get a new graph.
    if (raise) stopped.Raise();
}

// Fires no markers and leaves playing_ alone. A call made by a behaviour finds evaluating_ already
// set and leaves both that flag and a pending stop to the outer call.
void PlayableDirector::Evaluate() {
    if (!playableAsset) return;
    if (!started_) BuildGraph();
    bool outer = !evaluating_;
    evaluating_ = true;
    EvaluateAt(time_, 0);
    if (!outer) return;
    evaluating_ = false;
    if (stopRequested_) StopInternal(true);
}

// ---- bindings --------------------------------------------------------------------

void PlayableDirector::SetGenericBinding(const TrackAsset& track, Object* target) { bindings_[&track] = Ref<Object>(target); }

Object* PlayableDirector::GetGenericBinding(const TrackAsset& track) const {
    auto it = bindings_.find(&track);
    return it == bindings_.end() ? nullptr : it->second.get();
}

void PlayableDirector::ClearGenericBinding(const TrackAsset& track) { bindings_.erase(&track); }

// ---- the graph -------------------------------------------------------------------

void PlayableDirector::BuildGraph() {
    graph_ = std::make_unique<PlayableGraph>();
    runs_.clear();
    emitted_.clear();
    for (auto& trackPtr : playableAsset->tracks) {
        TrackAsset& track = *trackPtr;
        if (track.muted) continue;
        // This sorts the clips, so it has to run before their playables are made: index i must
        // mean the same clip in track.clips, run.clips, run.inside and the mixer's inputs for as
        // long as the graph lives.
        track.ComputeBlends();
        int count = static_cast<int>(track.clips.size());
        TrackRun run{&track, track.CreateTrackMixer(*graph_, gameObject, count), {}, {}};
        if (!run.mixer.IsValid()) run.mixer = graph_->Create(nullptr, count);
        if (run.mixer.GetInputCount() < count) run.mixer.SetInputCount(count);
        for (int i = 0; i < count; ++i) {
            TimelineClip& clip = track.clips[static_cast<size_t>(i)];
            Playable p = clip.asset ? clip.asset->CreatePlayable(*graph_, gameObject) : Playable();
            if (!p.IsValid()) p = graph_->Create(nullptr);
            p.SetDuration(clip.duration);
            run.mixer.ConnectInput(i, p, 0);
            run.clips.push_back(p);
        }
        run.inside.assign(run.clips.size(), false);
        runs_.push_back(std::move(run));
    }
    started_ = true;
    for (TrackRun& run : runs_) {
        if (auto* b = run.mixer.GetBehaviour()) b->OnGraphStart(run.mixer);
        for (Playable& p : run.clips)
            if (auto* b = p.GetBehaviour()) b->OnGraphStart(p);
    }
}

void PlayableDirector::DestroyGraph() {
    runs_.clear();
    graph_.reset();
    started_ = false;
}

// Clears the inside flags as well as calling the behaviours, so the first evaluation after a
// Resume treats the clips under the current time as newly entered and calls OnBehaviourPlay again.
void PlayableDirector::PauseBehaviours() {
    FrameData info{0, 0, time_};
    for (TrackRun& run : runs_) {
        for (size_t i = 0; i < run.clips.size(); ++i) {
            if (!run.inside[i]) continue;
            run.inside[i] = false;
            if (auto* b = run.clips[i].GetBehaviour()) b->OnBehaviourPause(run.clips[i], info);
        }
        if (run.mixer.node()->playing) {
            run.mixer.node()->playing = false;
            if (auto* b = run.mixer.GetBehaviour()) b->OnBehaviourPause(run.mixer, info);
        }
    }
}

// Runs with evaluating_ set, so a Stop from a callback waits and the graph stays whole.
void PlayableDirector::EvaluateAt(double time, float deltaTime) {
    for (TrackRun& run : runs_) {
        // A requested stop takes effect between tracks; the remaining clips of the current track
        // and its mixer still run.
        if (stopRequested_) return;
        Object* bound = GetGenericBinding(*run.track);
        for (size_t i = 0; i < run.clips.size(); ++i) {
            const TimelineClip& clip = run.track->clips[i];
            Playable& p = run.clips[i];
            float w = clip.EvaluateWeight(time);
            run.mixer.SetInputWeight(static_cast<int>(i), w);
            // Clip time is held within the clip: for start 2 and duration 3, director times 1, 4.5
            // and 9 give 0, 2.5 and 3.
            p.SetTime(std::clamp(time - clip.start, 0.0, clip.duration));
            bool inside = clip.Contains(time);
            FrameData info{deltaTime, w, time};
            PlayableBehaviour* b = p.GetBehaviour();
            if (inside != run.inside[i]) {
                run.inside[i] = inside;
                if (b) inside ? b->OnBehaviourPlay(p, info) : b->OnBehaviourPause(p, info);
            }
            if (inside && b) {
                b->PrepareFrame(p, info);
                b->ProcessFrame(p, info, bound);
            }
        }
        // The mixer runs after its clips, when all input weights are set, and also when no clip is
        // inside, which ActivationMixer needs to hide its object.
        FrameData info{deltaTime, 1, time};
        PlayableBehaviour* mixer = run.mixer.GetBehaviour();
        if (!run.mixer.node()->playing) {
            run.mixer.node()->playing = true;
            if (mixer) mixer->OnBehaviourPlay(run.mixer, info);
        }
        if (mixer) {
            mixer->PrepareFrame(run.mixer, info);
            mixer->ProcessFrame(run.mixer, info, bound);
        }
    }
}

// ---- markers ---------------------------------------------------------------------

void PlayableDirector::FireMarkers(double from, double to, bool includeFrom) {
    struct Due {
        const Marker* marker;
        Object* target;
    };
    std::vector<Due> due;
    auto consider = [&](const Marker& m, Object* target) {
        // Only BuildGraph empties emitted_, so emitOnce holds through loops and pauses until the
        // graph is rebuilt.
        if (m.emitOnce && emitted_.count(&m)) return;
        // Without includeFrom the start is excluded and the end included, so a marker on a border
        // fires once: with steps 1.0 to 1.1 and 1.1 to 1.2, one at 1.1 belongs to the first. With
        // includeFrom the start counts too, as do earlier retroactive markers.
        bool after = includeFrom ? (m.time + kTimeEpsilon >= from || m.retroactive) : m.time > from + kTimeEpsilon;
        if (after && m.time <= to + kTimeEpsilon) due.push_back({&m, target});
    };
    for (const Marker& m : playableAsset->markers) consider(m, gameObject);
    for (auto& track : playableAsset->tracks) {
        if (track->muted) continue;
        Object* bound = GetGenericBinding(*track);
        for (const Marker& m : track->markers) consider(m, bound ? bound : gameObject);
    }
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.marker->time < b.marker->time; });
    for (const Due& d : due) {
        emitted_.insert(d.marker);
        FireMarker(*d.marker, d.target);
    }
}

void PlayableDirector::FireMarker(const Marker& marker, Object* target) {
    bool received = false;
    std::string name = "?";
    if (auto* o = dynamic_cast<GameObject*>(target)) {
        received = o->SendMessage(marker.operation, marker.argument);
        name = o->name;
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        received = c->CallOperation(marker.operation, marker.argument);
        name = c->gameObject->name;
    }
    if (!received) Debug::LogWarning("Timeline marker '" + marker.operation + "' has no receiver on '" + name + "'");
}

// ---- the step --------------------------------------------------------------------

void PlayableDirector::Step(float seconds) {
    if (!playing_ || !started_) return;
    evaluating_ = true;
    double duration = playableAsset->duration();
    double from = time_;
    // The first step after Play or Resume has no length: from time 0, Step(0.02) evaluates 0 and
    // the next one moves to 0.02. It can't end the timeline either, so a start at the very end is
    // still evaluated.
    bool first = firstStep_;
    firstStep_ = false;
    float dt = first ? 0.0f : seconds;
    time_ += dt;

    bool ended = time_ + kTimeEpsilon >= duration && !first;
    // With duration 10, time 9.9 and a step of 0.3, markers after 9.9 up to 10 fire, 10.2 wraps to
    // 0.2, and markers from 0 to 0.2 fire. A duration of 0 can't be wrapped by fmod and takes the
    // other branch.
    if (ended && extrapolationMode == DirectorWrapMode::Loop && duration > 0) {
        FireMarkers(from, duration, first);
        time_ = std::fmod(time_, duration);
        if (!stopRequested_) FireMarkers(0, time_, true);
        ended = false;
    } else {
        // In Hold mode playing_ stays true, and each later step is brought back to the end here
        // with no markers left to fire.
        if (ended) time_ = duration;
        FireMarkers(from, time_, first);
    }
    // A marker may have paused the director just now; evaluating anyway would set its behaviours
    // playing again.
    if (!stopRequested_ && playing_) EvaluateAt(time_, dt);
    evaluating_ = false;

    if (stopRequested_ || (ended && extrapolationMode == DirectorWrapMode::None)) StopInternal(true);
}

void PlayableDirector::Publish(Publisher<PlayableDirector>& p) {
    p.Op("Play", static_cast<void (PlayableDirector::*)()>(&PlayableDirector::Play))
        .Op("Pause", &PlayableDirector::Pause)
        .Op("Resume", &PlayableDirector::Resume)
        .Op("Stop", &PlayableDirector::Stop)
        .Field("playOnAwake", &PlayableDirector::playOnAwake)
        .Field("time", &PlayableDirector::time_);
}

/*
 * Works out what a director plays from: clip weights, overlap blends, default playables, lengths,
 * and the mixer that switches an object on and off. ComputeBlends has to run before the weights
 * are read, since it orders the clips and fills in the blend lengths that replace the eases. The
 * activation mixer then looks only at the resulting input weights, not at the clips.
 */
#include "platform/timeline/TimelineAsset.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

Playable PlayableAsset::CreatePlayable(PlayableGraph& graph, GameObject*) { return graph.Create(nullptr); }

// The two ramps are worked out separately and the smaller wins, so they may overlap. For start 2,
// duration 4, a mix-in of 1 and a mix-out of 2, time 2.5 gives 0.5 / 1 = 0.5 and time 5 gives (4 -
// 3) / 2 = 0.5.
float TimelineClip::EvaluateWeight(double time) const {
    if (!Contains(time)) return 0;
    double local = time - start;
    double mixIn = blendInDuration > 0 ? blendInDuration : easeInDuration;
    double mixOut = blendOutDuration > 0 ? blendOutDuration : easeOutDuration;
    double w = 1;
    if (mixIn > 0 && local < mixIn) w = local / mixIn;
    if (mixOut > 0 && local > duration - mixOut) w = std::min(w, (duration - local) / mixOut);
    return static_cast<float>(std::clamp(w, 0.0, 1.0));
}

TimelineClip& TrackAsset::CreateClip(std::shared_ptr<PlayableAsset> asset, double start, double duration) {
    TimelineClip clip;
    clip.start = start;
    // A negative duration asks for the default length; 0 is kept as given.
    clip.duration = duration >= 0 ? duration : (asset ? asset->duration() : 5);
    clip.displayName = name + " clip " + std::to_string(clips.size());
    clip.asset = std::move(asset);
    clips.push_back(std::move(clip));
    // The reference holds only until the vector next grows, and the sort in ComputeBlends may put
    // another clip in its place.
    return clips.back();
}

Marker& TrackAsset::AddMarker(double time, std::string operation, OpArg argument) {
    markers.push_back({time, std::move(operation), std::move(argument)});
    return markers.back();
}

Playable TrackAsset::CreateTrackMixer(PlayableGraph& graph, GameObject*, int inputCount) {
    return graph.Create(nullptr, inputCount);
}

void TrackAsset::ComputeBlends() {
    std::stable_sort(clips.begin(), clips.end(), [](const TimelineClip& a, const TimelineClip& b) { return a.start < b.start; });
    for (TimelineClip& c : clips) c.blendInDuration = c.blendOutDuration = 0;
    for (size_t i = 0; i + 1 < clips.size(); ++i) {
        // Clips at [0, 5) and [3, 8) give min(5, 8) - 3 = 2, so at time 4 each has a weight of
        // 0.5.
        double overlap = std::min(clips[i].end(), clips[i + 1].end()) - clips[i + 1].start;
        if (overlap <= 0) continue;
        clips[i].blendOutDuration = overlap;
        clips[i + 1].blendInDuration = overlap;
    }
}

double TrackAsset::end() const {
    double e = 0;
    for (const TimelineClip& c : clips) e = std::max(e, c.end());
    for (const Marker& m : markers) e = std::max(e, m.time);
    return e;
}

namespace {
// Shows the bound object while some clip holds weight; applies the track's
// post-playback state when the graph stops.
class ActivationMixer : public PlayableBehaviour {
public:
    ActivationPostPlayback post = ActivationPostPlayback::LeaveAsIs;

    void ProcessFrame(Playable& playable, const FrameData&, Object* playerData) override {
        GameObject* target = Target(playerData);
        if (!target) return;
        // The state is recorded before the first SetActive below, so that Revert can restore it.
        if (!bound_) {
            bound_ = target;
            wasActive_ = target->ActiveSelf();
        }
        bool active = false;
        for (int i = 0; i < playable.GetInputCount(); ++i) active = active || playable.GetInputWeight(i) > 0;
        if (target->ActiveSelf() != active) target->SetActive(active);
    }

    // Acts on the object remembered by ProcessFrame, so nothing happens if no frame ran with a
    // bound object.
    void OnGraphStop(Playable&) override {
        GameObject* target = bound_.get();
        if (!target) return;
        switch (post) {
            case ActivationPostPlayback::Active: target->SetActive(true); break;
            case ActivationPostPlayback::Inactive: target->SetActive(false); break;
            case ActivationPostPlayback::Revert: target->SetActive(wasActive_); break;
            case ActivationPostPlayback::LeaveAsIs: break;
        }
    }

private:
    static GameObject* Target(Object* bound) {
        if (auto* o = dynamic_cast<GameObject*>(bound)) return o;
        if (auto* c = dynamic_cast<Component*>(bound)) return c->gameObject;
        return nullptr;
    }
    Ref<GameObject> bound_;
    bool wasActive_ = false;
};
}  // namespace

Playable ActivationTrack::CreateTrackMixer(PlayableGraph& graph, GameObject*, int inputCount) {
    auto mixer = ScriptPlayable<ActivationMixer>::Create(graph, inputCount);
    // Copied when the graph is built, so a change to the track's setting during play counts from
    // the next build.
    mixer.GetBehaviour()->post = postPlaybackState;
    return mixer;
}

Marker& TimelineAsset::AddMarker(double time, std::string operation, OpArg argument) {
    markers.push_back({time, std::move(operation), std::move(argument)});
    return markers.back();
}

double TimelineAsset::duration() const {
    if (fixedDuration > 0) return fixedDuration;
    double e = 0;
    // Muted tracks count toward the length too, although the director builds nothing for them.
    for (const auto& t : tracks) e = std::max(e, t->end());
    for (const Marker& m : markers) e = std::max(e, m.time);
    return e;
}

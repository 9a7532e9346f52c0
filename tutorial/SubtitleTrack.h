// The subtitle track of the timeline cutscenes: bound to a UI text, each of
// its clips carries one line, and its mixer writes the line of the clip that
// plays into the text, white, with the clip's blend weight as the alpha (so
// a clip's ease in and out fade the line in and out).
#pragma once
#include <string>

#include "platform/timeline/TimelineAsset.h"

// One line on the track, placed in the sequence.
class SubtitleClip : public PlayableAsset {
public:
    std::string subtitleText;

    SubtitleClip() = default;
    explicit SubtitleClip(std::string line) : subtitleText(std::move(line)) {}

    // A SubtitleBehaviour playable carrying the clip's line.
    Playable CreatePlayable(PlayableGraph& graph, GameObject* owner) override;
};

// The run-time side of a clip: its line, copied from the clip.
class SubtitleBehaviour : public PlayableBehaviour {
public:
    std::string subtitleText;
};

// Mixes the clips into the bound text every evaluated frame.
class SubtitleTrackMixer : public PlayableBehaviour {
public:
    void ProcessFrame(Playable& playable, const FrameData& info, Object* playerData) override;
};

// The track asset; bind it to a Text with the director's SetGenericBinding.
class SubtitleTrack : public TrackAsset {
public:
    Playable CreateTrackMixer(PlayableGraph& graph, GameObject* go, int inputCount) override;
};

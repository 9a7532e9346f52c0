/*
 * Carries subtitle lines from timeline clips to a UI text: each clip copies its line into a
 * behaviour, and the track's mixer reads those behaviours through its inputs.
 */
#include "tutorial/SubtitleTrack.h"

#include "platform/ui/Text.h"

Playable SubtitleClip::CreatePlayable(PlayableGraph& graph, GameObject*) {
    auto playable = ScriptPlayable<SubtitleBehaviour>::Create(graph);
    playable.GetBehaviour()->subtitleText = subtitleText;
    return playable;
}

Playable SubtitleTrack::CreateTrackMixer(PlayableGraph& graph, GameObject*, int inputCount) {
    return ScriptPlayable<SubtitleTrackMixer>::Create(graph, inputCount);
}

void SubtitleTrackMixer::ProcessFrame(Playable& playable, const FrameData&, Object* playerData) {
    auto* text = dynamic_cast<Text*>(playerData);
    if (!text) return;  // unbound, or bound to something that is not a text
    std::string line;
    // With no clip playing, the empty line and zero weight stand, so the text is blanked instead
    // of keeping the last line.
    float weight = 0;
    // Where clips overlap, the later input wins.
    for (int i = 0; i < playable.GetInputCount(); ++i) {
        const float w = playable.GetInputWeight(i);
        // An input without weight is skipped, so a finished clip cannot overwrite the playing one.
        if (w <= 0) continue;
        if (auto* clip = playable.GetInput(i).GetBehaviour<SubtitleBehaviour>()) {
            line = clip->subtitleText;
            weight = w;
        }
    }
    text->text = line;
    text->color = Color(1, 1, 1, weight);
}

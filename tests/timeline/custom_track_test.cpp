/*
 * Checks a custom timeline track from its clips to the bound text. The director sets the mixer's
 * input weights for the current time, and the mixer turns them into one line and an alpha.
 * MakeCutscene builds a timeline with an ease in, a gap and an overlap, and the tests go through
 * it by seeking, by taking the text away and by playing frames.
 */
#include <gtest/gtest.h>

#include "platform/timeline/PlayableDirector.h"
#include "platform/ui/Text.h"
#include "tests/support/TestWorld.h"

// A caption track built on the custom-track interface the way a cutscene's
// subtitle track is: each clip carries a line, and the mixer writes the line
// of the clip playing into the bound text, faded by the clip's weight.
namespace {
class CaptionBehaviour : public PlayableBehaviour {
public:
    std::string line;
};

class CaptionClip : public PlayableAsset {
public:
    explicit CaptionClip(std::string l) : line(std::move(l)) {}
    std::string line;
    Playable CreatePlayable(PlayableGraph& graph, GameObject*) override {
        auto playable = ScriptPlayable<CaptionBehaviour>::Create(graph);
        // The line is copied into the behaviour because the mixer reaches its inputs' behaviours,
        // not the clip assets.
        playable.GetBehaviour()->line = line;
        return playable;
    }
};

class CaptionMixer : public PlayableBehaviour {
public:
    void ProcessFrame(Playable& playable, const FrameData&, Object* playerData) override {
        // The cast gives null for a missing object and for one that is not a Text; in both cases
        // nothing is written.
        auto* text = dynamic_cast<Text*>(playerData);
        if (!text) return;
        std::string line;
        float weight = 0;
        // The loop runs on after a match, so the last input with weight decides both line and
        // alpha. With no weight at all the line stays empty and the alpha 0, which clears the text
        // between clips.
        for (int i = 0; i < playable.GetInputCount(); ++i) {
            float w = playable.GetInputWeight(i);
            if (w > 0) {
                line = playable.GetInput(i).GetBehaviour<CaptionBehaviour>()->line;
                weight = w;
            }
        }
        text->text = line;
        text->color = Color(1, 1, 1, weight);
    }
};

class CaptionTrack : public TrackAsset {
public:
    Playable CreateTrackMixer(PlayableGraph& graph, GameObject*, int inputCount) override {
        return ScriptPlayable<CaptionMixer>::Create(graph, inputCount);
    }
};

struct Cutscene {
    PlayableDirector* director;
    Text* text;
};

// The returned pointers refer to components living in the world `w`, so they must not be used
// after it is gone.
Cutscene MakeCutscene(TestWorld& w) {
    auto timeline = std::make_shared<TimelineAsset>();
    auto& track = timeline->CreateTrack<CaptionTrack>("Subtitles");
    // The arguments are start and length: this clip runs from 0 to 2 s, and its first second fades
    // in.
    track.CreateClip<CaptionClip>(0, 2, "Where is the boss?").easeInDuration = 1;
    track.CreateClip<CaptionClip>(5, 4, "He left the city.");
    track.CreateClip<CaptionClip>(8, 2, "Then we follow him.");  // overlaps the last second of the one before
    Cutscene c{};
    c.text = &w.Create("SubtitleText").AddComponent<Text>();
    auto& d = w.Create("Cutscene").AddComponent<PlayableDirector>();
    d.playOnAwake = false;
    d.playableAsset = timeline;
    d.SetGenericBinding(track, c.text);
    c.director = &d;
    return c;
}
}  // namespace

TEST(CustomTrack, MixerWritesTheLineOfThePlayingClipFadedByItsWeight) {
    TestWorld w;
    Cutscene c = MakeCutscene(w);
    // Values the mixer has to overwrite, so an evaluation that writes nothing fails at the first
    // case.
    c.text->text = "stale";
    c.text->color = Color::white();
    struct Case {
        double time;
        const char* line;
        float alpha;
    };
    const Case cases[] = {
        {0.5, "Where is the boss?", 0.5f},  // half way through its ease in
        {1.5, "Where is the boss?", 1},
        {3, "", 0},                          // between clips: empty and clear
        {6, "He left the city.", 1},
        {8.3, "Then we follow him.", 0.3f},  // weights 0.7 and 0.3: the later input wins
        {9.5, "Then we follow him.", 1},
    };
    for (const Case& k : cases) {
        c.director->SetTime(k.time);
        c.director->Evaluate();
        EXPECT_EQ(c.text->text, k.line) << "t " << k.time;
        EXPECT_NEAR(c.text->color.a, k.alpha, 1e-4f) << "t " << k.time;
        EXPECT_EQ(c.text->color.r, 1) << "white";
    }
}

TEST(CustomTrack, UnboundOrDestroyedTextIsLeftAlone) {
    TestWorld w;
    Cutscene c = MakeCutscene(w);
    const TrackAsset& track = *c.director->playableAsset->tracks[0];
    c.director->ClearGenericBinding(track);
    c.director->SetTime(1.5);
    c.director->Evaluate();
    // At 1.5 s the first line would be showing, so an empty text proves that the unbound text was
    // not written.
    EXPECT_EQ(c.text->text, "");
    c.director->SetGenericBinding(track, c.text);
    w.world.Destroy(*c.text->gameObject);
    w.Step();
    EXPECT_EQ(c.director->GetGenericBinding(track), nullptr) << "the binding is weak";
    c.director->Evaluate();  // the mixer gets no object and does nothing
}

TEST(CustomTrack, PlaysThroughFramesWithTheDirector) {
    TestWorld w;
    Cutscene c = MakeCutscene(w);
    c.director->Play();
    w.StepSeconds(1.5f);
    EXPECT_EQ(c.text->text, "Where is the boss?");
    // The steps add up: 1.5 s is inside the first clip, 3.5 s in the gap from 2 to 5 s, and 6.5 s
    // inside the second clip.
    w.StepSeconds(2);
    EXPECT_EQ(c.text->text, "");
    w.StepSeconds(3);
    EXPECT_EQ(c.text->text, "He left the city.");
}

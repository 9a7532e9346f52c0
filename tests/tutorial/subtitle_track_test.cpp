// The subtitle track: a director plays it bound to a text; the mixer shows
// the line of the clip in play, white, with its weight as the alpha.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/ui/Text.h"
#include "tests/support/TestWorld.h"
#include "tutorial/SubtitleTrack.h"

namespace {
struct SubtitleRun {
    TestWorld w{0.1f};
    Text* text = nullptr;
    PlayableDirector* director = nullptr;
    SubtitleTrack* track = nullptr;

    SubtitleRun() {
        w.Build([&] {
            text = &GameObject::Create("Subtitle").AddComponent<Text>();
            text->text = "left over";
            auto timeline = std::make_shared<TimelineAsset>();
            track = &timeline->CreateTrack<SubtitleTrack>("Subtitles");
            auto& d = GameObject::Create("Director").AddComponent<PlayableDirector>();
            d.playOnAwake = false;
            d.playableAsset = timeline;
            d.SetGenericBinding(*track, text);
            director = &d;
        });
    }
    TimelineClip& Line(double start, double length, const std::string& line, double easeIn = 0) {
        TimelineClip& clip = track->CreateClip<SubtitleClip>(start, length, line);
        clip.easeInDuration = easeIn;
        return clip;
    }
    // The text as the mixer leaves it at a director time.
    void At(double time) {
        director->Play();
        director->SetTime(time);
        director->Evaluate();
    }
};
}  // namespace

TEST(SubtitleTrack, ShowsTheLineInPlayWithItsWeightAsAlpha) {
    struct Case {
        double time;
        std::string line;
        float alpha;
    };
    // "First" eases in over 1 s from 1 s; "Second" starts at 4 s and overlaps it
    // from 4 s to 5 s, where the overlap blends one out and the other in.
    for (const Case& c : {Case{0.5, "", 0}, Case{1.5, "First", 0.5f}, Case{3, "First", 1}, Case{4.3, "Second", 0.3f},
                          Case{4.7, "Second", 0.7f}, Case{5.5, "Second", 1}, Case{7, "", 0}}) {
        SubtitleRun run;
        run.Line(1, 4, "First", 1);
        run.Line(4, 2, "Second");
        run.At(c.time);
        EXPECT_EQ(run.text->text, c.line) << "at " << c.time;
        EXPECT_NEAR(run.text->color.a, c.alpha, 1e-4) << "at " << c.time;
        EXPECT_EQ(run.text->color.r + run.text->color.g + run.text->color.b, 3) << "white at " << c.time;
    }
}

TEST(SubtitleTrack, TheLaterOfTwoOverlappingInputsWins) {
    // The mixer's own rule, on inputs weighted by hand: 0.7 then 0.3 shows the second at 0.3.
    SubtitleRun run;
    PlayableGraph graph;
    SubtitleClip first("Run!"), second("Hide!");
    Playable mixer = run.track->CreateTrackMixer(graph, nullptr, 2);
    mixer.ConnectInput(0, first.CreatePlayable(graph, nullptr), 0.7f);
    mixer.ConnectInput(1, second.CreatePlayable(graph, nullptr), 0.3f);
    mixer.GetBehaviour()->ProcessFrame(mixer, {}, run.text);
    EXPECT_EQ(run.text->text, "Hide!");
    EXPECT_FLOAT_EQ(run.text->color.a, 0.3f);
}

TEST(SubtitleTrack, AMixerBoundToNoTextLeavesEverythingAlone) {
    SubtitleRun run;
    run.Line(0, 5, "Hello");
    GameObject* notAText = run.text->gameObject;
    run.director->SetGenericBinding(*run.track, notAText);
    run.At(1);
    EXPECT_EQ(run.text->text, "left over");
    run.director->ClearGenericBinding(*run.track);
    run.At(2);
    EXPECT_EQ(run.text->text, "left over");
}

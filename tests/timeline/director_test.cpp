/*
 * Checks how the director runs a timeline: clip weights, start and stop events, markers,
 * activation tracks and time modes. Recording clips and mixers write what they are handed into a
 * Journal owned by the fixture, and the tests compare it with the timeline they built. Some tests
 * seek with SetTime and Evaluate without playing, others call Play and step the world. The journal
 * pointer travels from track or clip asset to behaviour when the playables are created, so it has
 * to be set before then.
 */
#include <gtest/gtest.h>

#include "platform/timeline/PlayableDirector.h"
#include "tests/support/TestWorld.h"

namespace {
// Records what the director hands a track's mixer and clips.
struct Journal {
    std::vector<float> weights;
    Object* bound = nullptr;
    int plays = 0, pauses = 0, graphStops = 0;
};

class RecordingClipBehaviour : public PlayableBehaviour {
public:
    // Dereferenced without a check; RecordingClip sets it as soon as the behaviour is created.
    Journal* journal = nullptr;
    void OnBehaviourPlay(Playable&, const FrameData&) override { journal->plays++; }
    void OnBehaviourPause(Playable&, const FrameData&) override { journal->pauses++; }
};

class RecordingClip : public PlayableAsset {
public:
    explicit RecordingClip(Journal* j) : journal(j) {}
    Journal* journal;
    Playable CreatePlayable(PlayableGraph& graph, GameObject*) override {
        auto p = ScriptPlayable<RecordingClipBehaviour>::Create(graph);
        p.GetBehaviour()->journal = journal;
        return p;
    }
};

class RecordingMixer : public PlayableBehaviour {
public:
    Journal* journal = nullptr;
    void ProcessFrame(Playable& playable, const FrameData&, Object* playerData) override {
        // Cleared first, so the journal holds the weights of the last processed frame alone, one
        // for each clip in input order.
        journal->weights.clear();
        for (int i = 0; i < playable.GetInputCount(); ++i) journal->weights.push_back(playable.GetInputWeight(i));
        journal->bound = playerData;
    }
    void OnGraphStop(Playable&) override { journal->graphStops++; }
};

class RecordingTrack : public TrackAsset {
public:
    Journal* journal = nullptr;
    Playable CreateTrackMixer(PlayableGraph& graph, GameObject*, int inputCount) override {
        auto p = ScriptPlayable<RecordingMixer>::Create(graph, inputCount);
        p.GetBehaviour()->journal = journal;
        return p;
    }
};

// Receives markers.
class Receiver : public Component {
public:
    std::vector<int> hitFrames;
    std::vector<std::string> said;
    // When set, the marker's own call stops the director, while the director is still in the
    // middle of its frame.
    PlayableDirector* stopOnHit = nullptr;
    void Hit() {
        hitFrames.push_back(Time::frameCount());
        if (stopOnHit) stopOnHit->Stop();
    }
    void Say(std::string what) { said.push_back(std::move(what)); }
    // Markers find their method by these strings, so a marker's name has to match one of them
    // exactly.
    static void Publish(Publisher<Receiver>& p) { p.Op("Hit", &Receiver::Hit).Op("Say", &Receiver::Say); }
};

// The timeline starts empty and each test adds its tracks. The tracks made by Track() share one
// journal, so two of them in a test would overwrite each other's weights.
class Director : public ::testing::Test {
protected:
    Director() {
        timeline = std::make_shared<TimelineAsset>();
        director = &w.Create("Cutscene").AddComponent<PlayableDirector>();
        director->playOnAwake = false;
        director->playableAsset = timeline;
        director->played.Subscribe([this] { played++; });
        director->stopped.Subscribe([this] { stopped++; });
        director->paused.Subscribe([this] { pausedCount++; });
    }
    RecordingTrack& Track() {
        auto& t = timeline->CreateTrack<RecordingTrack>("Recorded");
        t.journal = &journal;
        return t;
    }
    // Seeks without playing and returns a copy of the weights which that evaluation recorded.
    std::vector<float> WeightsAt(double time) {
        director->SetTime(time);
        director->Evaluate();
        return journal.weights;
    }

    TestWorld w;
    std::shared_ptr<TimelineAsset> timeline;
    PlayableDirector* director = nullptr;
    Journal journal;
    int played = 0, stopped = 0, pausedCount = 0;
};

using Weights = std::vector<float>;

void ExpectWeights(const Weights& got, const Weights& want, double t) {
    // A size mismatch returns from this helper, so the loop below can't index past the end of
    // `got`.
    ASSERT_EQ(got.size(), want.size()) << "t " << t;
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4f) << "t " << t << " input " << i;
}
}  // namespace

TEST_F(Director, InputWeightsThroughEaseInFullEaseOutAndOverlap) {
    RecordingTrack& track = Track();
    TimelineClip& a = track.CreateClip<RecordingClip>(0, 3, &journal);
    a.easeInDuration = 1;
    a.easeOutDuration = 1;
    track.CreateClip<RecordingClip>(4, 3, &journal).easeOutDuration = 2;  // the overlap replaces this ease out
    track.CreateClip<RecordingClip>(6, 2, &journal);
    struct Case {
        double t;
        Weights w;
    };
    // The first clip runs from 0 to 3 s with eases of 1 s, so 0.5 s and 2.5 s both give 0.5. The
    // second (4 to 7 s) and third (6 to 8 s) overlap for one second: at 6.25 s a quarter of the
    // crossfade is done, giving 0.75 and 0.25. The second clip's own ease out of 2 s would give
    // 0.375 there. The end is exclusive: at 8 s the third clip, which has no ease out, already
    // weighs 0.
    const Case cases[] = {
        {0, {0, 0, 0}},          {0.5, {0.5f, 0, 0}},     {1.5, {1, 0, 0}},      {2.5, {0.5f, 0, 0}},
        {3, {0, 0, 0}},          {3.5, {0, 0, 0}},        {4.5, {0, 1, 0}},      {6.25, {0, 0.75f, 0.25f}},
        {6.75, {0, 0.25f, 0.75f}}, {7.5, {0, 0, 1}},      {8, {0, 0, 0}},
    };
    for (const Case& k : cases) ExpectWeights(WeightsAt(k.t), k.w, k.t);
}

TEST_F(Director, PlayedAndStoppedAtTheEnd) {
    RecordingTrack& track = Track();
    track.CreateClip<RecordingClip>(0, 1, &journal);
    Receiver& target = w.Create("Target").AddComponent<Receiver>();
    director->SetGenericBinding(track, &target);
    director->Play();
    EXPECT_EQ(played, 1);
    EXPECT_TRUE(director->isPlaying());
    w.Step(60);  // the first frame shows time 0; each later one 1/60 s more
    EXPECT_TRUE(director->isPlaying());
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(journal.bound, &target) << "the mixer gets the bound object";
    EXPECT_EQ(journal.plays, 1);
    // The 60 frames so far have shown times up to 59/60 s; this 61st frame reaches the end at 1 s.
    w.Step();
    EXPECT_FALSE(director->isPlaying());
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(journal.pauses, 1) << "the clip's behaviour left its clip";
    EXPECT_EQ(journal.graphStops, 1);
    EXPECT_DOUBLE_EQ(director->time(), 0) << "back to the start";
    // More frames after the end must not raise either event again.
    w.Step(10);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(played, 1);
}

TEST_F(Director, StopPauseAndDisable) {
    Track().CreateClip<RecordingClip>(0, 10, &journal);
    director->Play();
    w.StepSeconds(1);
    director->Pause();
    EXPECT_EQ(pausedCount, 1);
    double held = director->time();
    w.StepSeconds(1);
    EXPECT_DOUBLE_EQ(director->time(), held);
    // Pausing the director also pauses the behaviour of the clip that is playing.
    EXPECT_EQ(journal.pauses, 1);
    director->Play();  // resumes where it paused
    // Resuming raises `played` again, as a fresh start does.
    EXPECT_EQ(played, 2);
    w.StepSeconds(1);
    EXPECT_GT(director->time(), held);
    director->Stop();
    EXPECT_EQ(stopped, 1);
    director->Stop();
    EXPECT_EQ(stopped, 1) << "nothing to stop";

    director->Play();
    w.Step();
    // Checked with no frame in between: deactivating the object stops the director at once. The
    // count of 2 is the explicit stop above plus this one.
    director->gameObject->SetActive(false);
    EXPECT_EQ(stopped, 2) << "a hidden director stops";
    director->gameObject->SetActive(true);
    // The fixture turned playOnAwake off, so showing the object again does not restart it.
    EXPECT_FALSE(director->isPlaying());

    director->playableAsset = nullptr;
    director->Play();
    EXPECT_TRUE(w.log.Contains("PlayableDirector 'Cutscene' has no timeline to play"));
}

TEST_F(Director, MarkersCallNamedOperationsInTheirFrame) {
    // Two receivers tell the routes apart: the track's markers go to the object bound to the
    // track, the timeline's own to the director's object.
    Receiver& bound = w.Create("Boss").AddComponent<Receiver>();
    Receiver& own = director->gameObject->AddComponent<Receiver>();
    RecordingTrack& track = Track();
    // This clip makes the timeline 1 s long, which the loop counts below rest on.
    track.CreateClip<RecordingClip>(0, 1, &journal);
    track.AddMarker(0.5, "Hit");
    timeline->AddMarker(0.25, "Say", std::string("Go"));
    director->SetGenericBinding(track, bound.gameObject);
    director->Play();
    // Read before the first frame of the play. Frame n shows (n - 1)/60 s, so 0.5 s, which is
    // 30/60, falls on frame 31.
    int start = Time::frameCount();
    w.StepSeconds(2);
    EXPECT_EQ(bound.hitFrames, std::vector<int>{start + 31}) << "time 0.5 is shown by the 31st frame";
    EXPECT_EQ(own.said, std::vector<std::string>{"Go"}) << "the timeline's own markers reach the director's object";

    director->extrapolationMode = DirectorWrapMode::Loop;
    timeline->markers[0].emitOnce = true;
    director->Play();
    // The 210 frames show times up to 209/60 s, about 3.48 s, so the marker at 0.5 s is passed in
    // three loops, at 0.5, 1.5 and 2.5 s. With the hit of the first play that makes 4. The
    // emit-once marker adds one to its earlier call, which makes 2.
    w.StepSeconds(3.5f);
    EXPECT_EQ(bound.hitFrames.size(), 4u) << "once a loop";
    EXPECT_EQ(own.said.size(), 2u) << "an emit-once marker fires once a play";

    // The director's object does have a Receiver, but it publishes no operation of this name, so
    // the call is logged instead.
    timeline->AddMarker(0.1, "Nobody");
    director->Stop();
    director->Play();
    w.StepSeconds(0.2f);
    EXPECT_TRUE(w.log.Contains("Timeline marker 'Nobody' has no receiver on 'Cutscene'"));
}

TEST_F(Director, StopFromAMarkerEndsThePlayOnce) {
    Receiver& bound = w.Create("Boss").AddComponent<Receiver>();
    RecordingTrack& track = Track();
    track.CreateClip<RecordingClip>(0, 5, &journal);
    track.AddMarker(1, "Hit");
    director->SetGenericBinding(track, &bound);
    // The stop comes from inside the marker's call at 1 s, well before the clip's end at 5 s, and
    // still has to end the play and its graph exactly once.
    bound.stopOnHit = director;
    director->Play();
    w.StepSeconds(2);
    EXPECT_EQ(bound.hitFrames.size(), 1u);
    EXPECT_FALSE(director->isPlaying());
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(journal.graphStops, 1);
}

TEST_F(Director, ActivationTrackShowsItsObjectDuringItsClips) {
    GameObject& actor = w.Create("EnemyRobots");
    actor.SetActive(false);
    auto& track = timeline->CreateTrack<ActivationTrack>("Show");
    // Start 1, length 1: the actor shows from 1 to 2 s.
    track.CreateClip(nullptr, 1, 1);
    track.postPlaybackState = ActivationPostPlayback::Revert;
    // The clip ends at 2 s, so a fixed length of 3 s keeps the case at 2.5 s within the timeline.
    timeline->fixedDuration = 3;
    director->SetGenericBinding(track, &actor);
    struct Case {
        double t;
        bool active;
    };
    for (auto [t, active] : {Case{0.5, false}, {1.2, true}, {1.9, true}, {2.5, false}}) {
        director->SetTime(t);
        director->Evaluate();
        EXPECT_EQ(actor.ActiveSelf(), active) << "t " << t;
    }
    // Leaves the actor active before the stop; otherwise the return to its inactive state would
    // not be visible.
    director->SetTime(1.5);
    director->Evaluate();
    director->Stop();
    EXPECT_FALSE(actor.ActiveSelf()) << "reverted to how it was";
}

TEST_F(Director, TimeModes) {
    Track().CreateClip<RecordingClip>(0, 10, &journal);
    director->Play();
    w.Step();
    Time::SetTimeScale(0);
    // StepSeconds counts unscaled time, so 60 frames run even at a time scale of 0.
    w.StepSeconds(1);
    EXPECT_DOUBLE_EQ(director->time(), 0) << "game time stands still";
    director->timeUpdateMode = DirectorUpdateMode::UnscaledGameTime;
    w.StepSeconds(1);
    EXPECT_NEAR(director->time(), 1, 1e-4);
    director->timeUpdateMode = DirectorUpdateMode::Manual;
    w.StepSeconds(1);
    EXPECT_NEAR(director->time(), 1, 1e-4);
    // In manual mode the frames above changed nothing; this call alone moves the time, from 1 to
    // 1.5 s.
    director->Step(0.5f);
    EXPECT_NEAR(director->time(), 1.5, 1e-4);
}

TEST_F(Director, PlayOnAwake) {
    Track().CreateClip<RecordingClip>(0, 1, &journal);
    GameObject& o = w.Create("Intro");
    // Kept inactive until the timeline is assigned, so that awakening, which starts the play,
    // finds something to play.
    o.SetActive(false);
    auto& d = o.AddComponent<PlayableDirector>();
    d.playableAsset = timeline;
    o.SetActive(true);
    EXPECT_TRUE(d.isPlaying());
}

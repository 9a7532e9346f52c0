// The scripted quest cutscene on its rooftop set: the 52 s schedule from the
// start of each showing, and the reset when it is hidden.
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/ui/Text.h"
#include "scenes/tutorial/QuestCutscene.h"
#include "tests/support/TestWorld.h"
#include "tutorial/CutSceneScripter.h"

namespace {
struct Showing {
    TestWorld w{0.05f};
    GameObject* cutscene = nullptr;
    CutSceneScripter* s = nullptr;

    Showing() {
        w.Build([&] {
            GameObject& giver = GameObject::Create("Giver");
            cutscene = &BuildScriptedCutscene("QuestCutscene1", giver.transform);
            s = cutscene->GetComponent<CutSceneScripter>();
        });
    }
    // The cameras shown, by name.
    std::vector<std::string> Cameras() const {
        // Names are gathered in the fixed order of the list below, and a second camera left on
        // makes the result two names long, so comparing with a single name also proves that the
        // others are off. ActiveSelf reads a camera's own flag, so this still answers after the
        // cutscene's root has been hidden.
        std::vector<std::string> out;
        for (const Ref<GameObject>* c : {&s->EnemyCarsCamera, &s->EnemyBossCamera, &s->EnemyRobotACam, &s->EnemyRobotBCam,
                                         &s->EnemyHenchmanCamera, &s->EnemyHenchmanCameraB, &s->EnemyHenchmanCameraC})
            if ((*c)->ActiveSelf()) out.push_back((*c)->name);
        return out;
    }
    int ClipShown() const {
        // Minus one means no clip, otherwise the index of the one shown. With clips 2 and 3 both
        // on, the loop sets 2, then finds the value taken and sets -2; a further clip keeps it at
        // -2, which matches no expected line.
        int shown = -1;
        for (size_t i = 0; i < s->DialogueClips.size(); ++i)
            if (s->DialogueClips[i]->ActiveSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;  // -2: more than one
    }
    // To a time from the start of this showing.
    void To(float seconds, float& now) {
        // Steps only the difference, so going from 5.1 to 7.1 advances 2 s. The caller owns the
        // clock: it must be 0 when a showing starts, and the times asked for must not go
        // backwards.
        w.StepSeconds(seconds - now);
        now = seconds;
    }
};
using Names = std::vector<std::string>;
}  // namespace

// Runs the whole table twice on the same objects, so the second pass also proves that hiding the
// cutscene puts the set back and restarts the clock.
TEST(QuestCutscene, EachShowingRunsTheScheduleFromItsStart) {
    Showing sh;
    CutSceneScripter& s = *sh.s;
    struct Beat {
        float at;
        Names cameras;
        int line;  // -1: no line yet
        bool robots;
    };
    const Beat beats[] = {
        {4.9f, {"EnemyCarsCamera"}, -1, false},
        {5.1f, {"EnemyCarsCamera"}, -1, true},
        {7.1f, {"EnemyBossCamera"}, 0, true},
        {14.1f, {"EnemyRobotACam"}, 1, true},
        {21.1f, {"EnemyBossCamera"}, 2, true},
        {28.1f, {"EnemyRobotBCam"}, 3, true},
        {35.1f, {"EnemyBossCamera"}, 4, true},
        {42.1f, {"EnemyHenchmanCamera"}, 5, true},
        {49.1f, {"EnemyHenchmanCameraB"}, 6, true},
        {52.1f, {"EnemyHenchmanCameraC"}, 6, true},
        {60, {"EnemyHenchmanCameraC"}, 6, true},
    };
    for (int showing = 0; showing < 2; ++showing) {
        sh.cutscene->SetActive(true);
        // Back to zero for the second showing, since the beats count from its own start and not
        // from the world's.
        float now = 0;
        for (const Beat& b : beats) {
            sh.To(b.at, now);
            EXPECT_EQ(sh.Cameras(), b.cameras) << "showing " << showing << " at " << b.at;
            EXPECT_EQ(s.EnemyRobots->ActiveSelf(), b.robots) << b.at;
            // Cars and robots are never on together: one set replaces the other in the same beat.
            EXPECT_EQ(s.EnemyCars->ActiveSelf(), !b.robots) << b.at;
            EXPECT_EQ(s.DialogBox->ActiveSelf(), b.line >= 0) << b.at;
            EXPECT_EQ(sh.ClipShown(), b.line) << "one line's voice at a time, at " << b.at;
            // The guard keeps -1 from being cast to size_t, where it would become a huge index
            // into Dialogues.
            if (b.line >= 0) {
                EXPECT_EQ(s.DialogText->text, s.Dialogues[static_cast<size_t>(b.line)]) << b.at;
            }
        }
        EXPECT_TRUE(s.CellPhone->ActiveSelf());
        EXPECT_TRUE(s.Scene2Characters->ActiveSelf());
        EXPECT_FALSE(s.Scene1Characters->ActiveSelf()) << "gone 3 s into the henchman's shot";
        EXPECT_EQ(s.EnemyHenchman->CurrentStateName(), "AttackPointer");
        sh.cutscene->SetActive(false);
    }
}

// Hidden part way and shown again: the first showing's pending cuts are gone,
// the set is back in its opening pose, and only the new schedule runs.
TEST(QuestCutscene, AShowingCutShortLeavesNoScheduleAndResetsTheSet) {
    Showing sh;
    CutSceneScripter& s = *sh.s;
    sh.cutscene->SetActive(true);
    // 44 s falls between the rows at 42.1 and 49.1 of the table above, so camera B, camera C and
    // the first characters' exit are still pending when the showing is cut short.
    sh.w.StepSeconds(44);  // the henchman's shot
    Animator& gangster = *s.Gangsters[0];
    // Moved more than 4 units from its place, so the position check after hiding can pass only if
    // the reset really put it back.
    gangster.transform().SetPosition(gangster.transform().Position() + Vector3(3, 0, 3));
    sh.cutscene->SetActive(false);
    // No frame is stepped between hiding and these checks: the reset has to be complete when
    // SetActive(false) returns.
    EXPECT_EQ(sh.Cameras(), Names{"EnemyCarsCamera"});
    EXPECT_FALSE(s.DialogBox->ActiveSelf());
    EXPECT_TRUE(s.Scene1Characters->ActiveSelf());
    EXPECT_FALSE(s.Scene2Characters->ActiveSelf());
    EXPECT_TRUE(s.EnemyCars->ActiveSelf());
    EXPECT_FALSE(s.EnemyRobots->ActiveSelf());
    EXPECT_FALSE(s.CellPhone->ActiveSelf());
    EXPECT_LT(Vec3::Distance(gangster.transform().Position(), s.ResetterTransforms[0]->transform.Position()), 1e-4f);

    sh.cutscene->SetActive(true);
    float now = 0;
    // 44 s of the old showing plus 1.5 s makes 45.5, just past the exit 3 s into the henchman's
    // shot. A leftover timer would have hidden these characters by now.
    sh.To(1.5f, now);  // the old showing's scene-1 exit was due here
    EXPECT_TRUE(s.Scene1Characters->ActiveSelf());
    // Likewise 44 + 5.5 = 49.5, past the old cut to camera B, while the new schedule is only at
    // its first beat.
    sh.To(5.5f, now);  // and its cut to the henchman's camera B here
    EXPECT_EQ(sh.Cameras(), Names{"EnemyCarsCamera"});
    EXPECT_FALSE(s.DialogBox->ActiveSelf());
    EXPECT_TRUE(s.EnemyRobots->ActiveSelf()) << "the new showing's first beat";
    sh.To(7.1f, now);
    EXPECT_EQ(sh.Cameras(), Names{"EnemyBossCamera"});
    EXPECT_EQ(s.DialogText->text, s.Dialogues[0]);
    EXPECT_FALSE(s.Scene2Characters->ActiveSelf()) << "no leftover henchman cut";
}

// The director's stopped event is what this test takes as the end of the cutscene, so the timeline
// must be longer than the last cut at 52 s.
TEST(QuestCutscene, ItsTimelineOutlastsTheScheduleSoTheGiverHandsOverAfterTheLastShot) {
    Showing sh;
    auto* director = sh.cutscene->GetComponent<PlayableDirector>();
    ASSERT_NE(director, nullptr);
    EXPECT_GT(director->duration(), 52);
    int stops = 0;
    // Counted rather than flagged, so a stop raised twice would fail too. The two waits below end
    // 1 s before and 1 s after the timeline's length.
    director->stopped.Subscribe([&] { ++stops; });
    sh.cutscene->SetActive(true);
    sh.w.StepSeconds(static_cast<float>(director->duration()) - 1);
    EXPECT_EQ(stops, 0);
    sh.w.StepSeconds(2);
    EXPECT_EQ(stops, 1);
}

// The last shot's focus: the henchman opens fire a moment after it begins, and
// the gun is put away with the set, so the next showing starts without it.
TEST(QuestCutscene, TheHenchmanFiresOnlyInTheLastShot) {
    Showing sh;
    sh.cutscene->SetActive(true);
    Transform* gun = sh.s->EnemyHenchman->transform().Find("HenchmanMuzzle");
    ASSERT_NE(gun, nullptr);
    // Kept as a pointer so that the same object can be checked through the hide and the second
    // showing.
    GameObject* muzzle = gun->gameObject;
    sh.w.StepSeconds(51.5f);
    EXPECT_FALSE(muzzle->ActiveSelf()) << "not before the last shot";
    EXPECT_EQ(GameObject::Find("CutsceneRound"), nullptr);
    // 51.5 + 1.5 = 53 s, about a second into the last shot, which leaves time for a round to be
    // fired and to travel.
    sh.w.StepSeconds(1.5f);
    EXPECT_TRUE(muzzle->ActiveInHierarchy());
    GameObject* round = GameObject::Find("CutsceneRound");
    ASSERT_NE(round, nullptr) << "rounds in the air";
    EXPECT_GT(Vec3::Distance(round->transform.Position(), muzzle->transform.Position()), 1.0f) << "and flying";

    sh.cutscene->SetActive(false);
    sh.w.StepSeconds(0.5f);
    // The muzzle's own flag must be off. If only its hidden parent kept it from view, it would
    // reappear with the next showing.
    EXPECT_FALSE(muzzle->ActiveSelf());
    sh.w.StepSeconds(2);
    EXPECT_EQ(GameObject::Find("CutsceneRound"), nullptr) << "each round goes after a moment";
    sh.cutscene->SetActive(true);
    // 45 s into the second showing the henchman is on camera but the last shot has not come, so
    // the gun must still be away.
    sh.w.StepSeconds(45);
    EXPECT_FALSE(muzzle->ActiveSelf());
}

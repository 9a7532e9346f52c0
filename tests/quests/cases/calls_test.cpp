// The phone calls: the countdowns, ringing, declining with its re-ring and
// reminder, the agent call's continue button and the live call's lines.
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "quests/QuestStarter.h"
#include "tests/quests/cases/QuestWorld.h"

namespace {
std::string Line(QuestWorld& q) { return q.hub->LiveCallDescription->text; }

// Keeps the events in the order they were logged and matches "Call" anywhere in the name. So both
// "Quest1IncomingCall" and the plain "CancelCall" pass, while "Quest1GoToAgent" is dropped.
std::vector<std::string> CallEvents(QuestWorld& q) {
    std::vector<std::string> events;
    for (const std::string& name : q.w.analytics.Names())
        if (name.find("Call") != std::string::npos) events.push_back(name);
    return events;
}

TEST(CallCountdown, FirstCallRingsAtFirstCallTimeCountingDownTheWholeSeconds) {
    QuestWorld q(20);
    GameManager& hub = *q.hub;
    ASSERT_TRUE(hub.ShowIncomingQuestTime);
    EXPECT_EQ(hub.QuestIncomingText->text, "New Quest Coming in:");
    std::vector<std::string> shown;
    const double start = Time::timeAsDouble();
    // The 30 s limit ends the loop when the phone stays silent, so the test fails at the assertion
    // below instead of hanging.
    while (!q.Shown(hub.CallScreen) && Time::timeAsDouble() < start + 30) {
        q.w.Step();
        const std::string& number = hub.QuestIncomingTimeText->text;
        // Many frames show the same number, so a number is stored just when it differs from the
        // last one. A countdown from 20 to 0 then leaves 21 entries: "20", "19" and so on down to
        // "0". The size is asserted before shown[1] is read.
        if (shown.empty() || shown.back() != number) shown.push_back(number);
    }
    ASSERT_TRUE(q.Shown(hub.CallScreen));
    EXPECT_NEAR(Time::timeAsDouble() - start, 20.0, 0.05);
    ASSERT_GE(shown.size(), 21u);
    EXPECT_EQ(shown.front(), "20");
    EXPECT_EQ(shown[1], "19");
    EXPECT_EQ(shown.back(), "0");
    EXPECT_FALSE(q.Shown(hub.UserInterface)) << "the controls halt while the phone rings";
    EXPECT_FALSE(hub.CallScreenFirstTimeActive);
    EXPECT_EQ(CallEvents(q), std::vector<std::string>{"Quest1IncomingCall"});
}

TEST(CallCountdown, NeitherTheBikeCutsceneNorDeathLetsItRing) {
    QuestWorld q(5);
    GameManager& hub = *q.hub;
    GameObject& cutscene = GameObject::Create("BikeCutScene");
    hub.BikeCutScene = &cutscene;
    q.Run(10);
    EXPECT_FALSE(q.Shown(hub.CallScreen)) << "the bike's cutscene holds the countdown";
    // The cutscene stops the clock itself: after 10 s of an active cutscene the 5 s countdown
    // still stands at 5.
    EXPECT_NEAR(hub.CallScreenTimeFirstTime, 5, 0.05);

    cutscene.SetActive(false);
    hub.Dead = true;
    q.Run(10);
    EXPECT_FALSE(q.Shown(hub.CallScreen)) << "no call rings for the dead";
    // Death holds back the ring but not the clock. The 5 s run out during these 10 s and the time
    // goes below zero, which is why one single frame alive is enough for the ring below.
    EXPECT_LT(hub.CallScreenTimeFirstTime, 0);
    hub.Dead = false;
    q.w.Step();
    EXPECT_TRUE(q.Shown(hub.CallScreen)) << "it rings on the first frame alive";
}

TEST(CallDecline, ShowsTheReminderAndRingsAgainSixtySecondsLaterThenLogsTheAcceptAfterDecline) {
    QuestWorld q(5);
    GameManager& hub = *q.hub;
    // The player drives: the ring holds the car, the decline lets it go again.
    GameObject& car = GameObject::Create("CarPlayer");
    GameObject::Create("All Audio Sources", &car.transform);
    Rigidbody& body = car.AddComponent<Rigidbody>();
    hub.CarPlayer = &car;
    hub.PlayerCarMode = true;
    hub.PlayerRobotMode = false;
    ASSERT_TRUE(q.RunToRing());
    EXPECT_TRUE(body.isKinematic) << "the car halts while the phone rings";
    q.Click("DeclineCallButton");
    EXPECT_FALSE(body.isKinematic) << "a declined call leaves the car free to drive";
    EXPECT_FALSE(q.Shown(hub.CallScreen));
    EXPECT_TRUE(q.Shown(hub.UserInterface));
    EXPECT_EQ(q.Banner(), " Play Available Mission!");
    EXPECT_TRUE(q.Shown(hub.QuestInstructionBox));
    EXPECT_TRUE(q.Shown(hub.CallResumeButton));
    EXPECT_EQ(hub.InteractableTutorialText->text, "Use The Cell Phone Button To Play Mission!");

    // The two runs bracket the 60 s wait: still silent at 59.8 s, ringing by 60.2 s.
    q.Run(59.8f);
    EXPECT_FALSE(q.Shown(hub.CallScreen));
    EXPECT_EQ(hub.QuestIncomingTimeText->text, "") << "the countdown runs without its number";
    q.Run(0.4f);
    ASSERT_TRUE(q.Shown(hub.CallScreen)) << "a declined call rings again after 60 s";

    q.Click("DeclineCallButton");  // a second decline of the same quest logs nothing new
    q.Click("CallResumeButton");
    EXPECT_FALSE(q.Shown(hub.CallResumeButton));
    // The resumed call must not wait out another 60 s, so two frames are all it gets.
    q.w.Step(2);
    ASSERT_TRUE(q.Shown(hub.CallScreen)) << "the resume button rings at once";
    q.Click("AcceptCallButton");
    // Accepting has already answered this ring. Were the second answer counted, the exact list
    // below would hold one more accept event.
    hub.NextCallScreen();  // a second answer to the same ring is ignored
    // Three rings and two declines leave a single incoming event and a single pair of cancel
    // events, because just the first of each is logged for a quest. The accept after a decline has
    // a name of its own and takes the place of "Quest1AcceptCall".
    EXPECT_EQ(CallEvents(q), (std::vector<std::string>{"Quest1IncomingCall", "Quest1CancelCall", "CancelCall",
                                                       "Quest1AcceptCallAfterDecline"}));
}

TEST(AgentCall, TheContinueButtonFollowsTheDescriptionOrComesAtOnceWithoutIt) {
    for (bool withClip : {true, false}) {
        QuestWorld q(2);
        QuestData& quest = q.Quest(0);
        ASSERT_TRUE(quest.isAgentLocation);
        // The length is read before the clip is taken away, since the next line may leave no clip
        // to ask.
        const float length = quest.QuestDescriptionClip->length();
        if (!withClip) quest.QuestDescriptionClip = nullptr;
        ASSERT_TRUE(q.RunToRing());
        q.Click("AcceptCallButton");
        EXPECT_EQ(q.hub->CallManagerText->text, quest.QuestDescriptionText);
        EXPECT_FALSE(q.Shown(q.hub->PhoneCallPopup));
        if (withClip) {
            EXPECT_FALSE(q.Shown(quest.ContinueButton));
            // The clip's end is bracketed by 0.1 s on both sides: no button at length - 0.1 s, a
            // button by length + 0.1 s. Without a clip no time passes at all between the accept
            // and the check.
            q.Run(length - 0.1f);
            EXPECT_FALSE(q.Shown(quest.ContinueButton));
            q.Run(0.2f);
        }
        EXPECT_TRUE(q.Shown(quest.ContinueButton)) << (withClip ? "after the clip" : "at once without a clip");
        EXPECT_TRUE(q.w.analytics.Contains("Quest1AcceptCall"));
    }
}

// Turns quest 1 into a live call with these lines and clip lengths (a zero length: no clip).
void MakeLiveCall(QuestData& quest, const std::vector<float>& clips) {
    quest.isAgentLocation = false;
    quest.Dialogs.clear();
    quest.DialogClips.clear();
    for (size_t i = 0; i < clips.size(); ++i) {
        quest.Dialogs.push_back("line " + std::to_string(i + 1));
        // A line without sound still gets an entry, a null one, so that clip i keeps belonging to
        // line i.
        quest.DialogClips.push_back(clips[i] > 0 ? AudioClip::Create("clip", clips[i]) : nullptr);
    }
    // The count is a field of its own beside the two lists and has to be set together with them.
    quest.NumberOfDialogs = static_cast<int>(clips.size());
}

TEST(LiveCall, EachLineStaysForItsOwnClipAndTheContinueButtonFollowsTheLast) {
    QuestWorld q(2);
    // Clips of 2, 5 and 3 s put the changes at 2, 7 and 10 s after the accept. The runs below look
    // 0.1 s before and after each: 1.9 and 2.1, 6.9 and 7.1, 9.9 and 10.1 s. A fixed time per line
    // would miss at least one of them.
    MakeLiveCall(q.Quest(0), {2, 5, 3});
    q.Quest(0).CharacterNumber = 2;
    ASSERT_TRUE(q.RunToRing());
    q.Click("AcceptCallButton");
    GameManager& hub = *q.hub;
    EXPECT_TRUE(hub.OnQuest);
    EXPECT_TRUE(q.Shown(hub.QuestStarterObject));
    EXPECT_EQ(Line(q), "line 1");
    q.Run(1.9f);
    EXPECT_EQ(Line(q), "line 1");
    q.Run(0.2f);
    EXPECT_EQ(Line(q), "line 2");
    q.Run(4.8f);
    EXPECT_EQ(Line(q), "line 2");
    q.Run(0.2f);
    EXPECT_EQ(Line(q), "line 3");
    q.Run(2.8f);
    EXPECT_FALSE(q.Shown(hub.LiveCallContinueButton));
    q.Run(0.2f);
    EXPECT_TRUE(q.Shown(hub.LiveCallContinueButton));
    EXPECT_EQ(hub.LiveCallDialogCounter, 3);
    // The giver talks with the character it shows: "TalkA", "TalkB", "TalkA".
    QuestStarter& giver = *hub.QuestStarterObject->GetComponent<QuestStarter>();
    Animator& talking = *giver.Characters[2]->GetComponent<Animator>();
    EXPECT_EQ(talking.StateEntries("TalkA"), 2);
    EXPECT_EQ(talking.StateEntries("TalkB"), 1);
    Animator& hidden = *giver.Characters[0]->GetComponent<Animator>();
    EXPECT_FALSE(hidden.IsTriggerSet("TalkA") || hidden.IsTriggerSet("TalkB")) << "not a hidden character";
    q.Run(10);
    EXPECT_EQ(Line(q), "line 3") << "no line past the last";
}

TEST(LiveCall, NoLinesShowTheContinueButtonAtOnceAndALineWithoutItsClipStaysReadable) {
    {
        QuestWorld q(2);
        MakeLiveCall(q.Quest(0), {});
        ASSERT_TRUE(q.RunToRing());
        q.Click("AcceptCallButton");
        EXPECT_TRUE(q.Shown(q.hub->LiveCallContinueButton));
        // With no line to replace it, the quest's description stays as the call's text.
        EXPECT_EQ(Line(q), q.Quest(0).QuestDescriptionText);
    }
    {
        QuestWorld q(2);
        MakeLiveCall(q.Quest(0), {0, 1});
        q.Quest(0).DialogClips.pop_back();  // fewer clips than lines
        ASSERT_TRUE(q.RunToRing());
        q.Click("AcceptCallButton");
        EXPECT_EQ(Line(q), "line 1");
        q.Run(2.9f);
        EXPECT_EQ(Line(q), "line 1");
        q.Run(0.2f);
        EXPECT_EQ(Line(q), "line 2");
        q.Run(3.1f);
        EXPECT_TRUE(q.Shown(q.hub->LiveCallContinueButton));
    }
}

TEST(OlderQuestWindow, ASecondEndQuestShowsThePassedScreenOnce) {
    // The first call is 100 s away, far beyond the 6.1 s this test runs, so no ring gets in the
    // way.
    QuestWorld q(100);
    GameManager& hub = *q.hub;
    hub.EndQuest();
    q.Run(2);
    hub.EndQuest();
    q.Run(1.1f);
    EXPECT_TRUE(q.Shown(hub.PassedScreen));
    hub.PassedScreen->SetActive(false);
    // The screen from the first press was up by 3.1 s. One scheduled by the second press, made at
    // 2 s, would be up by 5.1 s, and this run lasts until 6.1 s, so it would be seen.
    q.Run(3);
    EXPECT_FALSE(q.Shown(hub.PassedScreen)) << "the second press scheduled no second screen";
}
}  // namespace

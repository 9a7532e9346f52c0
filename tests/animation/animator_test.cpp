/*
 * Checks the animator's state machine by stepping a test world in frames of 1/60 s and reading
 * back states, parameters and log text. MakeRobot builds the usual subject: a controller with
 * Idle, Run and Punch, and a StrikeEvents component whose methods the punch's events call by name.
 * Those methods record the frame number, so a test can compare an event's frame with the frame on
 * which the trigger was set. Setting a parameter changes no state by itself; the transition is
 * taken in a following step.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "tests/support/TestWorld.h"

namespace {
// The robot's strike: a punch state whose events switch the strike collider
// (here a child object) on and off.
class StrikeEvents : public Component {
public:
    // Both handlers use this without a null check, so a test has to set it before an event can
    // fire.
    Ref<GameObject> PunchCollider;
    // One entry per call: the size counts the events fired, and each entry tells the frame.
    std::vector<int> onFrames, offFrames;
    void ActivatePunchCollider() {
        onFrames.push_back(Time::frameCount());
        PunchCollider->SetActive(true);
    }
    void DeactivatePunchCollider() {
        offFrames.push_back(Time::frameCount());
        PunchCollider->SetActive(false);
    }
    // The names have to equal those given to AddEvent and FireEvent. A name left out here, such as
    // ShootDuringAnimation, has no receiver, which a later test relies on.
    static void Publish(Publisher<StrikeEvents>& p) {
        p.Op("ActivatePunchCollider", &StrikeEvents::ActivatePunchCollider)
            .Op("DeactivatePunchCollider", &StrikeEvents::DeactivatePunchCollider);
    }
};

std::shared_ptr<AnimatorController> RobotController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Punch", AnimatorControllerParameterType::Trigger);
    c->AddParameter("Running", AnimatorControllerParameterType::Bool);
    c->AddParameter("Speed", AnimatorControllerParameterType::Float);
    c->AddState("Idle", 1.0f, true);
    c->AddState("Run", 0.8f, true);
    // The later event is added first on purpose of coverage: the tests expect the collider on at
    // 0.1 s and off at 0.3 s whatever the order of adding.
    c->AddState("Punch", 0.5f).AddEvent(0.3f, "DeactivatePunchCollider").AddEvent(0.1f, "ActivatePunchCollider");
    c->AddTransition("Idle", "Punch").If("Punch");
    // Exit times are shares of the clip. With no condition, the punch returns to Idle after its
    // full 0.5 s.
    c->AddTransition("Punch", "Idle").ExitTime(1.0f);
    c->AddTransition("Idle", "Run").If("Running");
    // Both parts must hold: Running is false and half of the clip has played, 0.5 * 0.8 s = 0.4 s.
    c->AddTransition("Run", "Idle").IfNot("Running").ExitTime(0.5f);
    return c;
}

// Plain pointers into the test's world, to be used only while that TestWorld is alive.
struct Robot {
    GameObject* object;
    Animator* animator;
    StrikeEvents* events;
    GameObject* collider;
};

Robot MakeRobot(TestWorld& w) {
    GameObject& o = w.Create("Robot");
    GameObject& collider = w.Create("PunchCollider", &o.transform);
    // Starts hidden, so finding it active later shows that an event ran.
    collider.SetActive(false);
    auto& a = o.AddComponent<Animator>();
    a.runtimeAnimatorController = RobotController();
    auto& e = o.AddComponent<StrikeEvents>();
    e.PunchCollider = collider;
    return {&o, &a, &e, &collider};
}
}  // namespace

TEST(Animator, PunchTriggerPlaysThePunchAndItsEventsSwitchTheCollider) {
    TestWorld w;
    Robot r = MakeRobot(w);
    w.Step(3);
    ASSERT_EQ(r.animator->CurrentStateName(), "Idle");
    r.animator->SetTrigger("Punch");
    int pressed = Time::frameCount();
    // The step that takes the transition also plays the punch's first 1/60 s. That is why the
    // event at 0.1 s is due on frame pressed + 6 and not one later.
    w.Step();
    EXPECT_EQ(r.animator->CurrentStateName(), "Punch");
    // The playhead passes 0.1 s after 6 frames of 1/60 s and 0.3 s after 18.
    w.Step(5);
    EXPECT_TRUE(r.collider->ActiveSelf());
    EXPECT_EQ(r.events->onFrames, std::vector<int>{pressed + 6});
    w.Step(12);
    EXPECT_FALSE(r.collider->ActiveSelf());
    EXPECT_EQ(r.events->offFrames, std::vector<int>{pressed + 18});
    // 0.3 s have played, so this reaches 0.7 s, well past the 0.5 s clip.
    w.StepSeconds(0.4f);
    EXPECT_EQ(r.animator->CurrentStateName(), "Idle") << "back at the clip's end";
    EXPECT_EQ(r.events->onFrames.size(), 1u) << "once per play";
    EXPECT_EQ(r.events->offFrames.size(), 1u);

    r.animator->SetTrigger("Punch");
    w.StepSeconds(0.5f);
    EXPECT_EQ(r.events->onFrames.size(), 2u) << "and again on the next play";
    EXPECT_EQ(r.events->offFrames.size(), 2u);
}

// The playhead moves speed / 60 s a frame, so the event at 0.3 s is due after 18 / speed frames: 9
// at double speed, 36 at half.
TEST(Animator, EventFrameFollowsPlaybackSpeed) {
    struct Case {
        float speed;
        int frames;  // frames from the trigger to the event at 0.3 s
    };
    for (auto [speed, frames] : {Case{1, 18}, {2, 9}, {0.5f, 36}}) {
        TestWorld w;
        Robot r = MakeRobot(w);
        r.animator->speed = speed;
        w.Step();
        r.animator->SetTrigger("Punch");
        int pressed = Time::frameCount();
        // Long enough for the slowest case, whose event comes after 0.6 s.
        w.StepSeconds(1.2f);
        ASSERT_FALSE(r.events->offFrames.empty()) << "speed " << speed;
        EXPECT_EQ(r.events->offFrames.front(), pressed + frames) << "speed " << speed;
    }
}

TEST(Animator, TriggerSetTwiceIsConsumedOnce) {
    TestWorld w;
    Robot r = MakeRobot(w);
    r.animator->SetTrigger("Punch");
    r.animator->SetTrigger("Punch");
    w.Step();
    EXPECT_EQ(r.animator->StateEntries("Punch"), 1);
    EXPECT_FALSE(r.animator->IsTriggerSet("Punch")) << "the transition spent it";
    w.StepSeconds(1.5f);
    // 1.5 s is three times the punch's length, so a second trigger left in store would have shown
    // up as another entry.
    EXPECT_EQ(r.animator->StateEntries("Punch"), 1) << "no second punch";
    EXPECT_EQ(r.animator->CurrentStateName(), "Idle");

    // A trigger that no transition uses waits; ResetTrigger takes it back.
    r.animator->Play("Run");
    r.animator->SetTrigger("Punch");
    w.Step();
    EXPECT_TRUE(r.animator->IsTriggerSet("Punch"));
    // Taken back before the robot leaves Run. Once in Idle, a trigger still waiting would start a
    // punch and raise the entry count to 2.
    r.animator->ResetTrigger("Punch");
    r.animator->SetBool("Running", false);
    w.StepSeconds(1);
    EXPECT_EQ(r.animator->CurrentStateName(), "Idle");
    EXPECT_EQ(r.animator->StateEntries("Punch"), 1);
}

TEST(Animator, BoolTransitionsWithAndWithoutExitTime) {
    TestWorld w;
    Robot r = MakeRobot(w);
    r.animator->SetBool("Running", true);
    w.Step();
    EXPECT_EQ(r.animator->CurrentStateName(), "Run") << "no exit time: at once";
    r.animator->SetBool("Running", false);
    w.StepSeconds(0.3f);
    EXPECT_EQ(r.animator->CurrentStateName(), "Run") << "waits for half of the 0.8 s clip";
    // About 0.45 s of Run in total, past the exit point at 0.4 s.
    w.StepSeconds(0.15f);
    EXPECT_EQ(r.animator->CurrentStateName(), "Idle");
}

TEST(Animator, LoopingClipFiresItsEventOnceALoop) {
    TestWorld w;
    GameObject& o = w.Create("Walker");
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Walk", 0.5f, true).AddEvent(0.25f, "ActivatePunchCollider");
    auto& a = o.AddComponent<Animator>();
    a.runtimeAnimatorController = c;
    auto& e = o.AddComponent<StrikeEvents>();
    GameObject& target = w.Create("Step");
    // The handler switches this object, so one is needed although only the number of calls matters
    // here.
    e.PunchCollider = target;
    w.StepSeconds(2.1f);  // passes 0.25, 0.75, 1.25, 1.75
    EXPECT_EQ(e.onFrames.size(), 4u);
}

TEST(Animator, PlayJumpsAndUnknownNamesAreReported) {
    TestWorld w;
    Robot r = MakeRobot(w);
    // The second argument is a share of the clip: half of 0.5 s puts the playhead at 0.25 s.
    r.animator->Play("Punch", 0.5f);
    EXPECT_FLOAT_EQ(r.animator->CurrentStateTime(), 0.25f);
    r.animator->Play("Fly");
    EXPECT_EQ(r.animator->CurrentStateName(), "Punch");
    EXPECT_TRUE(w.log.Contains("Animator 'Robot': state 'Fly' could not be found"));

    r.animator->SetFloat("JumpDirection", 0.93f);
    // Written twice to show that the same complaint is logged once, not at each call.
    r.animator->SetFloat("JumpDirection", 0.5f);
    EXPECT_FLOAT_EQ(r.animator->GetFloat("JumpDirection"), 0);
    EXPECT_EQ(w.log.Count("Animator 'Robot': parameter 'JumpDirection' does not exist (SetFloat)"), 1);

    // A parameter that exists but has another kind gets its own message, different from that of an
    // unknown name.
    r.animator->SetFloat("Punch", 1);
    EXPECT_TRUE(w.log.Contains("Animator 'Robot': parameter 'Punch' is a Trigger"));
    r.animator->SetFloat("Speed", 3.5f);
    EXPECT_FLOAT_EQ(r.animator->GetFloat("Speed"), 3.5f);
}

TEST(Animator, EventsFiredDirectlyAndWithoutReceiver) {
    TestWorld w;
    Robot r = MakeRobot(w);
    // Calls the receiver directly, with the animator still outside the Punch state that carries
    // this event.
    r.animator->FireEvent("ActivatePunchCollider");
    EXPECT_TRUE(r.collider->ActiveSelf());
    r.animator->FireEvent("ShootDuringAnimation");
    EXPECT_TRUE(w.log.Contains("AnimationEvent 'ShootDuringAnimation' on 'Robot' has no receiver"));
}

TEST(Animator, DisabledOrPausedAnimatorHoldsStill) {
    TestWorld w;
    Robot r = MakeRobot(w);
    r.animator->Play("Punch");
    r.animator->SetEnabled(false);
    // Twice the clip's length, so an animator that ignored being disabled would have fired its
    // events.
    w.StepSeconds(1);
    EXPECT_FLOAT_EQ(r.animator->CurrentStateTime(), 0);
    EXPECT_TRUE(r.events->onFrames.empty());
    r.animator->SetEnabled(true);
    Time::SetTimeScale(0);
    w.StepSeconds(1);
    EXPECT_FLOAT_EQ(r.animator->CurrentStateTime(), 0) << "game time stands still";
    r.animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    // The playhead gets to 0.2 s, past the event at 0.1 s but short of the one at 0.3 s.
    w.StepSeconds(0.2f);
    EXPECT_EQ(r.events->onFrames.size(), 1u) << "an unscaled animator plays through a pause";
}

TEST(Animator, ParameterIdsReachTheSameValuesAsNamesInEveryAnimator) {
    TestWorld w;
    Robot r = MakeRobot(w);
    // A second controller that lists the same names in another order.
    GameObject& other = w.Create("Walker");
    auto c = std::make_shared<AnimatorController>();
    // Speed comes first here and last in the robot's controller, so an id that was merely a
    // position in one list would reach the wrong parameter in the other.
    c->AddParameter("Speed", AnimatorControllerParameterType::Float);
    c->AddParameter("Running", AnimatorControllerParameterType::Bool);
    c->AddState("Idle", 1.0f, true);
    auto& walker = other.AddComponent<Animator>();
    walker.runtimeAnimatorController = c;

    const int speed = Animator::ParameterId("Speed"), running = Animator::ParameterId("Running");
    EXPECT_EQ(Animator::ParameterId("Speed"), speed) << "one id a name";
    r.animator->SetFloat(speed, 2.5f);
    walker.SetFloat(speed, 1.5f);
    EXPECT_FLOAT_EQ(r.animator->GetFloat("Speed"), 2.5f);
    EXPECT_FLOAT_EQ(walker.GetFloat(speed), 1.5f);
    walker.SetBool(running, true);
    EXPECT_TRUE(walker.GetBool("Running"));
    EXPECT_FALSE(r.animator->GetBool(running)) << "each animator keeps its own values";

    // Set by id, read by the transitions.
    r.animator->SetTrigger(Animator::ParameterId("Punch"));
    w.Step();
    EXPECT_EQ(r.animator->CurrentStateName(), "Punch");

    // Unknown names and wrong kinds say so once, as by name.
    const int jump = Animator::ParameterId("JumpDirection");
    EXPECT_FALSE(r.animator->HasParameter(jump));
    r.animator->SetFloat(jump, 1);
    r.animator->SetFloat(jump, 2);
    EXPECT_EQ(w.log.Count("Animator 'Robot': parameter 'JumpDirection' does not exist (SetFloat)"), 1);
    // The wrong kind of call is reported and must leave the stored 2.5 untouched, as checked
    // below.
    r.animator->SetTrigger(speed);
    EXPECT_TRUE(w.log.Contains("Animator 'Robot': parameter 'Speed' is a Float"));
    EXPECT_FLOAT_EQ(r.animator->GetFloat(speed), 2.5f);
    EXPECT_FALSE(r.animator->HasParameter(-1));
}

TEST(Animator, FollowsAControllerGrownAfterItStartedAndAWrittenStateName) {
    TestWorld w;
    Robot r = MakeRobot(w);
    r.animator->SetFloat("Speed", 3);
    w.Step();
    // The controller is changed behind an animator that has already stepped with it, so anything
    // the animator prepared from the old lists has to be brought up to date.
    auto& c = const_cast<AnimatorController&>(*r.animator->runtimeAnimatorController);
    c.AddParameter("Dance", AnimatorControllerParameterType::Trigger);
    c.AddState("Dance", 1.0f, true);
    c.AddTransition("Idle", "Dance").If("Dance");
    r.animator->SetTrigger("Dance");
    w.Step();
    EXPECT_EQ(r.animator->CurrentStateName(), "Dance");
    EXPECT_FLOAT_EQ(r.animator->GetFloat("Speed"), 3) << "the values held stay";

    // The state is a published field: a write moves the animator to that state and its transitions.
    const FieldInfo* state = ClassOf<Animator>().FindField("state");
    ASSERT_NE(state, nullptr);
    // Dance loops and has no transition out, so this write is what brings the animator back to
    // Idle, where the Punch trigger can act.
    ASSERT_TRUE(state->set(*r.animator, nlohmann::json("Idle")));
    r.animator->SetTrigger("Punch");
    w.Step();
    EXPECT_EQ(r.animator->CurrentStateName(), "Punch");
}

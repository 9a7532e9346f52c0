/*
 * Checks buttons and axes that are addressed by name and set from script through
 * CrossPlatformInputManager. Held state and axis values can be read back as soon as they are
 * written, whereas the down and up edges are settled by Step and hold for that whole frame, so
 * components see the same answer whatever their update order. The tests also cover unknown names,
 * a release with nobody listening, and a scene change.
 */
#include <gtest/gtest.h>

#include "platform/input/CrossPlatformInputManager.h"
#include "platform/input/InputSystem.h"
#include "tests/support/TestWorld.h"

namespace CPIM = CrossPlatformInputManager;

namespace {
// Counts what it reads of one named button in its per-frame callback.
class ButtonReader : public Component {
public:
    std::string button = "MeeleButton";
    int downs = 0, ups = 0, heldFrames = 0;
    // The frame numbers show when the edge was seen, which the count in downs cannot.
    std::vector<int> downFrames;

protected:
    void Update() override {
        if (CPIM::GetButtonDown(button)) downs++, downFrames.push_back(Time::frameCount());
        if (CPIM::GetButtonUp(button)) ups++;
        if (CPIM::GetButton(button)) heldFrames++;
    }
};

// Presses a button from inside a frame, as an on-screen control's code would.
class Presser : public Component {
public:
    int atFrame = 3;

protected:
    void Update() override {
        // Equality makes this fire in one frame only, so a second edge seen by a reader could not
        // come from a second press.
        if (Time::frameCount() == atFrame) CPIM::SetButtonDown("MeeleButton");
    }
};
}  // namespace

TEST(NamedButtons, DownHeldAndUpAcrossFrames) {
    TestWorld w;
    CPIM::RegisterVirtualButton("MeeleButton");
    struct Row {
        const char* action;  // what the script does before the frame
        bool down, held, up;
    };
    // A press gives down and held together in its first frame, then held alone. A tap puts both
    // edges in one frame with held false, since the button is already up when the frame begins.
    const Row rows[] = {{"", false, false, false},   {"press", true, true, false}, {"", false, true, false},
                        {"", false, true, false},    {"release", false, false, true}, {"", false, false, false},
                        {"tap", true, false, true},  {"", false, false, false}};
    int frame = 0;
    for (const Row& r : rows) {
        std::string a = r.action;
        if (a == "press" || a == "tap") CPIM::SetButtonDown("MeeleButton");
        if (a == "release" || a == "tap") CPIM::SetButtonUp("MeeleButton");
        w.Step();
        ++frame;
        EXPECT_EQ(CPIM::GetButtonDown("MeeleButton"), r.down) << "frame " << frame;
        EXPECT_EQ(CPIM::GetButton("MeeleButton"), r.held) << "frame " << frame;
        EXPECT_EQ(CPIM::GetButtonUp("MeeleButton"), r.up) << "frame " << frame;
    }
}

TEST(NamedButtons, PressDuringFrameIsSeenOnceByEveryComponentInTheNextFrame) {
    TestWorld w;
    auto& before = w.Create("before").AddComponent<ButtonReader>();
    w.Create("presser").AddComponent<Presser>().atFrame = 3;
    auto& after = w.Create("after").AddComponent<ButtonReader>();
    // Six frames run past the edge in frame 4, so a reader that saw it twice would show up in the
    // counts.
    w.Step(6);
    EXPECT_EQ(before.downs, 1);
    EXPECT_EQ(after.downs, 1);
    EXPECT_EQ(before.downFrames, std::vector<int>{4}) << "the reader that ran before the press sees it next frame";
    EXPECT_EQ(after.downFrames, std::vector<int>{4}) << "so does the one after: the edge belongs to one whole frame";
}

TEST(NamedControls, UnregisteredNamesLogOnceAndReadReleased) {
    TestWorld w;
    // Six button reads and three axis reads, spread over frames, still leave one message per name.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(CPIM::GetButton("Jump"));
        EXPECT_FALSE(CPIM::GetButtonDown("Jump"));
        EXPECT_FLOAT_EQ(CPIM::GetAxis("Throttle"), 0);
        w.Step();
    }
    EXPECT_EQ(w.log.Count("Button \"Jump\" is not registered; it reads as released"), 1);
    EXPECT_EQ(w.log.Count("Axis \"Throttle\" is not registered; it reads as 0"), 1);

    CPIM::SetAxis("Throttle", 0.25f);  // a script's write registers the name
    EXPECT_TRUE(CPIM::AxisExists("Throttle"));
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Throttle"), 0.25f);
}

TEST(NamedControls, ReleaseAllWithoutListenersDoesNothing) {
    TestWorld w;
    CPIM::SetButtonDown("Sprint");
    EXPECT_FALSE(CPIM::ReleaseNotification().HasListeners());
    EXPECT_FALSE(CPIM::ReleaseAll());
    EXPECT_TRUE(CPIM::GetButton("Sprint")) << "no handler listens, so nothing is raised";
}

TEST(NamedControls, SceneChangeReleasesEverything) {
    TestWorld w;
    w.world.RegisterScene(0, "A", [] {});
    CPIM::SetButtonDown("Fire");
    // Both are set by script with no control behind them, so the reset has to come from the scene
    // change itself.
    CPIM::SetAxis("Horizontal", -1);
    SceneManager::LoadScene(0);
    w.Step();
    EXPECT_FALSE(CPIM::GetButton("Fire"));
    EXPECT_FLOAT_EQ(CPIM::GetAxis("Horizontal"), 0);
}

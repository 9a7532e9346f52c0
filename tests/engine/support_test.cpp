/*
 * Checks what other tests rely on in TestWorld: a preference store that starts empty for each
 * world and is reached by the PlayerPrefs statics, and scripted button presses of a given length.
 */
#include <gtest/gtest.h>

#include "platform/input/CrossPlatformInputManager.h"
#include "platform/services/PlayerPrefs.h"
#include "tests/support/TestWorld.h"

namespace {
// The test world's own promises: a store of its own, captured events, scripted input.
TEST(TestWorldSupport, StoreIsFreshAndPrivateToEachWorld) {
    {
        TestWorld w;
        EXPECT_FALSE(w.Store().HasKey("Coins"));
        w.Store().SetInt("Coins", 7);
        EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 7) << "the game's shortcut reaches the test's store";
    }
    TestWorld next;
    EXPECT_FALSE(next.Store().HasKey("Coins")) << "nothing leaks into the next test";
}

TEST(TestWorldSupport, HoldPressesForTheGivenTime) {
    TestWorld w;
    CrossPlatformInputManager::RegisterVirtualButton("MeeleButton");
    int heldFrames = 0, downs = 0, ups = 0;
    // Counts in Update, so it sees the button as a game component would; each query adds 0 or 1 a
    // frame.
    struct Probe : Component {
        int *held, *downs, *ups;
        Probe(int* h, int* d, int* u) : held(h), downs(d), ups(u) {}
        void Update() override {
            *held += CrossPlatformInputManager::GetButton("MeeleButton");
            *downs += CrossPlatformInputManager::GetButtonDown("MeeleButton");
            *ups += CrossPlatformInputManager::GetButtonUp("MeeleButton");
        }
    };
    w.Create("probe").AddComponent<Probe>(&heldFrames, &downs, &ups);
    w.Hold("MeeleButton", 0.5f);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    // 0.5 s at the default frame of 1/60 s. Press and release are each seen in one frame only.
    EXPECT_EQ(heldFrames, 30);
}
}  // namespace

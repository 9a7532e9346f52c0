/*
 * Checks the hub's numbered hint box: the text each number shows, and whether the path pointer and
 * a sound come with it. Each test builds a hub and lets its start-up activity pass, then asks for
 * hints by number and reads the window, pointer, text and audio source. The cases also cover
 * unknown numbers, a hint replacing another, a repeated hint and the close button.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/combat/world/GameplayWorld.h"

namespace {
struct Hints {
    GameplayWorld w;
    GameManager* hub;
    Hints() {
        hub = &w.BuildHub();
        // Without this wait a start-up sound could still be playing on the hub and be mistaken for
        // a hint's own.
        w.StepSeconds(5);  // past the start popup, its sound and the next quest's announcement
    }
    bool Window() const { return hub->InteractableTutorialWindow->ActiveSelf(); }
    bool Pointer() const { return hub->NavTogglePointer->ActiveSelf(); }
    bool Sound() const { return hub->InteractableTutorialAudioSource->isPlaying(); }
    const std::string& Text() const { return hub->InteractableTutorialText->text; }
};

TEST(HintBox, EachMessageWordForWord) {
    struct Case {
        int id;
        const char* text;
        bool pointer;
        bool sound;
    };
    const Case cases[] = {
        {1, "Use The Food Stand To Recharge Health.", false, false},
        {2, "Use The Energy Charger To Recharge AMMO And Energy For Special Moves.", false, false},
        {3, "Use The ATMs Around The City To Collect Coins.", false, false},
        {4, "Go To An Energy Charger To Restore Energy For Special Moves.", false, false},
        {5, "Go To An Energy Charger To Recharge AMMO.", false, false},
        {6, "Use This Button To Toggle Road Path Assist On And Off While On Missions", true, true},
        {7, "Use The Cell Phone Button To Play Mission!", false, true},
        {8,
         "If You Hit Or Run Into Mob Gangsters, They Will Attack You, You Can Shoot Them To Earn Cash And "
         "Respect!",
         false, false},
    };
    // Each hint gets a new world, because the pointer and sound of one could otherwise still be on
    // for the next; hint 7, for instance, expects no pointer right after hint 6 has shown it.
    for (const Case& c : cases) {
        Hints h;
        ASSERT_FALSE(h.Window());
        h.hub->ShowInteractableTutorialBox(c.id);
        EXPECT_TRUE(h.Window()) << "hint " << c.id;
        EXPECT_EQ(h.Text(), c.text) << "hint " << c.id;
        EXPECT_EQ(h.Pointer(), c.pointer) << "hint " << c.id;
        EXPECT_EQ(h.Sound(), c.sound) << "hint " << c.id;
    }
}

TEST(HintBox, OtherNumbersOnlyOpenTheWindow) {
    // 0 and 9 lie just outside the known range of 1 to 8, and -3 stands for negative numbers.
    for (int id : {0, 9, -3}) {
        Hints h;
        // Hint 3 leaves a known text behind and the window is then closed by hand. The unknown
        // number must reopen it, and the old text must still be there.
        h.hub->ShowInteractableTutorialBox(3);
        h.hub->InteractableTutorialWindow->SetActive(false);
        h.hub->ShowInteractableTutorialBox(id);
        EXPECT_TRUE(h.Window()) << "hint " << id;
        EXPECT_EQ(h.Text(), "Use The ATMs Around The City To Collect Coins.") << "hint " << id;
        EXPECT_FALSE(h.Pointer()) << "hint " << id;
    }
}

TEST(HintBox, ANewHintReplacesTheTextOfAnOpenWindow) {
    Hints h;
    h.hub->ShowInteractableTutorialBox(1);
    h.hub->ShowInteractableTutorialBox(8);
    EXPECT_TRUE(h.Window());
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // beginning of the text.
    EXPECT_EQ(h.Text().rfind("If You Hit", 0), 0u);
}

TEST(HintBox, ThePathAssistHintPointsAndSoundsEachTime) {
    Hints h;
    h.hub->ShowInteractableTutorialBox(6);
    h.w.StepSeconds(2.2f);  // its sound is over
    // Silence is required first, so that the sound found after the second call must be a new
    // playback and not the rest of the first.
    ASSERT_FALSE(h.Sound());
    h.hub->NavTogglePointer->SetActive(false);
    h.hub->InteractableTutorialWindow->SetActive(false);
    h.hub->ShowInteractableTutorialBox(6);
    EXPECT_TRUE(h.Pointer());
    EXPECT_TRUE(h.Sound());
}

TEST(HintBox, ItsCloseButtonHidesItAndThePathPointer) {
    Hints h;
    // Hint 2 shows no pointer and hint 6 does, so the same close button is tried both with and
    // without one to hide.
    for (int id : {2, 6}) {
        h.hub->ShowInteractableTutorialBox(id);
        h.w.Step();
        ASSERT_TRUE(Button::Click("HintCloseButton")) << id;
        EXPECT_FALSE(h.Window()) << id;
        EXPECT_FALSE(h.Pointer()) << "no pointer left at the path button once hint " << id << " is closed";
    }
}
}  // namespace

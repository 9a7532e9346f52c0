// The start chain into the main menu, the menu's screens clicked through as a
// player does, and the choice made there showing on the robot in the city.
#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/ItemCatalog.h"
#include "frontend/MainMenu.h"
#include "frontend/SelectionScreen.h"
#include "platform/render/Renderer.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/characters/CharacterBodies.h"
#include "scenes/GameScenes.h"
#include "session/GameManager.h"
#include "session/PrefKeys.h"
#include "session/QuorvaneDataManager.h"
#include "tests/support/TestWorld.h"

namespace {
// A test world with the game's scenes registered and a running record of the scenes loaded. The
// constructor subscribes before a test loads anything, so `loaded` holds every scene from the
// first one on, in order, with repeats. The subscription keeps a pointer to this object, so a run
// must stay where it was made and not be copied or moved.
struct MenuRun {
    TestWorld test;
    std::vector<int> loaded;
    MenuRun() {
        RegisterGameScenes();
        SceneManager::SceneLoaded().Subscribe([this] { loaded.push_back(SceneManager::ActiveSceneIndex()); });
    }
    // Steps the world until the scene with this index is active, and returns false if the frames
    // run out first. The default of 600 frames is 10 s at 60 frames a second; longer chains pass
    // their own limit.
    bool ReachScene(int index, int frames = 600) {
        return test.StepUntil([index] { return SceneManager::ActiveSceneIndex() == index; }, frames);
    }
    // Clicks an active, interactable button as a player would.
    void Click(const std::string& name) {
        // The asserts need a function that returns void, and a failed one leaves only Click: the
        // calling test records the failure and goes on with its next line.
        GameObject* o = GameObject::Find(name);
        ASSERT_TRUE(o) << name << " is not showing";
        Button* b = o->GetComponent<Button>();
        ASSERT_TRUE(b && b->interactable) << name << " cannot be pressed";
        b->Click();
        // The frame after the press lets the menu act on it, so the next Click or Find meets the
        // screen that followed.
        test.Step();
    }
    std::string Header() { return MainMenuOf().HeaderText->text; }
    // Looks the menu up afresh at each call and dereferences it unchecked, so it may be called
    // only while a scene with a MainMenu is loaded.
    MainMenu& MainMenuOf() { return *FindObjectOfType<MainMenu>(); }
};

// A first launch: the intro (scene 2) plays to its end, then the menu follows.
TEST(StartChain, RunsFromTheStartSceneThroughTheIntroToTheMainMenu) {
    MenuRun run;
    SceneManager::LoadScene(GameScenes::Start);
    // 60 * 30 is 1800 frames, or 30 s, because the intro has to play out within this wait; the
    // default 10 s is meant for a single change of scene.
    ASSERT_TRUE(run.ReachScene(GameScenes::MainMenu, 60 * 30));
    EXPECT_TRUE(run.test.analytics.Contains("CutSceneEnd")) << "the intro played to its end";
    // Three idle seconds give the menu time to move on by itself. The exact comparison below would
    // then show a fifth scene, as it would a scene loaded twice or out of order.
    run.test.StepSeconds(3);
    EXPECT_EQ(run.loaded, (std::vector<int>{0, 1, 2, 3})) << "the menu waits for the player";
    EXPECT_EQ(PlayerPrefs::GetString(PrefKeys::CurrentVersion), Application::version()) << "the version check ran";
    ASSERT_TRUE(QuorvaneDataManager::Instance) << "the remote data came along";
    EXPECT_TRUE(run.test.analytics.Contains("SplashScreen"));
    EXPECT_TRUE(run.test.analytics.Contains("MainMenu"));
    EXPECT_EQ(run.Header(), "Main Menu");
}

// The first play goes to the guided tutorial (scene 4), later ones straight to the city.
TEST(MainMenuScene, TheFirstPlayGoesToTheTutorialAndLaterOnesToTheCity) {
    struct Case {
        int tutorialPlayed;
        int scene;
    };
    for (auto [played, scene] : {Case{0, GameScenes::Tutorial}, Case{1, GameScenes::City}}) {
        SCOPED_TRACE(played);
        MenuRun run;
        // Written before the menu loads, so the value is in place whenever the menu reads it.
        PlayerPrefs::SetInt(PrefKeys::TutorialPlayed, played);
        SceneManager::LoadScene(GameScenes::MainMenu);
        run.test.Step(2);
        // Each button belongs to the screen the one before it opens, so the order matters: a
        // button whose screen is not showing fails in Click.
        for (const char* button : {"PlayButton", "RobotNextButton", "CarNextButton", "AnimalNextButton"}) run.Click(button);
        EXPECT_EQ(run.Header(), "Select Mode");
        run.Click("StoryModeButton");
        ASSERT_TRUE(run.ReachScene(scene));
        EXPECT_EQ(run.loaded, (std::vector<int>{GameScenes::MainMenu, scene}));
        // For the first case this shows that starting the tutorial turned the flag from 0 to 1;
        // for the second, that it stays 1.
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::TutorialPlayed), 1);
        std::vector<std::string> events = run.test.analytics.Names();
        // Drops what was logged before the menu opened. If "MainMenu" is missing, find returns the
        // end, the whole list is erased and the comparison fails. The comparison is exact, so an
        // event logged after "ModeSelect" fails it too.
        events.erase(events.begin(), std::find(events.begin(), events.end(), "MainMenu"));
        EXPECT_EQ(events, (std::vector<std::string>{"MainMenu", "RobotSelect", "CarSelect", "AnimalSelect", "ModeSelect"}))
            << "the screen walk's events, in order";
    }
}

// Each step back arrives at item 0 of the screen it enters; a screen left
// forward keeps its item. The header tells the direction on the robot screen.
TEST(MainMenuScene, StepsBackShowTheFirstItemAndScreensLeftForwardKeepTheirs) {
    MenuRun run;
    SceneManager::LoadScene(GameScenes::MainMenu);
    run.test.Step(2);
    MainMenu& menu = run.MainMenuOf();
    // Reads a label's text without a null check, so the label's screen must be showing when it is
    // called.
    auto shown = [](const char* name) { return GameObject::Find(name)->GetComponent<Text>()->text; };
    ItemCatalog animals = ItemCatalog::Load("animals.json");
    // The test steps from item 0 to item 1 and compares names with Items[1], so the catalog needs
    // two entries.
    ASSERT_GE(animals.Items.size(), 2u);

    run.Click("PlayButton");
    EXPECT_EQ(run.Header(), "Robot Selection");
    run.Click("RobotNextButton");
    run.Click("CarNextButton");
    EXPECT_EQ(run.Header(), "Select Taxi Helicopter");
    run.Click("AnimalNextItemButton");
    EXPECT_EQ(shown("AnimalNameText"), animals.Items[1].Name);
    run.Click("AnimalBackButton");  // the animal screen keeps item 1 while hidden
    EXPECT_EQ(run.Header(), "Select Taxi Car");
    EXPECT_EQ(menu._CarSelectionController->CurrentIndex, 0);
    run.Click("CarNextButton");
    EXPECT_EQ(shown("AnimalNameText"), animals.Items[1].Name) << "forward again: the same animal";
    // The car screen was just seen at item 0 and was left without a change, so the 1 stored here
    // can only be the animal's index.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::SelectedCar), 1) << "the animal screen writes the car's key";

    run.Click("AnimalPreviousItemButton");  // the free animal again: it may be taken on
    run.Click("AnimalNextButton");
    EXPECT_EQ(run.Header(), "Select Mode");
    // Find does not return what is hidden, so an empty result means that the animal window, and
    // below it the animals themselves, are out of view.
    EXPECT_FALSE(GameObject::Find("AnimalSelectionWindow")) << "the mode screen covers nothing of the animal screen";
    EXPECT_FALSE(GameObject::Find("Animals"));
    run.Click("ModeBackButton");
    EXPECT_EQ(run.Header(), "Select Taxi Helicopter");
    EXPECT_EQ(menu._AnimalSelectionController->CurrentIndex, 0);
    EXPECT_EQ(shown("AnimalNameText"), animals.Items[0].Name);
    run.Click("AnimalBackButton");
    run.Click("CarBackButton");
    // The same screen was headed "Robot Selection" when it was entered from the Play button;
    // reached by stepping back it reads "Select Robot".
    EXPECT_EQ(run.Header(), "Select Robot");
    run.Click("RobotBackButton");
    EXPECT_EQ(run.Header(), "Main Menu");
    EXPECT_TRUE(GameObject::Find("MainMenuWindow"));
    EXPECT_EQ(menu.currentSelectionScreen, CurrentSelectionScreen::MainMenu);
}

// A robot bought with saved coins and chosen in the menu is the robot the city paints.
TEST(MainMenuScene, ARobotBoughtAndChosenInTheMenuIsTheOneInTheCity) {
    MenuRun run;
    ItemCatalog robots = ItemCatalog::Load("robots.json");
    ASSERT_GE(robots.Items.size(), 2u);
    // A reference into the catalog's list, so `robots` must stay alive and unchanged until the
    // last comparison.
    const ItemEntry& second = robots.Items[1];
    // Enough for the purchase with 40 left over: at a price of 500, say, the player starts with
    // 540 and must end with 40. A wrong price or a double charge would show in the remainder.
    PlayerPrefs::SetInt(PrefKeys::Coins, second.UnlockPrice + 40);
    // With the tutorial marked as played, the story button leads straight to the city.
    PlayerPrefs::SetInt(PrefKeys::TutorialPlayed, 1);
    SceneManager::LoadScene(GameScenes::MainMenu);
    run.test.Step(2);
    run.Click("PlayButton");
    run.Click("RobotNextItemButton");
    EXPECT_EQ(GameObject::Find("RobotNameText")->GetComponent<Text>()->text, second.Name);
    EXPECT_FALSE(GameObject::Find("RobotNextButton")) << "a locked robot cannot be taken on";
    EXPECT_EQ(GameObject::Find("RobotBuyButtonLabel")->GetComponent<Text>()->text,
              "BUY $ " + std::to_string(second.UnlockPrice));
    run.Click("RobotBuyButton");
    // The purchase must reach the saved coins, the coins on screen and the robot's own unlock
    // entry, whose key is the item's Key followed by its Index.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 40);
    EXPECT_EQ(GameObject::Find("CoinsText")->GetComponent<Text>()->text, "40");
    EXPECT_EQ(PlayerPrefs::GetInt(second.Key + std::to_string(second.Index)), 1);
    // RobotNextButton was hidden while the robot was locked, so this first click also shows that
    // buying it brought the button back.
    for (const char* button : {"RobotNextButton", "CarNextButton", "AnimalNextButton", "StoryModeButton"}) run.Click(button);
    ASSERT_TRUE(run.ReachScene(GameScenes::City));
    run.test.Step();
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::SelectedRobot), 1);
    GameObject* torso = BodyPartLook(*GameManager::Instance->RobotPlayer, "Torso");
    ASSERT_NE(torso, nullptr);
    // Compares the colour the torso is drawn with to the catalog's colour for the bought robot,
    // channel by channel with a small tolerance for float rounding; alpha is left out.
    Color painted = torso->GetComponent<Renderer>()->DrawColor();
    Color wanted = ParseColor(second.BodyColor, Color::white());
    EXPECT_NEAR(painted.r, wanted.r, 1e-4f);
    EXPECT_NEAR(painted.g, wanted.g, 1e-4f);
    EXPECT_NEAR(painted.b, wanted.b, 1e-4f);
}
}  // namespace

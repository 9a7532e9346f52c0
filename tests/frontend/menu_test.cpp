// The main menu and its selection screens on small fixtures: paging, buying,
// unlock keys, the economy and the screen walk.
#include <gtest/gtest.h>

#include <limits>

#include "frontend/ItemStats.h"
#include "frontend/Loading.h"
#include "frontend/MainMenu.h"
#include "frontend/SelectionScreen.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "session/PrefKeys.h"
#include "tests/support/TestWorld.h"
#include "timers/GlobalTimer.h"

namespace {
// A robot screen with `records` items and `models` display models, and a menu
// holding it with a coin display.
struct RobotScreen {
    // The world comes first because the constructor body builds everything else inside it; the
    // pointers below are filled during that Build.
    TestWorld test;
    RobotSelection* screen = nullptr;
    MainMenu* menu = nullptr;
    std::vector<RobotStats*> items;

    // With the defaults the prices are 0, 100 and 200 and the powers 0.1, 0.2 and 0.3, so a check
    // can tell the items apart by number. Differing counts of records and models give the
    // mismatched lists.
    explicit RobotScreen(int records = 3, int models = 3, int price = 100) {
        // All the wiring is done inside the Build callback, so the references and lists are in
        // place once Build returns and the tests start paging.
        test.Build([&] {
            GameObject& m = GameObject::Create("Menu");
            menu = &m.AddComponent<MainMenu>();
            menu->CoinsText = &GameObject::Create("CoinsText").AddComponent<Text>();
            GameObject& o = GameObject::Create("RobotSelection");
            screen = &o.AddComponent<RobotSelection>();
            // The link to the menu is what lets a purchase on this screen refresh the menu's coin
            // display, which the buying test checks.
            screen->MainMenuController = menu;
            screen->RobotNameText = &GameObject::Create("Name").AddComponent<Text>();
            screen->PriceTag = &GameObject::Create("Price").AddComponent<Text>();
            screen->PowerFiller = &GameObject::Create("Power").AddComponent<Image>();
            screen->NextButton = &GameObject::Create("Next");
            screen->Locked = &GameObject::Create("Locked");
            GameObject& noCash = GameObject::Create("NoCash");
            // Hidden from the start, so finding it active later proves that a refused purchase
            // opened it.
            noCash.SetActive(false);
            screen->NoCashWindow = &noCash;
            for (int i = 0; i < records; ++i) {
                auto& r = GameObject::Create("Item" + std::to_string(i), &o.transform).AddComponent<RobotStats>();
                // Index equals the position in RobotsData, so CurrentIndex, the record's number
                // and the stored choice can be compared directly.
                r.Index = i;
                r.Name = "Robot " + std::to_string(i);
                r.Key = "Robot";
                r.UnlockPrice = price * i;
                // Item 0 is the one robot owned without a purchase; the others stay locked until
                // bought.
                r.DefaultUnlockedItem = i == 0;
                r.Power = 0.1f * static_cast<float>(i + 1);
                screen->RobotsData.push_back(&r);
                items.push_back(&r);
            }
            for (int i = 0; i < models; ++i) {
                GameObject& model = GameObject::Create("Model" + std::to_string(i));
                model.SetActive(false);  // the screen shows them one at a time
                screen->RobotCharacters.push_back(&model);
            }
        });
    }
    // The index is not checked: it must be below the number of models the fixture was built with.
    bool Shown(int model) { return screen->RobotCharacters[model]->ActiveSelf(); }
};

// Starting at item 0 of three, the steps go back to 2, forward to 0, then 1, 2 and 0 again, so
// both ends are crossed and the upper one twice.
TEST(SelectionScreen, PagingWrapsAtBothEndsAndWritesTheChoice) {
    RobotScreen w;
    w.screen->UpdateRobot();
    struct Step {
        bool next;
        int index;
    };
    for (auto [next, index] : {Step{false, 2}, Step{true, 0}, Step{true, 1}, Step{true, 2}, Step{true, 0}}) {
        next ? w.screen->NextItem() : w.screen->PreviousItem();
        EXPECT_EQ(w.screen->CurrentIndex, index);
        // The fallback of -1 matches no item, so a choice that was not written cannot pass for
        // item 0.
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::SelectedRobot, -1), index) << "a locked item is chosen too";
        EXPECT_EQ(w.screen->RobotNameText->text, "Robot " + std::to_string(index));
        // The tag shows the price even for the item already owned: item 0 reads "BUY $ 0", item 2
        // "BUY $ 200".
        EXPECT_EQ(w.screen->PriceTag->text, "BUY $ " + std::to_string(100 * index));
        EXPECT_FLOAT_EQ(w.screen->PowerFiller->fillAmount(), 0.1f * static_cast<float>(index + 1));
        EXPECT_EQ(w.screen->NextButton->ActiveSelf(), index == 0) << "only the free robot may be taken on";
        EXPECT_EQ(w.screen->Locked->ActiveSelf(), index != 0);
        // Every model is checked, not just the chosen one, so a model left showing from the
        // previous page is caught.
        for (int m = 0; m < 3; ++m) EXPECT_EQ(w.Shown(m), m == index) << "model " << m;
    }
    w.screen->ResetList();
    EXPECT_EQ(w.screen->CurrentIndex, 0);
    // The reset hides item 0's model too, although item 0 is the current one.
    for (int m = 0; m < 3; ++m) EXPECT_FALSE(w.Shown(m));
}

TEST(SelectionScreen, BuyingTakesTheCoinsOrShowsTheNoCashWindow) {
    struct Case {
        int coins;
        bool bought;
        int coinsAfter;
    };
    // The item costs 200: exactly enough leaves 0, 250 leaves 50, and 199 is one coin short, which
    // pins the comparison at its boundary.
    for (auto [coins, bought, after] : {Case{200, true, 0}, Case{250, true, 50}, Case{199, false, 199}, Case{0, false, 0}}) {
        SCOPED_TRACE(coins);
        // Each case needs its own world: the first two leave "Robot2" at 1, while the later ones
        // expect to read 0.
        RobotScreen w;
        PlayerPrefs::SetInt(PrefKeys::Coins, coins);
        w.screen->NextItem();
        w.screen->NextItem();  // item 2, price 200
        // Paging has already stored 2 as the choice. Putting -1 back means a 2 found afterwards
        // was written by Buy itself.
        PlayerPrefs::SetInt(PrefKeys::SelectedRobot, -1);
        w.screen->Buy();
        EXPECT_EQ(w.items[2]->IsUnlocked, bought);
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), after);
        // The purchase is stored under the record's key followed by its index, here "Robot" and 2.
        EXPECT_EQ(PlayerPrefs::GetInt("Robot2"), bought ? 1 : 0);
        EXPECT_EQ(w.screen->NoCashWindow->ActiveSelf(), !bought);
        EXPECT_EQ(w.screen->NextButton->ActiveSelf(), bought);
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::SelectedRobot), bought ? 2 : -1) << "nothing is written without the coins";
        if (bought) {
            EXPECT_EQ(w.menu->CoinsText->text, std::to_string(after)) << "the display shows the balance at once";
        }
    }
}

TEST(SelectionScreen, AnOwnedItemCostsNothingMore) {
    RobotScreen w;
    PlayerPrefs::SetInt(PrefKeys::Coins, 1000);
    w.screen->NextItem();
    w.screen->Buy();
    // Item 1 costs 100, so 1000 becomes 900; a second charge would show as 800 below. The
    // assertion stops the test if the first purchase did not go through, since the second check
    // would then mean nothing.
    ASSERT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 900);
    w.screen->Buy();
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), 900) << "a second press of buy charges nothing";
}

TEST(ItemStats, AnUnlockIsRememberedAcrossRestartsWhateverTheKeyIndexing) {
    struct Case {
        bool overrideIndexing;
        const char* readKey;
    };
    // The key a record reads depends on the flag: the indexed "Tiger3" without the override, the
    // bare "Tiger" with it.
    for (auto [overrideIndexing, readKey] : {Case{false, "Tiger3"}, Case{true, "Tiger"}}) {
        SCOPED_TRACE(overrideIndexing);
        TestWorld test;
        // Each call builds another record with the same key and index in the same world, which
        // stands for a restart: the object is new, the preference store is kept.
        auto make = [&] {
            AnimalStats* r = nullptr;
            test.Build([&] {
                r = &GameObject::Create("Item").AddComponent<AnimalStats>();
                r->Key = "Tiger";
                r->Index = 3;
                r->OverRideKeyIndexing = overrideIndexing;
            });
            return r;
        };
        AnimalStats* first = make();
        EXPECT_FALSE(first->IsUnlocked);
        first->UnlockItem();
        EXPECT_EQ(PlayerPrefs::GetInt("Tiger3"), 1) << "the indexed key is always written";
        // With the override this is a second key, so the unlock has to write both "Tiger3" and
        // "Tiger"; without it, it is the same key as above.
        EXPECT_EQ(PlayerPrefs::GetInt(readKey), 1);
        EXPECT_TRUE(make()->IsUnlocked) << "the records made again find the purchase";
    }
}

TEST(ItemStats, TheDefaultItemIsUnlockedWhateverTheStoreHolds) {
    TestWorld test;
    RobotStats* r = nullptr;
    test.Build([&] {
        r = &GameObject::Create("Item").AddComponent<RobotStats>();
        r->Key = "Robot";
        // The test writes no unlock for this record, so the flag alone has to open it.
        r->DefaultUnlockedItem = true;
    });
    EXPECT_TRUE(r->IsUnlocked);
}

TEST(SelectionScreen, MismatchedListsAreBoundByTheShorterAndAnEmptyOnePagesNowhere) {
    struct Case {
        int records, models, pages;
    };
    // The usable pages are the smaller of the two counts, so 3 records with 2 models page over 2,
    // and a missing list on either side gives 0.
    for (auto [records, models, pages] : {Case{3, 2, 2}, Case{2, 3, 2}, Case{0, 2, 0}, Case{2, 0, 0}}) {
        SCOPED_TRACE(std::to_string(records) + " records, " + std::to_string(models) + " models");
        RobotScreen w(records, models);
        // The mismatch is reported while the fixture is built, before any paging, and once rather
        // than on each page turn.
        EXPECT_EQ(w.test.log.Count("ERROR - CHARACTER MODELS AND DATA ARRAYS MISMATCH"), 1);
        PlayerPrefs::SetInt(PrefKeys::SelectedRobot, -1);
        // Five steps over two pages pass the end more than once, so an index running past the
        // shorter list would show.
        for (int i = 0; i < 5; ++i) {
            w.screen->NextItem();
            EXPECT_TRUE(pages == 0 ? w.screen->CurrentIndex == 0 : w.screen->CurrentIndex < pages);
        }
        // With no pages, going back and buying must also do nothing: the index stays at 0 and the
        // stored choice keeps the -1 set above.
        w.screen->PreviousItem();
        w.screen->Buy();
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::SelectedRobot), pages == 0 ? -1 : w.screen->CurrentIndex);
    }
}

TEST(MainMenu, ChangeEconomyRefusesANegativeTotalAndSaturates) {
    struct Case {
        int stored, change;
        bool add;
        int after;
        bool refused;
    };
    const int top = std::numeric_limits<int>::max();
    // Both signs are tried in both directions: 30 - 50 and 30 + (-50) each come to -20 and are
    // refused, while 50 - 50 reaches 0 and is allowed. The last two pass the top of int and are
    // held there; subtracting the lowest int is the harder one, since its negation does not fit in
    // an int either.
    for (auto c : {Case{30, 50, false, 30, true}, Case{50, 50, false, 0, false}, Case{30, 20, true, 50, false},
                   Case{30, -50, true, 30, true}, Case{top - 5, 10, true, top, false},
                   Case{top, std::numeric_limits<int>::min(), false, top, false}}) {
        SCOPED_TRACE(std::to_string(c.stored) + (c.add ? " + " : " - ") + std::to_string(c.change));
        RobotScreen w;
        PlayerPrefs::SetInt(PrefKeys::Coins, c.stored);
        // Shows the stored amount first, because a refused change is expected to leave the display
        // at that figure.
        w.menu->UpdateEconomy();
        w.menu->ChangeEconomy(PrefKeys::Coins, c.change, c.add);
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::Coins), c.after);
        EXPECT_EQ(w.test.log.Contains("ERROR - ECONOMY CANNOT GO INTO NEGATIVE NUMBERS, OPERATION FAILED"), c.refused);
        EXPECT_EQ(w.menu->CoinsText->text, std::to_string(c.refused ? c.stored : c.after));
    }
}

TEST(MainMenu, TheClickPitchStaysInItsRange) {
    TestWorld test;
    MainMenu* menu = nullptr;
    AudioSource* source = nullptr;
    test.Build([&] {
        GameObject& o = GameObject::Create("Menu");
        menu = &o.AddComponent<MainMenu>();
        source = &o.AddComponent<AudioSource>();
        menu->SoundPlayer = source;
    });
    // The range is checked after each of many clicks, so one lucky value is not enough to pass;
    // both limits count as inside.
    for (int i = 0; i < 200; ++i) {
        menu->PlayClickSound();
        ASSERT_GE(source->pitch, 0.8f);
        ASSERT_LE(source->pitch, 1.1f);
    }
}

TEST(MainMenu, TheModeScreenSwitchesOffTheAnimalScreenItLeaves) {
    TestWorld test;
    MainMenu* menu = nullptr;
    AnimalSelectionController* animal = nullptr;
    test.Build([&] {
        menu = &GameObject::Create("Menu").AddComponent<MainMenu>();
        animal = &GameObject::Create("Animals").AddComponent<AnimalSelectionController>();
        // None of these three objects is hidden in the setup, so finding them inactive afterwards
        // is the work of the switch.
        animal->AnimalSelectionWindow = &GameObject::Create("AnimalWindow");
        animal->AnimalSelectionCamera = &GameObject::Create("AnimalCamera");
        animal->Animals = &GameObject::Create("AnimalModels");
        menu->_AnimalSelectionController = animal;
        menu->ModeSelectionWindow = &GameObject::Create("ModeWindow");
    });
    menu->SwitchToModeSelection();
    EXPECT_FALSE(animal->AnimalSelectionWindow->ActiveSelf());
    EXPECT_FALSE(animal->AnimalSelectionCamera->ActiveSelf());
    EXPECT_FALSE(animal->Animals->ActiveSelf());
    EXPECT_TRUE(menu->ModeSelectionWindow->ActiveSelf());
    EXPECT_EQ(menu->currentSelectionScreen, CurrentSelectionScreen::ModeSelection);
    EXPECT_TRUE(test.analytics.Contains("ModeSelect"));
}

TEST(MainMenu, TheSecretModeOpensOnceTheGlobalTimerHasUnlockedIt) {
    TestWorld test;
    GlobalTimer* timer = nullptr;
    MainMenu* menu = nullptr;
    test.Build([&] {
        timer = &GameObject::Create("GlobalTimer").AddComponent<GlobalTimer>();
        GameObject& o = GameObject::Create("Menu");
        menu = &o.AddComponent<MainMenu>();
        menu->SecretModeButton = &GameObject::Create("SecretModeButton").AddComponent<Button>();
        menu->SecretModeButton->interactable = false;
        menu->SecretModeLock = &GameObject::Create("SecretModeLock");
    });
    // The setup assigns neither reference: the menu and the timer have to find each other by the
    // time Build returns.
    EXPECT_EQ(menu->globalTimer.get(), timer);
    EXPECT_EQ(timer->mainMenu.get(), menu) << "the timer knows its menu";
    // Drops whatever was recorded during the build, so the counts below cover the two
    // GoToSecretMode calls alone.
    test.analytics.Clear();
    menu->GoToSecretMode();
    EXPECT_EQ(test.analytics.Count("SM_Mode_Selection"), 0);
    EXPECT_FALSE(menu->SecretModeButton->interactable);

    timer->isSecretModeUnlocked = true;  // runs out while the menu shows: the button waits for the next enable
    EXPECT_FALSE(menu->SecretModeButton->interactable);
    // Switching the object off and on again enables the menu anew, and that is when it reads the
    // timer's flag and updates the button and the lock.
    menu->gameObject->SetActive(false);
    menu->gameObject->SetActive(true);
    EXPECT_TRUE(menu->SecretModeButton->interactable);
    EXPECT_FALSE(menu->SecretModeLock->ActiveSelf());
    menu->GoToSecretMode();
    // The count runs from the clear above, so 1 means the locked attempt sent nothing and the
    // unlocked one sent a single event.
    EXPECT_EQ(test.analytics.Count("SM_Mode_Selection"), 1);
}

TEST(MainMenu, WithoutTheGlobalTimerTheSecretModeStaysLocked) {
    TestWorld test;
    MainMenu* menu = nullptr;
    // The timer, the button and the lock are all left unset, so building, stepping and the call
    // itself have to cope without them.
    test.Build([&] { menu = &GameObject::Create("Menu").AddComponent<MainMenu>(); });
    test.Step();
    // Only the analytics are cleared. The log is not, so its check at the end also covers the
    // build and the first step.
    test.analytics.Clear();
    menu->GoToSecretMode();
    // One more step gives anything the call may have put off a chance to appear before the checks.
    test.Step();
    EXPECT_TRUE(test.analytics.Names().empty());
    EXPECT_TRUE(test.log.Lines().empty());
}
}  // namespace

/*
 * Works the selection screens one step per look: Tick finds which screen shows, makes a plan when
 * it is a new one, and on later looks lets Act carry the plan out. Plan settles the goal item and
 * whether to buy it. Act reads the shelf afresh each time and presses at most one button, so the
 * game's own state decides the next step. The cheapest locked price of each screen outlives the
 * screen, and CheapestLocked answers from it later.
 */
#include "app/bot/MenuShopper.h"

#include <string>
#include <vector>

#include "app/bot/GameReader.h"
#include "app/devices/ButtonFinder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
constexpr double kPause = 0.5;  // between two clicks, as a player looks at the item
constexpr int kMenuScene = 3;   // the selection screens are the main menu's own

struct ScreenNames {
    const char* prefix;      // of the screen's objects: "RobotSelectionWindow", "RobotBuyButton", ...
    const char* controller;  // the screen's controller class
    const char* records;     // its list of item records
    const char* record;      // the records' class
    const char* noun;        // for the log
};
constexpr ScreenNames kScreens[] = {
    {"Robot", "RobotSelection", "RobotsData", "RobotStats", "robot"},
    {"Car", "CarSelectionController", "CarsData", "CarStats", "car"},
    {"Animal", "AnimalSelectionController", "AnimalsData", "AnimalStats", "animal"},
};

const ScreenNames* Showing(const World& world) {
    if (world.activeSceneIndex != kMenuScene) return nullptr;  // nothing to look for elsewhere
    // Should two windows be found at once, the earlier row of kScreens is taken.
    for (const ScreenNames& s : kScreens)
        if (world.Find(std::string(s.prefix) + "SelectionWindow")) return &s;
    return nullptr;
}

const ScreenNames& Named(const std::string& prefix) {
    for (const ScreenNames& s : kScreens)
        if (prefix == s.prefix) return s;
    // Plan and Act pass a prefix that came from kScreens, so they do not reach this fallback.
    return kScreens[0];
}

// The coins on the top bar, as the player reads them.
int Coins(const World& world) {
    const Component* menu = botread::Find(world, "MainMenu");
    GameObject* text = menu ? botread::Object(world, *menu, "CoinsText") : nullptr;
    Text* shown = text ? text->GetComponent<Text>() : nullptr;
    if (!shown) return 0;
    // Text that does not start with a number, or one too large for an int, makes stoi throw. It
    // then counts as no coins, so nothing with a price above 0 is bought.
    try {
        return std::stoi(shown->text);
    } catch (...) {
        return 0;
    }
}

// The three lists run in parallel: index i is the same item in each, and current is an index into
// them too.
struct Shelf {
    const Component* controller = nullptr;
    std::vector<std::string> names;
    std::vector<int> prices;
    std::vector<bool> unlocked;
    int current = 0;
};

Shelf Read(const World& world, const ScreenNames& s) {
    Shelf shelf;
    shelf.controller = botread::Find(world, s.controller);
    if (!shelf.controller) return shelf;
    shelf.current = botread::Int(*shelf.controller, "CurrentIndex");
    for (const std::string& object : botread::Names(*shelf.controller, s.records)) {
        // Every listed object adds an entry even when its record is not found, or later items
        // would slip out of step with CurrentIndex.
        GameObject* o = world.Find(object);
        const Component* record = o ? botread::On(*o, s.record) : nullptr;
        shelf.names.push_back(record ? botread::Text(*record, "Name") : object);
        shelf.prices.push_back(record ? botread::Int(*record, "UnlockPrice") : 0);
        shelf.unlocked.push_back(record && botread::Flag(*record, "IsUnlocked"));
    }
    return shelf;
}

int CheapestLockedOn(const Shelf& shelf) {
    // Here 0 stands for nothing found yet, and it is also the answer when no item is locked.
    int cheapest = 0;
    for (size_t i = 0; i < shelf.prices.size(); ++i)
        if (!shelf.unlocked[i] && (cheapest == 0 || shelf.prices[i] < cheapest)) cheapest = shelf.prices[i];
    return cheapest;
}

// The result tells only that a button could be pressed, not what the press did, so Act also uses
// it to test whether a button is there.
bool Click(World& world, const std::string& button) {
    Button* b = FindPressable(world, button);
    if (b) b->Click();
    return b != nullptr;
}
}  // namespace

int MenuShopper::CheapestLocked() const {
    int cheapest = 0;
    // Screens with a 0 are passed over: prices of 0, 800 and 300 give 300. Before the first screen
    // is planned the map is empty and the answer is 0.
    for (const auto& [screen, price] : cheapestLocked_)
        if (price > 0 && (cheapest == 0 || price < cheapest)) cheapest = price;
    return cheapest;
}

bool MenuShopper::Tick(World& world, double now) {
    // A look at the screen now and then: between looks it holds what it saw.
    if (now < next_) return !screen_.empty();
    // Set before the screen is looked up, so the search for a window also runs only once per
    // pause.
    next_ = now + kPause;
    now_ = now;
    const ScreenNames* showing = Showing(world);
    if (!showing) {
        // Forgetting the screen makes the next visit plan anew, with the coins and locks of that
        // time.
        screen_.clear();
        return false;
    }
    if (screen_ != showing->prefix) {
        Plan(world, showing->prefix);
        return true;  // a look at the screen before the first click
    }
    Act(world, showing->prefix);
    return true;
}

void MenuShopper::Plan(World& world, const char* screen) {
    screen_ = screen;
    goal_ = -1;
    buy_ = false;
    paging_ = false;
    const ScreenNames& s = Named(screen);
    Shelf shelf = Read(world, s);
    // With 500 coins and locked items at 300, 800 and 200, the goal moves from the first to the
    // third and the second is never taken. Equal prices keep the earlier item.
    const int coins = Coins(world);
    // The cheapest locked item it can afford; with none, the best it owns (the dearest unlocked).
    for (size_t i = 0; i < shelf.prices.size(); ++i)
        if (!shelf.unlocked[i] && shelf.prices[i] <= coins &&
            (goal_ < 0 || shelf.prices[i] < shelf.prices[static_cast<size_t>(goal_)]))
            goal_ = static_cast<int>(i);
    // Fixed before the second search, which reuses goal_ for an item already owned.
    buy_ = goal_ >= 0;
    if (!buy_)
        for (size_t i = 0; i < shelf.prices.size(); ++i)
            if (shelf.unlocked[i] && (goal_ < 0 || shelf.prices[i] > shelf.prices[static_cast<size_t>(goal_)]))
                goal_ = static_cast<int>(i);
    // Stored whether or not something is bought. Act renews it after a purchase.
    cheapestLocked_[screen] = CheapestLockedOn(shelf);
    std::string head = std::string("Bot: the ") + s.noun + " screen, " + std::to_string(coins) + " coins: ";
    if (buy_) {
        const size_t g = static_cast<size_t>(goal_);
        Debug::Log(head + "buys " + shelf.names[g] + " for " + std::to_string(shelf.prices[g]));
    } else if (cheapestLocked_[screen] > 0) {
        Debug::Log(head + "nothing it can afford (the cheapest costs " + std::to_string(cheapestLocked_[screen]) +
                   ")");
    } else {
        Debug::Log(head + "everything is unlocked");
    }
}

void MenuShopper::Act(World& world, const char* screen) {
    const ScreenNames& s = Named(screen);
    const std::string prefix = screen;
    // Looked for before anything else, so the note is closed before paging goes on. With the goal
    // dropped, later looks page on from a locked item to an unlocked one and play with that.
    if (Click(world, prefix + "NoCashCloseButton")) {
        Debug::Log("Bot: not enough coins after all; closes the note");
        goal_ = -1;
        buy_ = false;
        return;
    }
    Shelf shelf = Read(world, s);
    if (shelf.names.empty()) return;
    // A negative index turns into a huge unsigned number, so it falls back to the first item just
    // as one past the end does.
    const size_t current = static_cast<size_t>(shelf.current) < shelf.names.size() ? static_cast<size_t>(shelf.current) : 0;
    // The index is read again at each look instead of counting presses, so a press without effect
    // is simply repeated.
    if (goal_ >= 0 && static_cast<size_t>(goal_) < shelf.names.size() && shelf.current != goal_) {
        if (!paging_) Debug::Log("Bot: pages to " + shelf.names[static_cast<size_t>(goal_)]);
        paging_ = true;
        Click(world, prefix + "NextItemButton");
        return;
    }
    // With a valid goal this is reached only once the goal item is the current one.
    if (buy_ && !shelf.unlocked[current]) {
        Debug::Log("Bot: buys " + shelf.names[current]);
        Click(world, prefix + "BuyButton");
        // The mark lies 0.2 after the press and the next look is 0.5 after it, so the picture's
        // moment comes before the bot moves on.
        moments_.Mark("purchase", now_ + 0.2);
        // Cleared after one press, so the same plan does not press the buy button twice.
        buy_ = false;
        // Read again because the shelf above was taken before the press and still has the item as
        // locked.
        cheapestLocked_[screen] = CheapestLockedOn(Read(world, s));
        return;
    }
    if (!shelf.unlocked[current]) {
        // A locked item cannot be taken on: back to one that is not.
        Click(world, prefix + "NextItemButton");
        return;
    }
    // The line is logged only when the button was there to press. Otherwise the next look tries
    // again.
    if (Click(world, prefix + "NextButton"))
        Debug::Log(std::string("Bot: plays with the ") + s.noun + " " + shelf.names[current]);
}

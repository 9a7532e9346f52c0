// The bot in the main menu's robot, car and animal screens: it reads its
// coins off the top bar and each item's price and lock, pages to the cheapest
// locked item it can afford, buys it (the item is then the chosen one) and
// goes on with it; with too few coins it goes on with the item shown. It
// remembers the cheapest item left locked, so the city knows when a trip home
// to buy it pays.
#pragma once
#include <map>
#include <string>

class World;

class MenuShopper {
public:
    // Before each frame. True while a selection screen shows and the shopper has it in hand.
    bool Tick(World& world, double now);
    // The lowest price of the items left locked when the screens were last seen; 0 for none.
    int CheapestLocked() const;

private:
    struct Item {
        std::string name;
        int price = 0;
        bool unlocked = false;
    };
    void Plan(World& world, const char* screen);
    void Act(World& world, const char* screen);

    std::string screen_;  // the screen in hand ("Robot", "Car", "Animal"), empty between screens
    int goal_ = -1;       // the item to buy there, -1 for none
    bool paging_ = false; // "pages" was said for this goal
    double next_ = 0;
    std::map<std::string, int> cheapestLocked_;  // per screen, 0 when all are unlocked
};

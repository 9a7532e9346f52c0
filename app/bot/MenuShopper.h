// The bot in the main menu's robot, car and animal screens: it reads its
// coins off the top bar and each item's price and lock, pages to the cheapest
// locked item it can afford, buys it (the item is then the chosen one) and
// goes on with it; with too few coins it pages to the best item it owns (the
// dearest unlocked) and goes on with that. It
// remembers the cheapest item left locked, so the city knows when a trip home
// to buy it pays.
#pragma once
#include <map>
#include <string>

#include "app/bot/Moments.h"

class World;

class MenuShopper {
public:
    explicit MenuShopper(Moments& moments) : moments_(moments) {}

    // Before each frame. True while a selection screen shows and the shopper has it in hand.
    bool Tick(World& world, double now);
    // The lowest price of the items left locked when the screens were last seen; 0 for none.
    int CheapestLocked() const;

private:
    void Plan(World& world, const char* screen);
    void Act(World& world, const char* screen);

    std::string screen_;  // the screen in hand ("Robot", "Car", "Animal"), empty between screens
    int goal_ = -1;       // the item to go on with there
    bool buy_ = false;    // and it is to be bought first
    bool paging_ = false; // "pages" was said for this goal
    double next_ = 0;
    double now_ = 0;
    Moments& moments_;  // "purchase": the screen with the item just bought
    std::map<std::string, int> cheapestLocked_;  // per screen, 0 when all are unlocked
};

// How the main menu reaches the global timer of the secret mode. The timer
// fills these in while it exists; with none, the secret mode stays locked.
#pragma once
#include <functional>

class MainMenu;

struct SecretModeAccess {
    std::function<bool()> isSecretModeUnlocked;            // the timer's unlock flag
    std::function<void()> LoadSecretModeThroughSelection;  // logs its event and loads the secret mode
    std::function<void(MainMenu*)> SetMainMenu;            // the timer's mainMenu field

    static SecretModeAccess& GlobalTimer();
    // The one call the menu reads the unlock through: false without a timer.
    static bool Unlocked();
};

// The designer's starting preferences, written on the very first run of the
// application (in the start-up scene), before anything reads them.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"

struct PreferenceInt {
    std::string Name;
    int Value = 0;
};
struct PreferenceFloat {
    std::string Name;
    float Value = 0;
};
struct PreferenceString {
    std::string Name;
    std::string Value;
};

class GameEconomy : public Component {
public:
    // A development switch: erases the whole store at each creation. Off in every shipped scene.
    bool ResetPreferences = false;
    std::vector<PreferenceInt> IntegerPreferences;
    std::vector<PreferenceFloat> FloatPreferences;
    std::vector<PreferenceString> StringPreferences;

    void InitializePreferences();
    void InitializeGamePreferences();

    static void Publish(Publisher<GameEconomy>& p);

protected:
    void Awake() override;
};

// Every key of the preference store, in one place. The store outlives scenes
// and runs; reading an absent key yields the reader's default (0, or "").
#pragma once
#include <string>

namespace PrefKeys {
// Progress and purchases.
inline constexpr const char* Coins = "Coins";                  // int: coin balance
inline constexpr const char* XP = "XP";                        // int: experience total
inline constexpr const char* SelectedRobot = "SelectedRobot";  // int: chosen robot skin
inline constexpr const char* SelectedCar = "SelectedCar";      // int: chosen car (and animal) skin
inline constexpr const char* CurrentQuest = "CurrentQuest";    // int: next quest, wraps to 0

// First-run flags: 1 once done.
inline constexpr const char* GamePlayFirstRun = "GamePlayFirstRun";  // a city visit reached the master UI
inline constexpr const char* TutorialPlayed = "TutorialPlayed";      // the guided tutorial was entered
inline constexpr const char* FirstTimeCutScenePlayed = "FirstTimeCutScenePlayed";
inline constexpr const char* BikeCutscene = "BikeCutscene";
inline constexpr const char* HealthStandTutorial = "HealthStandTutorial";
inline constexpr const char* EnergyChargerTutorial = "EnergyChargerTutorial";
inline constexpr const char* ATMTutorial = "ATMTutorial";
inline constexpr const char* Skyboxinform = "Skyboxinform";  // a gameplay scene has started
inline constexpr const char* SkyboxPreset = "SkyboxPreset";  // int: sky for a chooser that follows the preset
inline constexpr const char* FirstTimeInitialize = "FirstTimeInitialize";

// Start-up and remote data.
inline constexpr const char* CurrentVersion = "CurrentVersion";      // string: version that wrote the store last
inline constexpr const char* RemoteConfigData = "RemoteConfigData";  // string: cached remote game data text

// Computed keys.
// An item's unlock key: its key text followed by its index ("Robot2"), or the text alone.
inline std::string ItemUnlock(const std::string& key, int index, bool overrideKeyIndexing) {
    return overrideKeyIndexing ? key : key + std::to_string(index);
}
// Whether a quest cutscene was shown once: "Cutscene0Played", "Cutscene1Played", ...
inline std::string CutscenePlayed(int cutsceneIndex) { return "Cutscene" + std::to_string(cutsceneIndex) + "Played"; }
}  // namespace PrefKeys

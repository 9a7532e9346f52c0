// Two settings records the designers keep with the game. Nothing in the game
// reads them: the frame rate, the volumes and the levels are set elsewhere
// (the frame loop, the sound manager, the scenes).
#pragma once
#include <string>
#include <vector>

// The designers' settings asset.
struct GameSettings {
    float timeScale = 1;
    int framerate = 60;
    bool showFPSCounter = false;
    float MusicVolume = 0.7f;
    float SFXVolume = 0.9f;
};

// One level's record; the game has no levels, so the list stays empty.
struct LevelRecord {
    std::string Name;
};

struct GlobalGameSettings {
    static inline std::string PlayerTemplate;  // the name of the player template
    static inline std::vector<LevelRecord> LevelData;
    static inline int currentLevelId = 0;
};

// A level's entry for a level list: its title and picture, the scene it loads
// and its number. The game has one city and keeps the list empty; the record
// stays so a level list can be filled without changing its readers.
#pragma once
#include <string>

struct LevelData {
    std::string levelTitle;
    std::string levelSprite;  // the picture, by sprite name
    std::string sceneToLoad;
    int levelId = 0;
};

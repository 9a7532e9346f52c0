// The robots, cars and animals as the game's data files list them
// (data/frontend/robots.json, cars.json and animals.json under
// Application::dataPath): what each item record holds, and the item's look,
// which the menu's display model and the city's skins are made from.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/services/JsonRecord.h"

struct ItemEntry {
    int Index = 0;
    std::string Name;
    // Robots fill the first four stats, cars and animals the last four; each 0 to 1.
    float Power = 0, Damage = 0, Range = 0, Reload = 0;
    float Speed = 0, Handling = 0, Braking = 0, Fuel = 0;
    std::string Key;
    bool OverRideKeyIndexing = false;
    int UnlockPrice = 0;
    bool DefaultUnlockedItem = false;
    // The look: three colours as "#rrggbb", the body's proportions and its extra parts.
    std::string BodyColor, TrimColor, AccentColor;
    float Height = 1, Width = 1;  // relative to the standard body
    std::vector<std::string> Parts;

    static void Describe(JsonRecord<ItemEntry>& r);
};

struct ItemCatalog {
    std::vector<ItemEntry> Items;
    static void Describe(JsonRecord<ItemCatalog>& r) { r.Member("Items", &ItemCatalog::Items); }

    // The catalog in the data file `fileName` (for example "robots.json"). A
    // missing or broken file is a log line and an empty catalog.
    static ItemCatalog Load(const std::string& fileName);
};

// A "#rrggbb" colour; anything else is `fallback`.
Color ParseColor(const std::string& text, Color fallback);

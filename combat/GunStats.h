// One entry of the gun inventory screen: its name and the four stat bars,
// as fractions 0 to 1. Display only: the guns' own values do not follow them.
#pragma once
#include <string>

struct GunStats {
    std::string Name;
    float Power = 0;
    float Damage = 0;
    float Range = 0;
    float Reload = 0;
};

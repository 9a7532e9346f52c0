// The dragon of the city, which breathes fireballs at the player.
#pragma once
#include <string>

class GameObject;
struct CityLayout;

// A dragon, active, its agent off: it waits where it is put until the player comes near.
GameObject& MakeDragon(const std::string& name);
// The dragon in its lair over the crossing farthest from the player's start.
void BuildCityDragon(const CityLayout& city);

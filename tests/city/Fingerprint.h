// A line per object of a world: name, tag, layer, place, size, shape and colour.
// Apart from the city tests' file, since the physics and render headers each bring their own Bounds.
#pragma once
#include <string>
#include <vector>

class World;

std::vector<std::string> Fingerprint(const World& world);

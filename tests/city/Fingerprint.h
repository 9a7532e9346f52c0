// A line per object of a world: name, tag, layer, place, size, shape and colour.
#pragma once
#include <string>
#include <vector>

class World;

std::vector<std::string> Fingerprint(const World& world);

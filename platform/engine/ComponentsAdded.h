// How many components have been added to any object of any world, so far.
// While it stands still no object anywhere has gained a component: a cache of
// what was found among an object's components holds without looking at it.
#pragma once
#include <cstdint>

uint64_t ComponentsAddedAnywhere();

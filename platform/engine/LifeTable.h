// Every component's life state, copied into one dense table that the world
// keeps at each change (LifeCycle.cpp). The frame passes and the start queue
// read a component's state here: a pass over the city's many sleeping
// components (idle members of far districts) reads a byte each, not each
// component's own memory. A slot is taken when a component is added and given
// back when the store frees the component.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/LifeState.h"

class LifeTable {
public:
    uint32_t Take(LifeState state);
    void Free(uint32_t slot) { free_.push_back(slot); }
    void Set(uint32_t slot, LifeState state) { states_[slot] = state; }
    LifeState operator[](uint32_t slot) const { return states_[slot]; }

private:
    std::vector<LifeState> states_;
    std::vector<uint32_t> free_;
};

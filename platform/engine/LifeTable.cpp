/*
 * Hands out table slots, reusing the most recently freed one before the table grows.
 */
#include "platform/engine/LifeTable.h"

uint32_t LifeTable::Take(LifeState state) {
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<uint32_t>(states_.size());
        states_.push_back(state);
    }
    Set(slot, state);
    return slot;
}

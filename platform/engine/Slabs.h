// Blocks for the engine's many small records: components, objects, their kept
// world poses and the alive tokens that weak references check. Records of a
// size share slabs and are handed out in the order they are made, so the parts
// of one character sit side by side and a frame's walk over the city reads
// memory in order instead of one scattered heap allocation after another.
// Main thread only.
#pragma once
#include <cstddef>

namespace slabs {
void* Allocate(std::size_t size);
void Free(void* p, std::size_t size);
}  // namespace slabs

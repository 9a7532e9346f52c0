// The blocks of alive tokens (see Object.h): one free list of 32-byte slots,
// filled from blocks of 64 KiB, walked upwards so that objects made one after
// another get neighbouring tokens. A token bigger than a slot uses the heap.
// Sanitizer builds use the heap, so a use after free is still reported.
#include "platform/engine/Object.h"

#include <new>
#include <vector>

namespace alive_tokens {
#if !defined(__SANITIZE_ADDRESS__)
namespace {
constexpr std::size_t kSlot = 32;
constexpr std::size_t kBlockBytes = 64 * 1024;

struct FreeNode {
    FreeNode* next;
};

struct Pool {
    FreeNode* free = nullptr;
    std::vector<void*> blocks;  // kept for the life of the program: a Ref may outlive any world
};

Pool& State() {
    static Pool* pool = new Pool;
    return *pool;
}
}  // namespace
#endif

void* Allocate(std::size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    return ::operator new(bytes);
#else
    if (bytes > kSlot) return ::operator new(bytes);
    Pool& pool = State();
    if (!pool.free) {
        char* block = static_cast<char*>(::operator new(kBlockBytes, std::align_val_t{kSlot}));
        pool.blocks.push_back(block);
        for (std::size_t i = kBlockBytes / kSlot; i-- > 0;) {
            auto* node = reinterpret_cast<FreeNode*>(block + i * kSlot);
            node->next = pool.free;
            pool.free = node;
        }
    }
    FreeNode* node = pool.free;
    pool.free = node->next;
    return node;
#endif
}

void Free(void* p, std::size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    ::operator delete(p, bytes);
#else
    if (bytes > kSlot) {
        ::operator delete(p, bytes);
        return;
    }
    auto* node = static_cast<FreeNode*>(p);
    node->next = State().free;
    State().free = node;
#endif
}
}  // namespace alive_tokens

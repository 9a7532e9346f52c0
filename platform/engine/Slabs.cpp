// Slab allocation (see Slabs.h): one free list per 16-byte size class, filled
// from 64 KiB slabs. Sanitizer builds run this same allocator and poison every
// free slot, so a use after free is still reported.
#include "platform/engine/Slabs.h"

#include <cstdlib>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define SLOT_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define SLOT_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define SLOT_POISON(p, n) ((void)(p), (void)(n))
#define SLOT_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace {
constexpr std::size_t kGranule = 16;
constexpr std::size_t kLargest = 2048;  // bigger records use the heap
constexpr std::size_t kSlabBytes = 64 * 1024;
constexpr std::size_t kLineBytes = 64;  // slabs start on a cache line, so a 64-byte component fills exactly one

struct FreeNode {
    FreeNode* next;
};

struct SizeClass {
    FreeNode* free = nullptr;
};

struct Slabs {
    SizeClass classes[kLargest / kGranule + 1];
    std::vector<void*> slabs;
    ~Slabs() {
        for (void* s : slabs) std::free(s);
    }
};

Slabs& State() {
    static Slabs* state = new Slabs;  // never freed: records may outlive static destruction order
    return *state;
}

std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule; }

// aligned_alloc takes only sizes that are a multiple of the alignment.
constexpr std::size_t RoundUp(std::size_t bytes, std::size_t alignment) {
    return (bytes + alignment - 1) / alignment * alignment;
}
}  // namespace

void* slabs::Allocate(std::size_t size) {
    if (size <= kLargest) {
        SizeClass& sc = State().classes[ClassOf(size)];
        std::size_t stride = ClassOf(size) * kGranule;
        if (!sc.free) {
            std::size_t count = kSlabBytes / stride;
            if (count == 0) count = 1;
            char* slab = static_cast<char*>(std::aligned_alloc(kLineBytes, RoundUp(stride * count, kLineBytes)));
            if (!slab) throw std::bad_alloc();
            State().slabs.push_back(slab);
            // Thread the new slab so that allocation walks it upwards.
            for (std::size_t i = count; i-- > 0;) {
                auto* node = reinterpret_cast<FreeNode*>(slab + i * stride);
                node->next = sc.free;
                sc.free = node;
                SLOT_POISON(node, stride);
            }
        }
        FreeNode* node = sc.free;
        SLOT_UNPOISON(node, stride);
        sc.free = node->next;
        return node;
    }
    void* p = std::malloc(size);
    if (!p) throw std::bad_alloc();
    return p;
}

void slabs::Free(void* p, std::size_t size) {
    if (!p) return;
    if (size <= kLargest) {
        SizeClass& sc = State().classes[ClassOf(size)];
        auto* node = static_cast<FreeNode*>(p);
        node->next = sc.free;
        sc.free = node;
        SLOT_POISON(node, ClassOf(size) * kGranule);
        return;
    }
    std::free(p);
}

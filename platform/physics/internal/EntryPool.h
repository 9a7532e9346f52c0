// The world's records of colliders and bodies (and Bullet's bodies and simple
// shapes, below) are allocated from blocks, one
// kind to a block, in the order they are made: the step's loops over every
// body and every moved collider then read memory in order instead of one
// scattered heap allocation after another. Main thread only. Sanitizer builds
// use the heap, so a use after free is still reported. Private to platform/physics.
#pragma once
#include <cstddef>
#include <new>
#include <vector>

namespace physics {

template <class T>
class Pooled {
public:
    static void* operator new(std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
        return ::operator new(size);
#else
        Pool& pool = State();
        if (!pool.free) {
            constexpr std::size_t kPerBlock = 64;
            char* block = static_cast<char*>(::operator new(Stride() * kPerBlock, std::align_val_t{alignof(T)}));
            pool.blocks.push_back(block);
            for (std::size_t i = kPerBlock; i-- > 0;) {  // threaded so that allocation walks it upwards
                auto* node = reinterpret_cast<FreeNode*>(block + i * Stride());
                node->next = pool.free;
                pool.free = node;
            }
        }
        (void)size;
        FreeNode* node = pool.free;
        pool.free = node->next;
        return node;
#endif
    }
    static void operator delete(void* p, std::size_t size) {
#if defined(__SANITIZE_ADDRESS__)
        ::operator delete(p, size);
#else
        (void)size;
        auto* node = static_cast<FreeNode*>(p);
        node->next = State().free;
        State().free = node;
#endif
    }

private:
    struct FreeNode {
        FreeNode* next;
    };
    struct Pool {
        FreeNode* free = nullptr;
        std::vector<char*> blocks;  // kept for the life of the program, as records may outlive any one world
    };
    // Read where T is complete (not at the base's own instantiation).
    static constexpr std::size_t Stride() { return (sizeof(T) + alignof(T) - 1) / alignof(T) * alignof(T); }
    static Pool& State() {
        static Pool* pool = new Pool;
        return *pool;
    }
};

// A Bullet object (a body, a shape) from the same blocks, one type to a block:
// Bullet's own loops over its bodies, and the narrowphase reading their
// shapes, then read memory in the order the objects were made as well.
template <class T>
class InBlocks final : public T, public Pooled<InBlocks<T>> {
public:
    using T::T;
    using Pooled<InBlocks<T>>::operator new;
    using Pooled<InBlocks<T>>::operator delete;
};

}  // namespace physics

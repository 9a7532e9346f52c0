// The base of everything a scene holds (objects and components) and the weak
// reference to it: a Ref reads as empty once its target is destroyed.
#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "platform/engine/Slabs.h"

// The alive tokens of every object come from the engine's slabs, in the order
// the objects are made: a Ref's check reads a token beside those of the
// object's neighbours instead of one scattered heap allocation each.
namespace alive_tokens {
template <class T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(slabs::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) { slabs::Free(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>&) const { return true; }
};
}  // namespace alive_tokens

class Object {
public:
    Object() : alive_(std::allocate_shared<char>(alive_tokens::Allocator<char>{}, 0)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Cut every weak reference now; called when destruction starts.
    void MarkDestroyed() { alive_.reset(); }
    bool IsAlive() const { return alive_ != nullptr; }
    std::weak_ptr<char> AliveToken() const { return alive_; }

private:
    std::shared_ptr<char> alive_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return (ptr_ && !alive_.expired()) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    void Reset(T* target) {
        ptr_ = target;
        if (target) alive_ = static_cast<const Object*>(target)->AliveToken();
    }
    T* ptr_ = nullptr;
    std::weak_ptr<char> alive_;
};

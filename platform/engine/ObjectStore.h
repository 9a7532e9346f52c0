// The world's objects and components, in the order they were made, and the
// freeing of destroyed ones. A frame pays for what it destroyed: destroyed
// objects leave the object list at once (walking from the first of them, which
// is mostly near the end), while the component list and the frame passes'
// caller lists drop their destroyed entries only once those make up a share of
// them. Until then the destroyed stay allocated, so every list may hold them.
// The components of a type asked for by FindObjectsOfType are kept in a list of
// their own, found once and followed as components are added, so a search walks
// those and not every component of the world.
#pragma once
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/GameObject.h"

class ObjectStore {
public:
    GameObject& Add(std::unique_ptr<GameObject> object);
    void Add(Component& component) { components_.push_back(&component); }

    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
    // Every component, destroyed ones included until the next sweep: check Destroyed().
    const std::vector<Component*>& Components() const { return components_; }
    size_t ComponentCount() const { return components_.size() - destroyedInLists_; }

    // Told as destruction happens; Compact frees them.
    void ComponentDestroyed(Component& component);
    void ObjectDestroyed(GameObject& object);

    // Moves this frame's destroyed objects and components out of the lists that must be
    // exact (the object list, each object's components). True when the lists that may hold
    // destroyed entries are due for a sweep (always when `everything`).
    bool Compact(bool everything);
    // Each component the next Sweep frees (every destroyed one).
    template <class F>
    void ForEachSwept(F visit) const {
        for (const auto& c : deadComponents_) visit(*c);
        for (const auto& o : deadObjects_)
            for (const auto& c : o->components_) visit(*c);
    }
    // After the caller lists dropped their destroyed entries: frees every destroyed
    // component, then every destroyed object.
    void Sweep();
    // At shutdown, after the modules: frees everything, the destroyed first.
    void Clear();

    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    Component* FindByClass(std::string_view className) const;

    // A component of a type and itself as that type (what the type test gave).
    struct Typed {
        Component* component;
        void* asType;
    };
    // Every component (destroyed ones included until the next sweep) that `asType` gives a
    // non-null pointer for, in store order. `asType` must always answer the same for `type`.
    const std::vector<Typed>& OfType(std::type_index type, void* (*asType)(Component*)) const;

private:
    struct TypeList {
        size_t seen = 0;  // components_[0, seen) have been tested
        std::vector<Typed> found;
    };

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    std::vector<GameObject*> died_;            // destroyed this frame, still in objects_
    std::vector<GameObject*> lostComponent_;   // live objects that lost a component this frame
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    size_t destroyedInLists_ = 0;  // destroyed components still in components_
    // Rebuilt after a sweep, which moves components_ entries.
    mutable std::unordered_map<std::type_index, TypeList> byType_;
};

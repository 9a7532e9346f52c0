/*
 * Frees destroyed objects and components in stages, so that plain pointers to them stay readable
 * until every list has let go. Destruction is first only recorded; Compact then moves the dead out
 * of the owning lists into deadObjects_ and deadComponents_, and Sweep frees them. When Compact
 * returns true, the caller drops destroyed entries from its own lists before it calls Sweep. The
 * searches run on lists that may still hold the dead, so they test for them.
 */
#include "platform/engine/ObjectStore.h"

#include <algorithm>
#include <iterator>

namespace {
constexpr size_t kMinSweep = 256;  // below this many destroyed entries, the lists keep them
}

GameObject& ObjectStore::Add(std::unique_ptr<GameObject> object) {
    object->index_ = objects_.size();
    objects_.push_back(std::move(object));
    return *objects_.back();
}

void ObjectStore::ComponentDestroyed(Component& c) {
    ++destroyedInLists_;
    // An object that is itself being destroyed takes its components along. One that loses two
    // components is listed twice, and its second pass in Compact finds nothing to move.
    if (!c.gameObject->destroyRequested_) lostComponent_.push_back(c.gameObject);
}

void ObjectStore::ObjectDestroyed(GameObject& o) { died_.push_back(&o); }

bool ObjectStore::Compact(bool everything) {
    for (GameObject* o : lostComponent_) {
        if (!o->IsAlive()) continue;  // its components go with it
        auto& comps = o->components_;
        // Partitioning keeps the live components in order and leaves the dead pointers intact at
        // the tail, ready to be moved out.
        auto kept = std::stable_partition(comps.begin(), comps.end(),
                                          [](const std::unique_ptr<Component>& c) { return !c->Destroyed(); });
        std::move(kept, comps.end(), std::back_inserter(deadComponents_));
        comps.erase(kept, comps.end());
    }
    lostComponent_.clear();
    if (!died_.empty()) {
        size_t first = objects_.size();
        // Objects before the first dead one keep their places. With 1 and 3 dead out of five, the
        // walk starts at 1, objects 2 and 4 get indices 1 and 2, and the list shrinks to three.
        for (GameObject* o : died_) first = std::min(first, o->index_);
        died_.clear();
        size_t kept = first;
        for (size_t i = first; i < objects_.size(); ++i) {
            if (objects_[i]->IsAlive()) {
                objects_[i]->index_ = kept;
                objects_[kept++] = std::move(objects_[i]);
            } else {
                deadObjects_.push_back(std::move(objects_[i]));
            }
        }
        objects_.resize(kept);
    }
    if (destroyedInLists_ == 0) return false;
    // 300 destroyed among 1000 are a quarter or more, so a sweep is due; 300 among 2000 wait.
    return everything || (destroyedInLists_ >= kMinSweep && destroyedInLists_ * 4 >= components_.size());
}

void ObjectStore::Sweep() {
    // Runs before anything is freed, since the test reads the components themselves.
    std::erase_if(components_, [](Component* c) { return c->Destroyed(); });
    // Its seen counts and pointers refer to the list as it was before the erase.
    byType_.clear();
    destroyedInLists_ = 0;
    deadComponents_.clear();
    deadObjects_.clear();  // their components are gone from every list
}

void ObjectStore::Clear() {
    deadComponents_.clear();
    deadObjects_.clear();
    objects_.clear();
    components_.clear();
    byType_.clear();
    destroyedInLists_ = 0;
}

// The earliest made match wins; inactive objects are passed over.
GameObject* ObjectStore::Find(std::string_view name) const {
    for (auto& o : objects_)
        if (o->IsAlive() && o->activeInHierarchy_ && o->name == name) return o.get();
    return nullptr;
}

GameObject* ObjectStore::FindWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (o->IsAlive() && o->activeInHierarchy_ && o->tag == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> ObjectStore::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o->IsAlive() && o->activeInHierarchy_ && o->tag == tag) out.push_back(o.get());
    return out;
}

Component* ObjectStore::FindByClass(std::string_view className) const {
    for (Component* c : components_)
        if (!c->Destroyed() && c->gameObject->ActiveInHierarchy() && c->ClassName() == className) return c;
    return nullptr;
}

// Tests only components added since the last call for this type: with seen at 40 and 43 in the
// store, three are tested. The returned list grows on later calls and is gone after Sweep, so
// don't hold on to it.
const std::vector<ObjectStore::Typed>& ObjectStore::OfType(std::type_index type, void* (*asType)(Component*)) const {
    TypeList& list = byType_[type];
    for (; list.seen < components_.size(); ++list.seen) {
        Component* c = components_[list.seen];
        if (void* t = asType(c)) list.found.push_back({c, t});
    }
    return list.found;
}

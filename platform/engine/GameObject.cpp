/*
 * Ties components to their object and hands activation, creation and lookup to the world.
 * Attaching sets a component's back pointers and stores it before the world is told, and a message
 * goes to the object's live components. The static shortcuts need a current world to exist.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/ComponentsAdded.h"
#include "platform/engine/Slabs.h"
#include "platform/engine/World.h"

namespace {
uint64_t componentsAddedAnywhere = 0;
}  // namespace

uint64_t ComponentsAddedAnywhere() { return componentsAddedAnywhere; }

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), transform(*this), world_(&world) {}

GameObject::~GameObject() = default;

void* GameObject::operator new(std::size_t size) { return slabs::Allocate(size); }
void GameObject::operator delete(void* p, std::size_t size) { slabs::Free(p, size); }

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Under an inactive parent only the flag changes here; the world finds the effective state
    // unchanged and returns.
    world_->RefreshActive(*this);
}

void GameObject::Attach(std::unique_ptr<Component> c, const ClassInfo& info) {
    Component& ref = *c;
    ref.gameObject = this;
    ref.transform_ = &transform;
    ref.class_ = &info;
    components_.push_back(std::move(c));
    ++componentsAdded_;
    ++componentsAddedAnywhere;
    // Must come last: outside a build batch this can run Awake at once, which may search the
    // siblings or add more components.
    world_->OnAttached(ref);
}

bool GameObject::SendMessage(const std::string& operation, const OpArg& arg) {
    bool any = false;
    // Copy the pointers: an operation may add components.
    std::vector<Component*> targets;
    for (auto& c : components_)
        if (!c->Destroyed()) targets.push_back(c.get());
    // The call stands left of ||, so later components are still called after one has returned
    // true.
    for (Component* c : targets)
        if (c->Class().FindOperation(operation)) any = c->CallOperation(operation, arg) || any;
    return any;
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return World::Current()->CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) { return World::Current()->Find(name); }

GameObject* GameObject::FindWithTag(std::string_view tag) { return World::Current()->FindWithTag(tag); }

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    return World::Current()->FindGameObjectsWithTag(tag);
}

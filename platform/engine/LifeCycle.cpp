// The life cycle of objects and components: waking, enabling, starting,
// activation of branches, and destruction (OnDisable of the whole branch, then
// OnDestroy), with the queues of LifeCycle.h.
#include "platform/engine/LifeCycle.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

void LifeCycleQueues::ForgetDestroyed(const LifeTable& lives) {
    std::erase_if(pendingStart, [&](const Starting& s) { return lives[s.slot] == LifeState::Destroyed; });
    std::erase_if(pendingWake, [](Component* c) { return c->Destroyed(); });
}

namespace {
// A copy: a callback may add components to the object.
std::vector<Component*> ComponentsOf(const GameObject& o) {
    std::vector<Component*> comps;
    comps.reserve(o.Components().size());
    for (auto& c : o.Components()) comps.push_back(c.get());
    return comps;
}
}  // namespace

void World::SetLife(Component& c, LifeState state) {
    c.life_ = state;
    lives_.Set(c.lifeSlot_, state);
}

void World::OnAttached(Component& c) {
    c.lifeSlot_ = lives_.Take(c.life_);
    store_.Add(c);
    passes_.Add(c, c.gameObject->ActiveInHierarchy());
    if (!c.gameObject->ActiveInHierarchy()) return;  // wakes when first activated
    if (Building())
        queues_.pendingWake.push_back(&c);
    else
        Wake(c);
}

void World::Wake(Component& c) {
    if (c.life_ != LifeState::Created) return;
    passes_.Join(c);
    SetLife(c, LifeState::Awake);
    c.Awake();
    queues_.pendingStart.push_back({&c, c.lifeSlot_});
    if (c.enabled_ && !c.Destroyed() && c.gameObject->ActiveInHierarchy()) Activate(c);
}

void World::Activate(Component& c) {
    if (c.life_ == LifeState::Awake)
        SetLife(c, LifeState::Enabled);
    else if (c.life_ == LifeState::Paused)
        SetLife(c, LifeState::Running);
    else
        return;
    c.OnEnable();
}

void World::Deactivate(Component& c) {
    if (c.life_ == LifeState::Enabled)
        SetLife(c, LifeState::Awake);
    else if (c.life_ == LifeState::Running)
        SetLife(c, LifeState::Paused);
    else
        return;
    c.OnDisable();
}

// The waiting ones' states are read from the life table: the many components
// that stay disabled (a civilian's gunman parts) cost a byte each a frame.
void World::RunStarts() {
    std::vector<LifeCycleQueues::Starting> batch;
    batch.swap(queues_.pendingStart);
    for (const LifeCycleQueues::Starting& s : batch) {
        const LifeState state = lives_[s.slot];
        if (state == LifeState::Awake) {
            queues_.pendingStart.push_back(s);  // starts when it is first enabled on an active object
        } else if (state == LifeState::Enabled) {
            SetLife(*s.component, LifeState::Running);
            s.component->Start();
        }
    }
}

void World::RefreshActive(GameObject& o) {
    Transform* parent = o.transform.Parent();
    bool now = o.activeSelf_ && (!parent || parent->gameObject->activeInHierarchy_);
    if (now == o.activeInHierarchy_) return;
    o.activeInHierarchy_ = now;
    for (Component* c : ComponentsOf(o)) {
        if (c->Destroyed()) continue;
        if (now) {
            if (c->life_ == LifeState::Created) {
                if (Building())
                    queues_.pendingWake.push_back(c);
                else
                    Wake(*c);
            } else if (c->enabled_) {
                Activate(*c);
            }
        } else {
            Deactivate(*c);
            scheduler_.StopAll(*c);
        }
        if (o.activeInHierarchy_ != now) return;  // a callback flipped it back; that call finished the job
    }
    std::vector<Transform*> children = o.transform.Children();
    for (Transform* child : children) RefreshActive(*child->gameObject);
}

CoroutineHandle World::StartCoroutine(Component& owner, Coroutine routine) {
    if (!owner.gameObject->ActiveInHierarchy() || owner.Destroyed()) {
        Debug::LogWarning("Coroutine couldn't be started because the game object '" + owner.gameObject->name +
                          "' is inactive!");
        return {};
    }
    return scheduler_.Start(owner, std::move(routine));
}

// ---- destruction -------------------------------------------------------------------

void World::Destroy(GameObject& object, float delay) {
    if (delay > 0) {
        queues_.delayedDestroy.push_back({Ref<Object>(&object), true, clock_.time + delay});
        return;
    }
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    queues_.destroyObjects.push_back(&object);
}

// Asking twice queues it twice; the second finds it gone.
void World::Destroy(Component& component, float delay) {
    if (delay > 0) {
        queues_.delayedDestroy.push_back({Ref<Object>(&component), false, clock_.time + delay});
        return;
    }
    queues_.destroyComponents.push_back(&component);
}

void World::DontDestroyOnLoad(GameObject& object) { object.transform.Root().gameObject->persistent_ = true; }

void World::RunDestruction() {
    double now = clock_.time;
    for (auto& d : queues_.delayedDestroy) {
        if (d.due > now + Scheduler::kTimeEpsilon) continue;
        if (Object* target = d.target.get()) {
            if (d.isObject)
                Destroy(*static_cast<GameObject*>(target));
            else
                Destroy(*static_cast<Component*>(target));
        }
        d.target = nullptr;
    }
    std::erase_if(queues_.delayedDestroy, [](const LifeCycleQueues::DelayedDestroy& d) { return !d.target; });
    // OnDestroy may ask for more destruction: run until the queues are empty.
    while (!queues_.destroyObjects.empty() || !queues_.destroyComponents.empty()) {
        std::vector<Component*> comps;
        comps.swap(queues_.destroyComponents);
        for (Component* c : comps)
            if (c->IsAlive()) DestroyComponentNow(*c);
        std::vector<GameObject*> objs;
        objs.swap(queues_.destroyObjects);
        for (GameObject* o : objs)
            if (o->IsAlive()) DestroyNow(*o);
    }
    Compact();
}

void World::DestroyComponentNow(Component& c) {
    if (c.Destroyed()) return;
    Deactivate(c);
    if (c.life_ != LifeState::Created) c.OnDestroy();
    scheduler_.Forget(c);
    SetLife(c, LifeState::Destroyed);
    c.MarkDestroyed();
    store_.ComponentDestroyed(c);
    queues_.destroyedAny = true;
}

void World::DestroyNow(GameObject& root) {
    // The whole branch goes: first every OnDisable (parents first), then every OnDestroy.
    std::vector<GameObject*> branch;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!o->IsAlive()) continue;
        branch.push_back(o);
        o->destroyRequested_ = true;
        auto& kids = o->transform.Children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject);
    }
    // A copy: an OnDisable may add components to the object. Those, and any an OnDestroy
    // adds, go too: the index loop below reads the array's size afresh each time.
    for (GameObject* o : branch)
        for (Component* c : ComponentsOf(*o)) Deactivate(*c);
    for (GameObject* o : branch) {
        for (size_t i = 0; i < o->components_.size(); ++i) DestroyComponentNow(*o->components_[i]);
        o->MarkDestroyed();
        store_.ObjectDestroyed(*o);
    }
    root.transform.DetachFromParent();
    queues_.destroyedAny = true;
}

// The frame loop, top to bottom, and the life cycle of objects and components.
//
// One frame (the modules take part at each place in the order of ModuleOrder.h):
//   1. modules' BeginFrame (devices or a script sampled into the input state);
//      first-frame callbacks of components woken since the last frame
//   2. fixed steps: while the scaled time holds a whole 0.02 s step, every
//      enabled component's FixedUpdate, then the modules (the physics world
//      steps and delivers that step's contacts); none at time scale 0
//   3. Update of every enabled component on an active object; modules' Update
//   4. due delayed calls, then coroutine resumptions (scaled waits on game
//      time, real-time waits on unscaled time)
//   5. LateUpdate (cameras); modules' LateUpdate
//   6. end-of-frame coroutine resumptions
//   7. deferred destruction; a requested scene load completes here
//   8. the app draws (outside the world)
#include "platform/engine/World.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

World* World::current_ = nullptr;

namespace {
constexpr double kTimeEpsilon = 1e-6;  // sums of frame steps land a hair short of round times
constexpr int kUnloadPasses = 8;       // rounds of objects made by OnDestroy during an unload
}

World::World(float step, uint32_t seed) : frameStep(step), random_(seed) { MakeCurrent(this); }

void World::MakeCurrent(World* world) {
    current_ = world;
    Time::state_ = world ? &world->clock_ : &Time::fallback_;
    Random::Use(world ? &world->random_ : nullptr);
}

World::~World() {
    // The last callbacks read this world's clock; the world current before gets its own back.
    World* previous = current_ == this ? nullptr : current_;
    MakeCurrent(this);
    shuttingDown_ = true;
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->transform.Parent() && o->IsAlive()) roots.push_back(o.get());
    for (GameObject* r : roots) DestroyNow(*r);
    coroutines_.clear();
    modules_.clear();
    deadComponents_.clear();
    deadObjects_.clear();
    objects_.clear();
    MakeCurrent(previous);
}

void World::AddModule(std::unique_ptr<Module> module, int rank) {
    auto at = std::upper_bound(moduleRanks_.begin(), moduleRanks_.end(), rank);
    const auto offset = at - moduleRanks_.begin();
    moduleRanks_.insert(at, rank);
    modules_.insert(modules_.begin() + offset, std::move(module));
}

// A snapshot: a module made during a pass takes part from the next one.
std::vector<Module*> World::ModulesNow() const {
    std::vector<Module*> out;
    out.reserve(modules_.size());
    for (auto& m : modules_) out.push_back(m.get());
    return out;
}

// ---- the frame ---------------------------------------------------------------

void World::Frame(float step) {
    MakeCurrent(this);
    auto& t = clock_;
    t.frameCount++;
    t.unscaledDeltaTime = step;
    t.deltaTime = step * t.timeScale;
    t.unscaledTime += step;
    t.time += t.deltaTime;

    for (Module* m : ModulesNow()) m->BeginFrame();
    RunStarts();
    RunFixedSteps();
    RunPerFrame();
    RunDelayedCalls();
    ResumeCoroutines(false);
    RunLateUpdate();
    ResumeCoroutines(true);
    RunDestruction();
    LoadRequestedScene();
    for (Module* m : ModulesNow()) m->EndFrame();
}

void World::RunStarts() {
    std::vector<Component*> batch;
    batch.swap(pendingStart_);
    for (Component* c : batch) {
        if (c->destroyed_ || c->started_) continue;
        if (!c->activeAndEnabled_) {
            pendingStart_.push_back(c);  // starts when it is first enabled on an active object
            continue;
        }
        c->started_ = true;
        c->ticking_ = true;
        c->Start();
    }
}

void World::RunFixedSteps() {
    auto& t = clock_;
    fixedAccumulator_ += t.deltaTime;
    while (fixedAccumulator_ + kTimeEpsilon >= t.fixedDeltaTime) {
        fixedAccumulator_ -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        RunPass<&ClassInfo::skipFixedUpdate, &Component::FixedUpdate>(fixedUpdaters_);
        for (Module* m : ModulesNow()) m->FixedStep(t.fixedDeltaTime);
        t.inFixedStep = false;
    }
}

template <bool ClassInfo::*Skip, void (Component::*Callback)()>
void World::RunPass(std::vector<Component*>& callers) {
    unsigned marks = ClassInfo::skipMarks;
    // Index, not iterators: a callback may add components, which may move the array. The ones
    // added wait for their first frame anyway, so the count is taken once.
    const size_t count = callers.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = callers[i];
        if (c->ticking_) (c->*Callback)();
    }
    if (marks != ClassInfo::skipMarks) std::erase_if(callers, [](Component* c) { return c->class_->*Skip; });
}

void World::RunPerFrame() {
    RunPass<&ClassInfo::skipUpdate, &Component::Update>(updaters_);
    for (Module* m : ModulesNow()) m->Update(clock_.deltaTime);
}

void World::RunLateUpdate() {
    RunPass<&ClassInfo::skipLateUpdate, &Component::LateUpdate>(lateUpdaters_);
    for (Module* m : ModulesNow()) m->LateUpdate();
}

void World::RunDelayedCalls() {
    double now = clock_.time;
    size_t count = delayed_.size();  // calls scheduled now wait for a later pass
    for (size_t i = 0; i < count; ++i) {
        if (delayed_[i].cancelled || delayed_[i].due > now + kTimeEpsilon) continue;
        Component* owner = delayed_[i].owner;
        std::string op = delayed_[i].operation;
        if (delayed_[i].interval > 0)
            delayed_[i].due += delayed_[i].interval;
        else
            delayed_[i].cancelled = true;
        owner->CallOperation(op);  // may push to delayed_: index, do not hold references
    }
    std::erase_if(delayed_, [](const DelayedCall& d) { return d.cancelled; });
}

// ---- coroutines ---------------------------------------------------------------

CoroutineHandle World::StartCoroutine(Component& owner, Coroutine routine) {
    if (!owner.gameObject->ActiveInHierarchy() || owner.destroyed_) {
        Debug::LogWarning("Coroutine couldn't be started because the game object '" + owner.gameObject->name +
                          "' is inactive!");
        return {};
    }
    auto h = routine.Release();
    if (!h) return {};
    auto run = std::make_shared<CoroutineRun>();
    run->root = h;
    run->resumePoint = h;
    run->owner = &owner;
    h.promise().run = run.get();
    coroutines_.push_back(run);
    CoroutineHandle handle{run};
    Resume(*run);
    return handle;
}

void World::Resume(CoroutineRun& run) {
    run.wait = WaitKind::None;
    run.condition = nullptr;
    run.running = true;
    run.resumePoint.resume();
    run.running = false;
    if (run.finished || run.stopped) {
        for (auto& r : coroutines_)
            if (r.get() == &run) {
                auto keep = r;
                Collect(keep);
                break;
            }
    }
}

void World::Collect(std::shared_ptr<CoroutineRun>& run) {
    auto it = std::find(coroutines_.begin(), coroutines_.end(), run);
    if (it != coroutines_.end()) coroutines_.erase(it);
}

void World::StopCoroutines(Component& owner) {
    std::vector<std::shared_ptr<CoroutineRun>> mine;
    for (auto& r : coroutines_)
        if (r->owner == &owner) mine.push_back(r);
    for (auto& r : mine) {
        r->stopped = true;
        if (!r->running) Collect(r);
    }
}

void World::ResumeCoroutines(bool endOfFrame) {
    const auto& t = clock_;
    std::vector<std::pair<std::shared_ptr<CoroutineRun>, int>> due;
    for (auto& r : coroutines_) {
        if (r->finished || r->stopped || r->running) continue;
        bool ready = false;
        if (endOfFrame) {
            ready = r->wait == WaitKind::EndOfFrame;
        } else if (r->suspendedFrame < t.frameCount) {
            switch (r->wait) {
                case WaitKind::Scaled: ready = t.time + kTimeEpsilon >= r->until; break;
                case WaitKind::Realtime: ready = t.unscaledTime + kTimeEpsilon >= r->until; break;
                case WaitKind::NextFrame: ready = true; break;
                case WaitKind::Until: ready = !r->condition || r->condition(); break;
                default: break;
            }
        }
        if (ready) due.emplace_back(r, r->suspendedFrame * 8 + static_cast<int>(r->wait));
    }
    for (auto& [run, stamp] : due) {
        // Skip a run that an earlier resumption stopped or already moved on.
        if (run->finished || run->stopped || run->running) continue;
        if (run->suspendedFrame * 8 + static_cast<int>(run->wait) != stamp) continue;
        Resume(*run);
    }
}

// ---- life cycle ----------------------------------------------------------------

void World::OnAttached(Component& c) {
    components_.push_back(&c);
    if (!c.class_->skipFixedUpdate) fixedUpdaters_.push_back(&c);
    if (!c.class_->skipUpdate) updaters_.push_back(&c);
    if (!c.class_->skipLateUpdate) lateUpdaters_.push_back(&c);
    if (!c.gameObject->ActiveInHierarchy()) return;  // wakes when first activated
    if (Building())
        pendingWake_.push_back(&c);
    else
        Wake(c);
}

void World::Wake(Component& c) {
    if (c.awoken_ || c.destroyed_) return;
    c.awoken_ = true;
    c.Awake();
    pendingStart_.push_back(&c);
    if (c.enabled_ && !c.destroyed_ && c.gameObject->ActiveInHierarchy()) Activate(c);
}

void World::Activate(Component& c) {
    if (c.activeAndEnabled_) return;
    c.activeAndEnabled_ = true;
    c.ticking_ = c.started_;
    c.OnEnable();
}

void World::Deactivate(Component& c) {
    if (!c.activeAndEnabled_) return;
    c.activeAndEnabled_ = false;
    c.ticking_ = false;
    c.OnDisable();
}

std::vector<Component*> World::ComponentsOf(const GameObject& o) {
    std::vector<Component*> comps;
    comps.reserve(o.components_.size());
    for (auto& c : o.components_) comps.push_back(c.get());
    return comps;
}

void World::RefreshActive(GameObject& o) {
    Transform* parent = o.transform.Parent();
    bool now = o.activeSelf_ && (!parent || parent->gameObject->activeInHierarchy_);
    if (now == o.activeInHierarchy_) return;
    o.activeInHierarchy_ = now;
    for (Component* c : ComponentsOf(o)) {  // a copy: a callback may add components to this object
        if (c->destroyed_) continue;
        if (now) {
            if (!c->awoken_) {
                if (Building())
                    pendingWake_.push_back(c);
                else
                    Wake(*c);
            } else if (c->enabled_) {
                Activate(*c);
            }
        } else {
            Deactivate(*c);
            StopCoroutines(*c);
        }
        if (o.activeInHierarchy_ != now) return;  // a callback flipped it back; that call finished the job
    }
    std::vector<Transform*> children = o.transform.Children();
    for (Transform* child : children) RefreshActive(*child->gameObject);
}

void World::Build(const std::function<void()>& build) {
    World* previous = current_;
    MakeCurrent(this);
    ++batchDepth_;
    build();
    --batchDepth_;
    if (batchDepth_ == 0) {
        std::vector<Component*> wake;
        wake.swap(pendingWake_);
        for (Component* c : wake)
            if (c->gameObject->ActiveInHierarchy()) Wake(*c);
    }
    MakeCurrent(previous ? previous : this);
}

// ---- objects -------------------------------------------------------------------

GameObject& World::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *objects_.back();
    o.index_ = objects_.size() - 1;
    if (parent) o.transform.SetParent(parent, false);
    return o;
}

GameObject& World::Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent) {
    GameObject* made = nullptr;
    Build([&] {
        made = &t.build();
        if (parent) made->transform.SetParent(parent, false);
        made->transform.SetPosition(position);
        made->transform.SetRotation(rotation);
    });
    return *made;
}

void World::Destroy(GameObject& object, float delay) {
    if (delay > 0) {
        delayedDestroy_.push_back({Ref<Object>(&object), true, clock_.time + delay});
        return;
    }
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    destroyQueue_.push_back(&object);
}

void World::Destroy(Component& component, float delay) {
    if (delay > 0) {
        delayedDestroy_.push_back({Ref<Object>(&component), false, clock_.time + delay});
        return;
    }
    if (component.destroyRequested_) return;
    component.destroyRequested_ = true;
    componentDestroyQueue_.push_back(&component);
}

void World::DontDestroyOnLoad(GameObject& object) { object.transform.Root().gameObject->persistent_ = true; }

void World::RunDestruction() {
    double now = clock_.time;
    for (auto& d : delayedDestroy_) {
        if (d.due > now + kTimeEpsilon) continue;
        if (Object* target = d.target.get()) {
            if (d.isObject)
                Destroy(*static_cast<GameObject*>(target));
            else
                Destroy(*static_cast<Component*>(target));
        }
        d.target = nullptr;
    }
    std::erase_if(delayedDestroy_, [](const DelayedDestroy& d) { return !d.target; });
    // OnDestroy may ask for more destruction: run until the queues are empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Component*> comps;
        comps.swap(componentDestroyQueue_);
        for (Component* c : comps)
            if (c->IsAlive()) DestroyComponentNow(*c);
        std::vector<GameObject*> objs;
        objs.swap(destroyQueue_);
        for (GameObject* o : objs)
            if (o->IsAlive()) DestroyNow(*o);
    }
    Compact();
}

void World::DestroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    Deactivate(c);
    if (c.awoken_) c.OnDestroy();
    StopCoroutines(c);
    for (auto& d : delayed_)
        if (d.owner == &c) d.cancelled = true;
    c.destroyed_ = true;
    c.ticking_ = false;
    c.MarkDestroyed();
    ++deadInLists_;
    if (!c.gameObject->destroyRequested_) lostComponents_.push_back(c.gameObject);
    needsCompact_ = true;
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
        diedObjects_.push_back(o);
    }
    root.transform.DetachFromParent();
    needsCompact_ = true;
}

void World::Compact(bool everything) {
    if (needsCompact_) {
        needsCompact_ = false;
        auto gone = [](Component* c) { return c->destroyed_; };
        std::erase_if(pendingStart_, gone);
        std::erase_if(pendingWake_, gone);
        // Components destroyed on objects that live on leave their object's array.
        for (GameObject* o : lostComponents_) {
            if (!o->IsAlive()) continue;  // its components go with it
            auto& comps = o->components_;
            auto kept = std::stable_partition(comps.begin(), comps.end(),
                                              [](const std::unique_ptr<Component>& c) { return !c->destroyed_; });
            std::move(kept, comps.end(), std::back_inserter(deadComponents_));
            comps.erase(kept, comps.end());
        }
        lostComponents_.clear();
        // Destroyed objects leave objects_ from the first of them on, in order: they are
        // mostly the newest, so this walks the tail.
        if (!diedObjects_.empty()) {
            size_t first = objects_.size();
            for (GameObject* o : diedObjects_) first = std::min(first, o->index_);
            diedObjects_.clear();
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
    }
    constexpr size_t kMinSweep = 256;
    if (deadInLists_ > 0 && (everything || (deadInLists_ >= kMinSweep && deadInLists_ * 4 >= components_.size())))
        SweepLists();
}

// Drops the destroyed components from the per-frame lists and frees them, then the
// destroyed objects (their components are already gone from the lists).
void World::SweepLists() {
    auto gone = [](Component* c) { return c->destroyed_; };
    std::erase_if(components_, gone);
    std::erase_if(fixedUpdaters_, gone);
    std::erase_if(updaters_, gone);
    std::erase_if(lateUpdaters_, gone);
    deadInLists_ = 0;
    deadComponents_.clear();
    deadObjects_.clear();
}

// ---- finding -----------------------------------------------------------------------

GameObject* World::Find(std::string_view name) const {
    for (auto& o : objects_)
        if (o->IsAlive() && o->activeInHierarchy_ && o->name == name) return o.get();
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (o->IsAlive() && o->activeInHierarchy_ && o->tag == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o->IsAlive() && o->activeInHierarchy_ && o->tag == tag) out.push_back(o.get());
    return out;
}

Component* World::FindComponentByClass(std::string_view className) const {
    for (Component* c : components_)
        if (!c->destroyed_ && c->gameObject->ActiveInHierarchy() && c->ClassName() == className) return c;
    return nullptr;
}

// ---- scenes ----------------------------------------------------------------------

void World::RegisterScene(int buildIndex, const std::string& name, SceneManager::Builder builder) {
    scenes_[buildIndex] = {name, std::move(builder)};
}

int World::SceneIndexOf(const std::string& name) const {
    for (auto& [index, entry] : scenes_)
        if (entry.name == name) return index;
    return -1;
}

bool World::RequestLoad(int buildIndex) {
    if (!scenes_.count(buildIndex)) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " is not registered");
        return false;
    }
    loadRequests_.push_back({buildIndex, nullptr});
    return true;
}

std::shared_ptr<AsyncOperation> World::RequestLoadAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    if (!scenes_.count(buildIndex)) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " is not registered");
        return op;  // never progresses
    }
    loadRequests_.push_back({buildIndex, op});
    return op;
}

void World::LoadRequestedScene() {
    int chosen = -1;  // the last request asked for that is ready wins
    for (size_t i = 0; i < loadRequests_.size(); ++i) {
        LoadRequest& r = loadRequests_[i];
        if (r.op) {
            r.op->framesElapsed++;
            r.op->progress =
                std::min(1.0f, static_cast<float>(r.op->framesElapsed) / std::max(1, r.op->framesToLoad));
        }
        if (!r.op || r.op->progress >= 1.0f) chosen = static_cast<int>(i);
    }
    if (chosen < 0) return;
    // The requests asked before it end here: those for the same scene are met by this load,
    // the others are replaced, and say so. Later ones (still loading) go on.
    std::vector<LoadRequest> done(loadRequests_.begin(), loadRequests_.begin() + chosen + 1);
    loadRequests_.erase(loadRequests_.begin(), loadRequests_.begin() + chosen + 1);
    const int index = done.back().buildIndex;
    for (const LoadRequest& r : done)
        if (r.buildIndex != index)
            Debug::Log("Scene load of '" + scenes_[r.buildIndex].name + "' replaced by the later load of '" +
                       scenes_[index].name + "'");
    LoadScene(index, done);
}

void World::LoadScene(int index, const std::vector<LoadRequest>& met) {
    for (Module* m : ModulesNow()) m->SceneUnloading();
    // An OnDestroy may make objects: they belong to the old scene too, unless kept on purpose.
    for (int pass = 0;; ++pass) {
        std::vector<GameObject*> roots;
        for (auto& o : objects_)
            if (o->IsAlive() && !o->transform.Parent() && !o->persistent_) roots.push_back(o.get());
        if (roots.empty()) break;
        if (pass == kUnloadPasses) {
            Debug::LogError("Scene unload: " + std::to_string(roots.size()) +
                            " objects made while unloading are kept, since each unload made more");
            break;
        }
        for (GameObject* r : roots) DestroyNow(*r);
    }
    Compact(true);
    activeSceneIndex = index;
    activeSceneName = scenes_[index].name;
    for (const LoadRequest& r : met)
        if (r.op && r.buildIndex == index) {
            r.op->progress = 1.0f;
            r.op->isDone = true;
        }
    SceneManager::Builder builder = scenes_[index].builder;
    Build([&] {
        if (builder) builder();
    });
    for (Module* m : ModulesNow()) m->SceneLoaded();
    sceneLoaded.Raise();
}

// ---- shortcuts -----------------------------------------------------------------

void Destroy(GameObject& object, float delay) { World::Current()->Destroy(object, delay); }
void Destroy(Component& component, float delay) { World::Current()->Destroy(component, delay); }
void DontDestroyOnLoad(GameObject& object) { World::Current()->DontDestroyOnLoad(object); }
GameObject& Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent) {
    return World::Current()->Instantiate(t, position, rotation, parent);
}

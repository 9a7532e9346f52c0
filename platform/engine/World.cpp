// The frame loop, top to bottom. The units it composes are listed in World.h;
// the life cycle's steps are in LifeCycle.cpp.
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

#include "platform/engine/Log.h"

World* World::current_ = nullptr;

namespace {
constexpr int kUnloadPasses = 8;  // rounds of objects made by OnDestroy during an unload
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
    for (auto& o : store_.Objects())
        if (!o->transform.Parent() && o->IsAlive()) roots.push_back(o.get());
    for (GameObject* r : roots) DestroyNow(*r);
    scheduler_.Clear();
    modules_.Clear();
    store_.Clear();
    MakeCurrent(previous);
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

    ForEachModule(&Module::BeginFrame);                         // 1
    RunStarts();
    RunFixedSteps();                                            // 2
    passes_.Update();                                           // 3
    for (Module* m : modules_.Now()) m->Update(t.deltaTime);
    scheduler_.RunDueCalls(t.time);                             // 4
    scheduler_.ResumeDue(t, false);
    passes_.LateUpdate();                                       // 5
    ForEachModule(&Module::LateUpdate);
    scheduler_.ResumeDue(t, true);                              // 6
    RunDestruction();                                           // 7
    if (auto due = scenes_.TakeDue(); due.buildIndex >= 0) LoadScene(due);
    ForEachModule(&Module::EndFrame);
}

void World::RunFixedSteps() {
    auto& t = clock_;
    fixedAccumulator_ += t.deltaTime;
    while (fixedAccumulator_ + Scheduler::kTimeEpsilon >= t.fixedDeltaTime) {
        fixedAccumulator_ -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        passes_.FixedUpdate();
        for (Module* m : modules_.Now()) m->FixedStep(t.fixedDeltaTime);
        t.inFixedStep = false;
    }
}

void World::ForEachModule(void (Module::*call)()) {
    for (Module* m : modules_.Now()) (m->*call)();
}

// Frees what this frame destroyed (see ObjectStore.h for when the lists are swept).
void World::Compact(bool everything) {
    if (!queues_.destroyedAny && !everything) return;
    queues_.destroyedAny = false;
    queues_.ForgetDestroyed(lives_);
    if (store_.Compact(everything)) {
        passes_.DropDestroyed();
        store_.ForEachSwept([&](const Component& c) { lives_.Free(c.lifeSlot_); });
        store_.Sweep();
    }
}

// ---- objects -------------------------------------------------------------------

GameObject& World::CreateObject(std::string name, Transform* parent) {
    GameObject& o = store_.Add(std::make_unique<GameObject>(*this, std::move(name)));
    if (parent) o.transform.SetParent(parent, false);
    return o;
}

void World::Build(const std::function<void()>& build) {
    World* previous = current_;
    MakeCurrent(this);
    ++batchDepth_;
    build();
    --batchDepth_;
    if (batchDepth_ == 0) {
        std::vector<Component*> wake;
        wake.swap(queues_.pendingWake);
        for (Component* c : wake)
            if (c->gameObject->ActiveInHierarchy()) Wake(*c);
    }
    MakeCurrent(previous ? previous : this);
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

// ---- scenes ----------------------------------------------------------------------

void World::LoadScene(const SceneLoads::Due& due) {
    ForEachModule(&Module::SceneUnloading);
    // An OnDestroy may make objects: they belong to the old scene too, unless kept on purpose.
    for (int pass = 0;; ++pass) {
        std::vector<GameObject*> roots;
        for (auto& o : store_.Objects())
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
    activeSceneIndex = due.buildIndex;
    activeSceneName = scenes_.NameOf(due.buildIndex);
    SceneLoads::Complete(due);
    SceneManager::Builder builder = scenes_.BuilderOf(due.buildIndex);
    Build([&] {
        if (builder) builder();
    });
    ForEachModule(&Module::SceneLoaded);
    sceneLoaded.Raise();
}

// ---- shortcuts -----------------------------------------------------------------

void Destroy(GameObject& object, float delay) { World::Current()->Destroy(object, delay); }
void Destroy(Component& component, float delay) { World::Current()->Destroy(component, delay); }
void DontDestroyOnLoad(GameObject& object) { World::Current()->DontDestroyOnLoad(object); }
GameObject& Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent) {
    return World::Current()->Instantiate(t, position, rotation, parent);
}

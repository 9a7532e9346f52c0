// The world: every object, the frame loop and the scheduler of delayed calls
// and coroutines. One world is current at a time; the shortcuts reach it.
//
// One way to do each thing (the world's members below are what these reach; a
// test or a tool holding a world that is not current calls them directly):
//   make      GameObject::Create(name, parent), then AddComponent<T>()
//   build     World::Build(fn): objects made inside wake together when it returns
//   copy      Instantiate(template, position, rotation, parent)
//   destroy   Destroy(object or component, delay): at the end of the frame, or later
//   keep      DontDestroyOnLoad(object): its root survives scene loads
//   find      GameObject::Find / FindWithTag / FindGameObjectsWithTag,
//             FindObjectOfType<T> / FindObjectsOfType<T>
//   load      SceneManager::LoadScene / LoadSceneAsync (Scenes.h)
//
// The world is composed of small units, each in its own file, called in
// Frame() (World.cpp) in the contract's order:
//   ObjectStore   objects and components, and the freeing of destroyed ones
//   LifeCycle     the queues of waking, starting and destruction (LifeCycle.cpp
//                 moves components through their LifeState)
//   FramePasses   the callers of FixedUpdate, Update and LateUpdate
//   Scheduler     delayed calls and coroutines
//   ModuleList    the engine services, in the order of ModuleOrder.h
//   SceneLoads    the scene registry and the loads asked for
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/FramePasses.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LifeCycle.h"
#include "platform/engine/LifeTable.h"
#include "platform/engine/Module.h"
#include "platform/engine/ModuleList.h"
#include "platform/engine/ModuleOrder.h"
#include "platform/engine/Notification.h"
#include "platform/engine/ObjectStore.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneLoads.h"
#include "platform/engine/Scenes.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Time.h"

// A reusable piece (a civilian, a police car): a factory that builds the object.
struct Template {
    std::string name;
    std::function<GameObject&()> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

class World {
public:
    explicit World(float frameStep = 1.0f / 60.0f, uint32_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current() { return current_; }

    float frameStep;  // the step of Frame() without an argument

    // Runs one frame in the contract's order.
    void Frame() { Frame(frameStep); }
    void Frame(float step);

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Ends at the end of this frame, or after `delay` seconds of game time.
    void Destroy(GameObject& object, float delay = 0);
    void Destroy(Component& component, float delay = 0);
    void DontDestroyOnLoad(GameObject& object);
    GameObject& Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

    // Runs `build` with awakening held back: the components it adds wake (Awake,
    // then OnEnable) in the order they were added once it returns, as a scene's do.
    void Build(const std::function<void()>& build);
    bool Building() const { return batchDepth_ > 0; }

    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return store_.Objects(); }
    GameObject* Find(std::string_view name) const { return store_.Find(name); }
    GameObject* FindWithTag(std::string_view tag) const { return store_.FindWithTag(tag); }
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const { return store_.FindAllWithTag(tag); }
    // The first component of the type on an active object (or any, if asked).
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const ObjectStore::Typed& t : OfType<T>())
            if (!t.component->Destroyed() && (includeInactive || t.component->gameObject->ActiveInHierarchy()))
                return static_cast<T*>(t.asType);
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const ObjectStore::Typed& t : OfType<T>())
            if (!t.component->Destroyed() && (includeInactive || t.component->gameObject->ActiveInHierarchy()))
                out.push_back(static_cast<T*>(t.asType));
        return out;
    }
    // The first active component whose class has this name.
    Component* FindComponentByClass(std::string_view className) const { return store_.FindByClass(className); }
    size_t ComponentCount() const { return store_.ComponentCount(); }

    // The engine service of a kind, created on first use. The world calls its
    // modules in the order declared in ModuleOrder.h, not the order they were made in.
    template <class M>
    M& GetModule() {
        if (Module* found = modules_.Find(std::type_index(typeid(M)))) return static_cast<M&>(*found);
        auto made = std::make_unique<M>();
        M& module = *made;
        modules_.Add(std::type_index(typeid(M)), std::move(made), kModuleRank<M>);
        return module;
    }
    template <class M>
    M* FindModule() const {
        return static_cast<M*>(modules_.Find(std::type_index(typeid(M))));
    }

    // Scenes (SceneManager's shortcuts land here).
    void RegisterScene(int buildIndex, const std::string& name, SceneManager::Builder builder) {
        scenes_.Register(buildIndex, name, std::move(builder));
    }
    int SceneIndexOf(const std::string& name) const { return scenes_.IndexOf(name); }
    bool HasScene(int buildIndex) const { return scenes_.Has(buildIndex); }
    bool RequestLoad(int buildIndex) { return scenes_.Request(buildIndex); }
    std::shared_ptr<AsyncOperation> RequestLoadAsync(int buildIndex) { return scenes_.RequestAsync(buildIndex); }
    std::string activeSceneName;
    int activeSceneIndex = -1;
    Notification sceneLoaded;

private:
    template <class T>
    const std::vector<ObjectStore::Typed>& OfType() const {
        return store_.OfType(std::type_index(typeid(T)),
                             [](Component* c) -> void* { return dynamic_cast<T*>(c); });
    }
    friend class Component;
    friend class GameObject;
    friend class Transform;

    // The frame's steps (World.cpp).
    void RunFixedSteps();
    void ForEachModule(void (Module::*call)());
    void LoadScene(const SceneLoads::Due& due);
    void Compact(bool everything = false);

    // Life cycle (LifeCycle.cpp).
    void SetLife(Component& c, LifeState state);  // the component's and the table's copy
    void OnAttached(Component& c);
    void Wake(Component& c);
    void Activate(Component& c);
    void Deactivate(Component& c);
    void RefreshActive(GameObject& object);
    void RunStarts();
    void RunDestruction();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& c);
    CoroutineHandle StartCoroutine(Component& owner, Coroutine routine);

    // Makes `world` (or none) current: the shortcuts, Time and Random read it.
    static void MakeCurrent(World* world);

    static World* current_;
    Time::State clock_;
    Random::Generator random_;
    ObjectStore store_;
    LifeCycleQueues queues_;
    LifeTable lives_;
    FramePasses passes_{lives_};
    Scheduler scheduler_;
    ModuleList modules_;
    SceneLoads scenes_;
    int batchDepth_ = 0;
    bool shuttingDown_ = false;
    double fixedAccumulator_ = 0;
};

// Shortcuts to the current world.
void Destroy(GameObject& object, float delay = 0);
void Destroy(Component& component, float delay = 0);
void DontDestroyOnLoad(GameObject& object);
GameObject& Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Current()->FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Current()->FindObjectsOfType<T>(includeInactive);
}

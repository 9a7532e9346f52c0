// The world: every object, the frame loop and the scheduler of delayed calls
// and coroutines. One world is current at a time; the shortcuts (GameObject::Find,
// SceneManager, Time) reach it.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Module.h"
#include "platform/engine/ModuleOrder.h"
#include "platform/engine/Notification.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scenes.h"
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

    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    // The first component of the type on an active object (or any, if asked).
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_)
            if (!c->destroyed_ && (includeInactive || c->gameObject->ActiveInHierarchy()))
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (!c->destroyed_ && (includeInactive || c->gameObject->ActiveInHierarchy()))
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    // The first active component whose class has this name.
    Component* FindComponentByClass(std::string_view className) const;
    size_t ComponentCount() const { return components_.size() - deadInLists_; }

    // The engine service of a kind, created on first use. The world calls its
    // modules in the order declared in ModuleOrder.h, not the order they were made in.
    template <class M>
    M& GetModule() {
        auto it = moduleIndex_.find(std::type_index(typeid(M)));
        if (it != moduleIndex_.end()) return static_cast<M&>(*it->second);
        auto made = std::make_unique<M>();
        M& module = *made;
        AddModule(std::move(made), kModuleRank<M>);
        moduleIndex_[std::type_index(typeid(M))] = &module;
        return module;
    }
    template <class M>
    M* FindModule() const {
        auto it = moduleIndex_.find(std::type_index(typeid(M)));
        return it == moduleIndex_.end() ? nullptr : static_cast<M*>(it->second);
    }

    // Scenes (SceneManager's shortcuts land here).
    void RegisterScene(int buildIndex, const std::string& name, SceneManager::Builder builder);
    int SceneIndexOf(const std::string& name) const;
    bool HasScene(int buildIndex) const { return scenes_.count(buildIndex) > 0; }
    bool RequestLoad(int buildIndex);
    std::shared_ptr<AsyncOperation> RequestLoadAsync(int buildIndex);
    std::string activeSceneName;
    int activeSceneIndex = -1;
    Notification sceneLoaded;

private:
    friend class Component;
    friend class GameObject;
    friend class Transform;

    struct DelayedCall {
        Component* owner;
        std::string operation;
        double due;
        float interval;  // 0: once
        bool cancelled = false;
    };
    struct DelayedDestroy {
        Ref<Object> target;
        bool isObject;
        double due;
    };
    struct SceneEntry {
        std::string name;
        SceneManager::Builder builder;
    };

    // Life cycle.
    void Wake(Component& c);
    void Activate(Component& c);
    void Deactivate(Component& c);
    void OnAttached(Component& c);
    void RefreshActive(GameObject& object);
    static std::vector<Component*> ComponentsOf(const GameObject& object);
    void RunStarts();
    void RunFixedSteps();
    void RunPerFrame();
    void RunDelayedCalls();
    void ResumeCoroutines(bool endOfFrame);
    void RunLateUpdate();
    template <bool ClassInfo::*Skip, void (Component::*Callback)()>
    void RunPass(std::vector<Component*>& callers);
    void RunDestruction();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& c);
    // Frees what this frame destroyed. The per-frame lists drop destroyed entries only once
    // they make up a share of them (or when `everything`), so a frame pays for what it destroyed.
    void Compact(bool everything = false);
    void SweepLists();
    struct LoadRequest {
        int buildIndex;
        std::shared_ptr<AsyncOperation> op;  // null: a load at the end of this frame
    };
    void LoadRequestedScene();
    void LoadScene(int buildIndex, const std::vector<LoadRequest>& met);

    // Scheduler.
    CoroutineHandle StartCoroutine(Component& owner, Coroutine routine);
    void Resume(CoroutineRun& run);
    void StopCoroutines(Component& owner);
    void Collect(std::shared_ptr<CoroutineRun>& run);

    // Makes `world` (or none) current: the shortcuts, Time and Random read it.
    static void MakeCurrent(World* world);

    static World* current_;
    Time::State clock_;
    Random::Generator random_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    // The callers of each per-frame pass; a class's entries leave once it shows it has no such callback.
    std::vector<Component*> fixedUpdaters_, updaters_, lateUpdaters_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> pendingWake_;
    std::vector<DelayedCall> delayed_;
    std::vector<DelayedDestroy> delayedDestroy_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<std::shared_ptr<CoroutineRun>> coroutines_;
    // Kept in declared order (rank, then first asked for among equals).
    void AddModule(std::unique_ptr<Module> module, int rank);
    std::vector<Module*> ModulesNow() const;
    std::vector<std::unique_ptr<Module>> modules_;
    std::vector<int> moduleRanks_;
    std::map<std::type_index, Module*> moduleIndex_;
    std::map<int, SceneEntry> scenes_;
    std::vector<LoadRequest> loadRequests_;  // in the order asked for
    int batchDepth_ = 0;
    bool needsCompact_ = false;
    // Destroyed, not yet freed: the objects left objects_, the components left their object's
    // array, but components_ and the caller lists still hold `deadInLists_` of them.
    std::vector<GameObject*> diedObjects_;       // this frame's, still in objects_
    std::vector<GameObject*> lostComponents_;    // live objects that lost a component this frame
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    size_t deadInLists_ = 0;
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

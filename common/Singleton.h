// The generic singleton bases. Each keeps one static registration of T:
//
//   Singleton<T>          persistent; a second copy destroys its whole object
//   SingletonScene<T>     shares Singleton<T>'s registration; lives with its scene;
//                         a second copy stays, unregistered
//   SingletonPro<T>       as Singleton<T>, on the empty base ROL
//   SingletonScenePro<T>  as SingletonScene<T>, sharing SingletonPro<T>'s
//   SingletonInternal<T>  lives with its scene; the first one created registers
//
// Reading Instance() of Singleton<T> or SingletonPro<T> finds the first active
// T of the loaded scenes when none is registered, and makes one (an object
// named after T) when there is none: only while the application runs, so a
// quitting game, or one without a world, makes no new object and reads null.
// A derived class that defines Awake calls its base's Awake first.
#pragma once
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/services/Application.h"

namespace singleton {
// The registered instance; else the first active T, registered; else a new one.
template <class T>
T* Find(Ref<T>& registered) {
    if (T* live = registered.get()) return live;
    World* world = World::Current();
    if (!world || Application::QuitRequested()) return nullptr;
    if (T* found = world->FindObjectOfType<T>()) {
        registered = found;
        return found;
    }
    GameObject& made = world->CreateObject(ClassOf<T>().name);
    T& added = made.AddComponent<T>();
    if (!registered) registered = &added;  // its Awake may not have run yet (a scene being built)
    return registered.get();
}

// A persistent copy created: the first registers and survives scene loads,
// any later one takes its whole object away.
template <class T>
void ClaimOrLeave(Ref<T>& registered, T& self) {
    if (T* live = registered.get(); live && live != &self) {
        Destroy(*self.gameObject);
        return;
    }
    registered = &self;
    DontDestroyOnLoad(*self.gameObject);
}

// A scene-bound copy created: it registers only when none is.
template <class T>
void ClaimIfFree(Ref<T>& registered, T& self) {
    if (!registered) registered = &self;
}
}  // namespace singleton

// The persistent base and its scene-bound kin, on any component base: the plain
// and the "Pro" families differ only in that base (each keeps its own
// registration, since they are different classes).
template <class T, class Base>
class PersistentSingleton : public Base {
public:
    static T* Instance() { return singleton::Find(instance); }

protected:
    static inline Ref<T> instance;
    void Awake() override { singleton::ClaimOrLeave(instance, static_cast<T&>(*this)); }
};

template <class T, class Base>
class SceneSingleton : public PersistentSingleton<T, Base> {
protected:
    void Awake() override {
        singleton::ClaimIfFree(PersistentSingleton<T, Base>::instance, static_cast<T&>(*this));
    }
};

// An empty component base of the "Pro" singletons.
class ROL : public Component {};

template <class T>
using Singleton = PersistentSingleton<T, Component>;
template <class T>
using SingletonScene = SceneSingleton<T, Component>;
template <class T>
using SingletonPro = PersistentSingleton<T, ROL>;
template <class T>
using SingletonScenePro = SceneSingleton<T, ROL>;

template <class T>
class SingletonInternal : public Component {
public:
    static T* Instance() { return instance.get(); }  // null until one is created

protected:
    static inline Ref<T> instance;
    void Awake() override { singleton::ClaimIfFree(instance, static_cast<T&>(*this)); }
};

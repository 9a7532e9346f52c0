// The base of every behaviour. The world calls the life-cycle hooks in the
// order the engine contract fixes (see World.cpp); a component publishes its
// named operations and shown fields with a static Publish (Reflection.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Coroutine.h"
#include "platform/engine/LifeState.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"

class GameObject;
class Transform;
class World;
class Collider;   // physics
struct Collision; // physics

class Component : public Object {
public:
    // Components of a size share slabs, so a frame pass walks memory in order
    // (see Slabs.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);

    GameObject* gameObject = nullptr;  // the owner; always set once added
    Transform& transform() const { return *transform_; }  // the owner's

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return ActiveAndEnabled(life_); }
    LifeState Life() const { return life_; }
    bool Destroyed() const { return life_ == LifeState::Destroyed; }
    const ClassInfo& Class() const { return *class_; }
    const std::string& ClassName() const { return class_->name; }

    // Delayed calls of a published operation of this component, on scaled time.
    // They keep running while the component is disabled or its object inactive,
    // and end when it is destroyed.
    void Invoke(const std::string& operation, float delay);
    void InvokeRepeating(const std::string& operation, float delay, float interval);
    void CancelInvoke();
    void CancelInvoke(const std::string& operation);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& operation) const;
    // Calls a published operation of this component now; false when it has none of that name.
    bool CallOperation(const std::string& operation, const OpArg& arg = {});

    // Coroutines run until they end, are stopped, their object is deactivated
    // or the component is destroyed.
    CoroutineHandle StartCoroutine(Coroutine routine);
    void StopCoroutine(const CoroutineHandle& handle);
    void StopAllCoroutines();

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    bool CompareTag(std::string_view tag) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Reached only when the class does not define them: the class is marked, and physics
    // sends it no more contacts of that kind.
    virtual void OnTriggerEnter(Collider& other);
    virtual void OnTriggerStay(Collider& other);
    virtual void OnTriggerExit(Collider& other);
    virtual void OnCollisionEnter(const Collision& collision);
    virtual void OnCollisionStay(const Collision& collision);
    virtual void OnCollisionExit(const Collision& collision);

private:
    friend class World;
    friend class GameObject;
    friend class FramePasses;
    friend struct ContactDispatch;

    const ClassInfo* class_ = nullptr;
    Transform* transform_ = nullptr;  // gameObject->transform, kept beside it for the many reads a frame
    bool enabled_ = true;  // what the component asks for; its life state says whether it runs
    LifeState life_ = LifeState::Created;
    uint32_t lifeSlot_ = 0;  // its copy of life_ in the world's LifeTable
};

// How the physics layer hands contacts to components.
struct ContactDispatch {
    // False once the component's class showed it does not define that callback.
    static bool Handles(const Component& c, ContactCallback k) { return !c.class_->Skips(k); }
    static void TriggerEnter(Component& c, Collider& other) { c.OnTriggerEnter(other); }
    static void TriggerStay(Component& c, Collider& other) { c.OnTriggerStay(other); }
    static void TriggerExit(Component& c, Collider& other) { c.OnTriggerExit(other); }
    static void CollisionEnter(Component& c, const Collision& col) { c.OnCollisionEnter(col); }
    static void CollisionStay(Component& c, const Collision& col) { c.OnCollisionStay(col); }
    static void CollisionExit(Component& c, const Collision& col) { c.OnCollisionExit(col); }
};

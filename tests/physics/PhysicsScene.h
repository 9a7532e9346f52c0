// Small scenes for the physics tests: boxes and spheres placed in one call,
// and a component that writes down every contact it hears.
#pragma once
#include <string>
#include <vector>

#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/TestWorld.h"

namespace physics_test {

// One physics step a frame.
inline constexpr float kStep = 0.02f;

struct BodySetup {
    Vector3 position{0};
    Vector3 size{1};
    std::string tag = "Untagged";
    int layer = 0;
    bool trigger = false;
};

// An object with the given tag, layer and position.
inline GameObject& Place(TestWorld& w, const std::string& name, const BodySetup& s) {
    GameObject& o = w.Create(name);
    o.tag = s.tag;
    o.layer = s.layer;
    o.transform.SetPosition(s.position);
    return o;
}

inline GameObject& Box(TestWorld& w, const std::string& name, BodySetup s) {
    GameObject& o = Place(w, name, s);
    auto& c = o.AddComponent<BoxCollider>();
    c.size = s.size;
    c.isTrigger = s.trigger;
    return o;
}

// A sphere of diameter size.x.
inline GameObject& Sphere(TestWorld& w, const std::string& name, BodySetup s) {
    GameObject& o = Place(w, name, s);
    auto& c = o.AddComponent<SphereCollider>();
    c.radius = s.size.x * 0.5f;
    c.isTrigger = s.trigger;
    return o;
}

inline Rigidbody& Body(GameObject& o, float mass = 1, bool gravity = true) {
    auto& rb = o.AddComponent<Rigidbody>();
    rb.mass = mass;
    rb.useGravity = gravity;
    return rb;
}

// Writes "<label> <callback> <other object's name> <other's tag>" for every contact it hears.
class ContactLog : public Component {
public:
    std::string label;
    std::vector<std::string>* journal = nullptr;
    std::vector<Collision> collisions;  // the last collision records heard

protected:
    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override { NoteCollision("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override { NoteCollision("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { NoteCollision("CollisionExit", c); }

private:
    void Note(const std::string& what, Collider& other) {
        if (journal) journal->push_back(label + " " + what + " " + other.gameObject->name + " " + other.tag());
    }
    void NoteCollision(const std::string& what, const Collision& c) {
        collisions.push_back(c);
        if (journal)
            journal->push_back(label + " " + what + " " + c.collider->gameObject->name + " " + c.collider->tag());
    }
};

inline ContactLog& Listen(GameObject& o, std::vector<std::string>& journal, const std::string& label) {
    auto& log = o.AddComponent<ContactLog>();
    log.label = label;
    log.journal = &journal;
    return log;
}

}  // namespace physics_test

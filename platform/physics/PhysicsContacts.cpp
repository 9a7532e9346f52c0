// Contacts: which pairs of colliders touch after a step, and the Enter / Stay /
// Exit callbacks that follow, in a fixed order (see PhysicsWorld.h).
#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/internal/PhysicsWorldImpl.h"

using namespace physics;

namespace {
// Solid shapes this close count as touching: Bullet keeps resting contacts a hair apart.
constexpr float kTouchDistance = 0.01f;

enum class Phase { Enter, Stay, Exit };

struct Event {
    Phase phase;
    PairKey key;
    LivePair pair;                        // the colliders and who has heard Enter
    const TouchingPair* touch = nullptr;  // the step's contact points, for Enter and Stay
    bool switchedOff = false;             // ended by switching off, before this step
};

bool IsPhysicsPart(const Component* c) {
    return dynamic_cast<const Collider*>(c) || dynamic_cast<const Rigidbody*>(c);
}

// The components that hear about a collider's contacts: on its object, then on its body's object.
std::vector<Component*> ReceiversOf(const Collider& c) {
    std::vector<Component*> out;
    auto add = [&](const GameObject& o) {
        for (auto& comp : o.Components())
            if (!IsPhysicsPart(comp.get())) out.push_back(comp.get());
    };
    add(*c.gameObject);
    Rigidbody* rb = c.attachedRigidbody();
    if (rb && rb->gameObject != c.gameObject) add(*rb->gameObject);
    return out;
}

bool Hears(const Component* c) { return c->IsAlive() && c->IsActiveAndEnabled(); }
}  // namespace

std::vector<TouchingPair> PhysicsWorld::Impl::GatherContacts() {
    std::map<PairKey, TouchingPair> found;
    int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        int points = manifold->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        for (int i = 0; i < points; ++i) {
            const btManifoldPoint& p = manifold->getContactPoint(i);
            int s0 = ColliderSlotOf(o0, p.m_index0), s1 = ColliderSlotOf(o1, p.m_index1);
            if (s0 < 0 || s1 < 0 || s0 == s1) continue;
            const ColliderEntry& e0 = *colliders[s0];
            const ColliderEntry& e1 = *colliders[s1];
            bool trigger = e0.participant.trigger || e1.participant.trigger;
            if (p.getDistance() > (trigger ? 0.0f : kTouchDistance)) continue;
            if (e0.body < 0 && e1.body < 0) continue;
            if (!trigger && !e0.participant.dynamic && !e1.participant.dynamic) continue;
            bool swap = e1.id < e0.id;
            PairKey key = swap ? PairKey{e1.id, e0.id} : PairKey{e0.id, e1.id};
            TouchingPair& t = found[key];
            if (t.samples.empty()) {
                t.idA = key.first;
                t.idB = key.second;
                t.slotA = swap ? s1 : s0;
                t.slotB = swap ? s0 : s1;
                t.trigger = trigger;
            }
            // Bullet's normal points from body 1 toward body 0.
            Vector3 normal = FromBt(p.m_normalWorldOnB);
            t.samples.push_back({FromBt(p.getPositionWorldOnB()), swap ? -normal : normal, p.getDistance(),
                                 p.getAppliedImpulse()});
        }
    }
    std::vector<TouchingPair> out;
    out.reserve(found.size());
    for (auto& [key, t] : found) out.push_back(std::move(t));
    return out;
}

void PhysicsWorld::Impl::Deliver(const std::vector<TouchingPair>& touching) {
    std::vector<Event> events;
    for (auto& ended : endedPairs) events.push_back({Phase::Exit, {ended.idA, ended.idB}, ended, nullptr, true});
    endedPairs.clear();
    // Walk the live pairs and the touching ones together, both in key order.
    std::vector<Event> stepEvents;
    auto it = live.begin();
    for (const TouchingPair& t : touching) {
        PairKey key{t.idA, t.idB};
        while (it != live.end() && it->first < key) {
            stepEvents.push_back({Phase::Exit, it->first, it->second, nullptr, false});
            it = live.erase(it);
        }
        if (it != live.end() && it->first == key) {
            stepEvents.push_back({Phase::Stay, key, it->second, &t, false});
            ++it;
        } else {
            LivePair pair{colliders[t.slotA]->collider, colliders[t.slotB]->collider, t.idA, t.idB, t.trigger};
            it = std::next(live.emplace_hint(it, key, pair));
            stepEvents.push_back({Phase::Enter, key, pair, &t, false});
        }
    }
    while (it != live.end()) {
        stepEvents.push_back({Phase::Exit, it->first, it->second, nullptr, false});
        it = live.erase(it);
    }
    for (auto& e : stepEvents) events.push_back(std::move(e));

    for (const Event& ev : events) {
        for (int side = 0; side < 2; ++side) {
            bool isA = side == 0;
            Collider* self = isA ? ev.pair.a.get() : ev.pair.b.get();
            Collider* other = isA ? ev.pair.b.get() : ev.pair.a.get();
            if (!self || !other) continue;
            if (!Registered(self, isA ? ev.pair.idA : ev.pair.idB)) continue;  // switched off: hears nothing
            if (ev.phase == Phase::Exit) {
                if (!(isA ? ev.pair.announcedA : ev.pair.announcedB)) continue;
            } else {
                // A pair ended earlier in this delivery gets no more of this step's events.
                auto at = live.find(ev.key);
                if (at == live.end()) break;
                if (ev.phase == Phase::Enter) (isA ? at->second.announcedA : at->second.announcedB) = true;
            }
            std::vector<Component*> receivers = ReceiversOf(*self);
            if (ev.pair.trigger) {
                for (Component* c : receivers) {
                    if (!Hears(c)) continue;
                    switch (ev.phase) {
                        case Phase::Enter: ContactDispatch::TriggerEnter(*c, *other); break;
                        case Phase::Stay: ContactDispatch::TriggerStay(*c, *other); break;
                        case Phase::Exit: ContactDispatch::TriggerExit(*c, *other); break;
                    }
                }
                continue;
            }
            bool anyone = std::any_of(receivers.begin(), receivers.end(), Hears);
            if (!anyone) continue;
            Collision col = MakeCollision(*self, *other, ev.touch, isA);
            for (Component* c : receivers) {
                if (!Hears(c)) continue;
                switch (ev.phase) {
                    case Phase::Enter: ContactDispatch::CollisionEnter(*c, col); break;
                    case Phase::Stay: ContactDispatch::CollisionStay(*c, col); break;
                    case Phase::Exit: ContactDispatch::CollisionExit(*c, col); break;
                }
            }
        }
    }
}

Collision PhysicsWorld::Impl::MakeCollision(Collider& self, Collider& other, const TouchingPair* touch, bool selfIsA) const {
    Collision col;
    col.collider = &other;
    Rigidbody* otherBody = other.attachedRigidbody();
    Rigidbody* selfBody = self.attachedRigidbody();
    col.rigidbody = otherBody;
    col.gameObject = otherBody ? otherBody->gameObject : other.gameObject;
    auto velocityOf = [&](Rigidbody* rb) {
        return rb && rb->slot_ >= 0 ? bodies[rb->slot_]->stepVelocity : Vec3::zero;
    };
    col.relativeVelocity = velocityOf(selfBody) - velocityOf(otherBody);
    if (touch) {
        for (const ContactSample& s : touch->samples) {
            Vector3 normal = selfIsA ? s.normalOnA : -s.normalOnA;
            col.contacts.push_back({s.point, normal, s.separation, &self, &other});
            col.impulse += normal * s.impulse;
        }
    }
    return col;
}

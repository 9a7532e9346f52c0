// Contacts: which pairs of colliders touch after a step, and the Enter / Stay /
// Exit callbacks that follow, in a fixed order (see PhysicsWorld.h).
#include <algorithm>

#include "platform/engine/ComponentsAdded.h"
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
    int touch = -1;  // Enter and Stay: the pair in the step's touching list
    int ended = -1;  // Exit: the pair in the list of ended ones
    int live = -1;   // Enter and Stay: its place in the live list, while none has been taken out or put in
};

// Colliders and bodies hear nothing themselves; told apart by class, without a cast.
bool IsPhysicsPart(const Component* c) {
    static const ClassInfo* const parts[] = {&ClassOf<BoxCollider>(), &ClassOf<SphereCollider>(),
                                             &ClassOf<CapsuleCollider>(), &ClassOf<MeshCollider>(),
                                             &ClassOf<Rigidbody>()};
    return std::find(std::begin(parts), std::end(parts), &c->Class()) != std::end(parts);
}

ContactCallback CallbackOf(Phase phase, bool trigger) {
    static constexpr ContactCallback kinds[2][3] = {
        {ContactCallback::CollisionEnter, ContactCallback::CollisionStay, ContactCallback::CollisionExit},
        {ContactCallback::TriggerEnter, ContactCallback::TriggerStay, ContactCallback::TriggerExit}};
    return kinds[trigger][static_cast<int>(phase)];
}

// Alive, enabled on an active object, and its class handles this kind of contact.
bool Hears(const Component* c, ContactCallback kind) {
    return c->IsAlive() && c->IsActiveAndEnabled() && ContactDispatch::Handles(*c, kind);
}

// The points of one pair of colliders that one manifold holds in a row.
struct Run {
    PairKey key;
    int slotA, slotB;
    bool trigger;
    int first, count;  // in the gathered points
};
}  // namespace

std::vector<TouchingPair> PhysicsWorld::Impl::GatherContacts() {
    std::vector<Run> runs;
    gathered.clear();
    int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        int points = manifold->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        bool inRun = false;  // the last point taken began or went on the last run, in this manifold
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
            if (!inRun || runs.back().key != key) {
                runs.push_back({key, swap ? s1 : s0, swap ? s0 : s1, trigger, static_cast<int>(gathered.size()), 0});
                inRun = true;
            }
            // Bullet's normal points from body 1 toward body 0.
            Vector3 normal = FromBt(p.m_normalWorldOnB);
            gathered.push_back({FromBt(p.getPositionWorldOnB()), swap ? -normal : normal, p.getDistance(),
                                p.getAppliedImpulse()});
            runs.back().count++;
        }
    }
    // By pair, each pair's points in the order Bullet holds them: runs of one
    // pair keep their order, so the points come out as a stable sort of all of them.
    std::stable_sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.key < b.key; });
    samples.clear();
    std::vector<TouchingPair> out;
    out.reserve(runs.size());
    for (const Run& r : runs) {
        if (out.empty() || PairKey{out.back().idA, out.back().idB} != r.key)
            out.push_back({r.key.first, r.key.second, r.slotA, r.slotB, r.trigger, static_cast<int>(samples.size()), 0});
        samples.insert(samples.end(), gathered.begin() + r.first, gathered.begin() + r.first + r.count);
        out.back().count += r.count;
    }
    return out;
}

void PhysicsWorld::Impl::Deliver(const std::vector<TouchingPair>& touching) {
    // A parked body's contact found touching again goes on, whatever woke it.
    if (!frozen.empty())
        for (const TouchingPair& t : touching)
            for (int slot : {t.slotA, t.slotB})
                if (int body = colliders[slot]->body; body >= 0 && bodies[body]->frozenContacts) ThawContactsOf(body);
    std::vector<LivePair> ended;
    ended.swap(endedPairs);
    std::vector<Event> events;
    events.reserve(ended.size() + touching.size());
    for (size_t i = 0; i < ended.size(); ++i)
        events.push_back({Phase::Exit, ended[i].Key(), -1, static_cast<int>(i)});
    // The live pairs and the touching ones, both in key order, merged into the next live list.
    std::vector<LivePair>& next = liveScratch;
    next.clear();
    next.reserve(touching.size());
    size_t at = 0;
    auto endNatural = [&] {
        ended.push_back(std::move(live[at]));
        events.push_back({Phase::Exit, ended.back().Key(), -1, static_cast<int>(ended.size()) - 1});
        ++at;
    };
    for (size_t i = 0; i < touching.size(); ++i) {
        const TouchingPair& t = touching[i];
        PairKey key{t.idA, t.idB};
        while (at < live.size() && live[at].Key() < key) endNatural();
        if (at < live.size() && live[at].Key() == key) {
            next.push_back(std::move(live[at++]));
            events.push_back({Phase::Stay, key, static_cast<int>(i), -1, static_cast<int>(next.size()) - 1});
        } else {
            next.push_back({colliders[t.slotA]->collider, colliders[t.slotB]->collider, t.idA, t.idB, t.slotA, t.slotB,
                            t.trigger});
            events.push_back({Phase::Enter, key, static_cast<int>(i), -1, static_cast<int>(next.size()) - 1});
        }
    }
    while (at < live.size()) endNatural();
    live.swap(next);
    next.clear();

    std::vector<Component*> receivers;
    uint64_t edits = liveEdits;
    for (const Event& ev : events) {
        for (int side = 0; side < 2; ++side) {
            bool isA = side == 0;
            LivePair* pair;
            if (ev.phase == Phase::Exit) {
                pair = &ended[ev.ended];
                if (!(isA ? pair->announcedA : pair->announcedB)) continue;
            } else {
                // A pair ended earlier in this delivery gets no more of this step's events.
                int place = edits == liveEdits ? ev.live : FindLive(ev.key);
                if (place < 0) break;
                pair = &live[place];
                if (ev.phase == Phase::Enter) (isA ? pair->announcedA : pair->announcedB) = true;
            }
            int slot = isA ? pair->slotA : pair->slotB;
            if (!Holds(slot, isA ? pair->idA : pair->idB)) continue;  // switched off: hears nothing
            bool trigger = pair->trigger;
            const ContactCallback kind = CallbackOf(ev.phase, trigger);
            if (KnownToHaveNoReceivers(*colliders[slot], kind)) continue;
            Collider* self = isA ? pair->a.get() : pair->b.get();
            Collider* other = isA ? pair->b.get() : pair->a.get();
            if (!self || !other) continue;
            ReceiversOf(*colliders[slot], kind, receivers);
            if (trigger) {
                for (Component* c : receivers) {
                    if (!Hears(c, kind)) continue;
                    switch (ev.phase) {
                        case Phase::Enter: ContactDispatch::TriggerEnter(*c, *other); break;
                        case Phase::Stay: ContactDispatch::TriggerStay(*c, *other); break;
                        case Phase::Exit: ContactDispatch::TriggerExit(*c, *other); break;
                    }
                }
                continue;
            }
            auto hears = [kind](const Component* c) { return Hears(c, kind); };
            if (!std::any_of(receivers.begin(), receivers.end(), hears)) continue;
            Collision col = MakeCollision(*self, *other, ev.touch >= 0 ? &touching[ev.touch] : nullptr, isA);
            for (Component* c : receivers) {
                if (!hears(c)) continue;
                switch (ev.phase) {
                    case Phase::Enter: ContactDispatch::CollisionEnter(*c, col); break;
                    case Phase::Stay: ContactDispatch::CollisionStay(*c, col); break;
                    case Phase::Exit: ContactDispatch::CollisionExit(*c, col); break;
                }
            }
        }
    }
}

// The components whose class handles this kind of contact, on the collider's
// object, then on its body's object (the class's flag first: it is the cheap
// test). Whether any was found is kept by kind until a component is added to
// either object or the collider joins another body: most objects hear nothing,
// and then their contacts look through no components. While no component has
// been added anywhere, the objects are not looked at either.
void PhysicsWorld::Impl::ReceiversOf(ColliderEntry& e, ContactCallback kind, std::vector<Component*>& out) {
    out.clear();
    const GameObject& own = *e.collider->gameObject;
    Rigidbody* rb = e.collider->attachedRigidbody();
    const GameObject* body = rb && rb->gameObject != &own ? rb->gameObject : nullptr;
    ReceiverCache& cache = e.receivers;
    uint32_t ownAdded = own.ComponentsAdded(), bodyAdded = body ? body->ComponentsAdded() : 0;
    if (cache.ownAdded != ownAdded || cache.bodyAdded != bodyAdded) cache = {0, ownAdded, bodyAdded, 0, 0};
    cache.anywhereAdded = ComponentsAddedAnywhere();
    const auto bit = static_cast<uint8_t>(1u << static_cast<unsigned>(kind));
    if ((cache.known & bit) && !(cache.found & bit)) return;
    auto add = [&](const GameObject& o) {
        for (auto& comp : o.Components())
            if (ContactDispatch::Handles(*comp, kind) && !IsPhysicsPart(comp.get())) out.push_back(comp.get());
    };
    add(own);
    if (body) add(*body);
    cache.known |= bit;
    cache.found = out.empty() ? cache.found & ~bit : cache.found | bit;
}

bool PhysicsWorld::Impl::KnownToHaveNoReceivers(const ColliderEntry& e, ContactCallback kind) {
    const ReceiverCache& cache = e.receivers;
    const auto bit = static_cast<uint8_t>(1u << static_cast<unsigned>(kind));
    return cache.anywhereAdded == ComponentsAddedAnywhere() && (cache.known & bit) && !(cache.found & bit);
}

void PhysicsWorld::Impl::InsertLive(LivePair pair) {
    auto at = std::lower_bound(live.begin(), live.end(), pair.Key(),
                               [](const LivePair& p, const PairKey& key) { return p.Key() < key; });
    live.insert(at, std::move(pair));
    ++liveEdits;
}

int PhysicsWorld::Impl::FindLive(PairKey key) const {
    auto at = std::lower_bound(live.begin(), live.end(), key,
                               [](const LivePair& p, const PairKey& k) { return p.Key() < k; });
    return at != live.end() && at->Key() == key ? static_cast<int>(at - live.begin()) : -1;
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
        for (int i = touch->first; i < touch->first + touch->count; ++i) {
            const ContactSample& s = samples[i];
            Vector3 normal = selfIsA ? s.normalOnA : -s.normalOnA;
            col.contacts.push_back({s.point, normal, s.separation, &self, &other});
            col.impulse += normal * s.impulse;
        }
    }
    return col;
}

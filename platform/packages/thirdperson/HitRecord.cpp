/*
 * Gathers the live receivers from the struck object up to its root, then calls them in that order.
 */
#include "platform/packages/thirdperson/HitRecord.h"

#include <vector>

#include "platform/engine/GameObject.h"

int DeliverHit(GameObject& struck, const HitRecord& hit) {
    // Collected first: a receiver may add or remove components as it reacts.
    std::vector<Ref<Component>> receivers;
    for (const Transform* t = &struck.transform; t; t = t->Parent())
        for (const auto& c : t->gameObject->Components())
            if (c->IsAlive() && dynamic_cast<HitReceiver*>(c.get())) receivers.emplace_back(c.get());
    int delivered = 0;
    // A receiver destroyed by an earlier one's reaction comes back null here and is neither called
    // nor counted.
    for (auto& r : receivers)
        if (Component* c = r.get()) {
            dynamic_cast<HitReceiver*>(c)->OnHit(hit);
            ++delivered;
        }
    return delivered;
}

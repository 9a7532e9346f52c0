// The queues of the life cycle: components waiting to wake (added inside a
// build batch) or for their first frame (Start), and destruction asked for at
// the end of the frame or after a delay. The world's life-cycle steps
// (LifeCycle.cpp) drain them and move components through their LifeState.
#pragma once
#include <vector>

#include "platform/engine/LifeTable.h"
#include "platform/engine/Object.h"

class Component;
class GameObject;

struct LifeCycleQueues {
    struct DelayedDestroy {
        Ref<Object> target;
        bool isObject;
        double due;
    };
    std::vector<Component*> pendingWake;
    struct Starting {
        Component* component;
        uint32_t slot;  // in the life table: the wait reads its state there
    };
    std::vector<Starting> pendingStart;
    std::vector<GameObject*> destroyObjects;
    std::vector<Component*> destroyComponents;
    std::vector<DelayedDestroy> delayedDestroy;
    bool destroyedAny = false;  // since the last compaction

    // Drops the destroyed from the waiting lists.
    void ForgetDestroyed(const LifeTable& lives);
};

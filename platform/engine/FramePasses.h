// The callers of each per-frame pass (FixedUpdate, Update, LateUpdate), in the
// order the components were added. A class leaves a pass the first time the
// engine reaches Component's empty callback for it (it does not define it);
// destroyed components are skipped until the store's next sweep drops them.
// A component added on an object that has never been active waits outside the
// passes, so a scene's hidden branches cost nothing a frame, and takes its
// place among the callers when it first wakes. Whether a caller runs is read
// from the world's LifeTable, so the sleeping ones are passed over without
// reading their memory.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/LifeTable.h"

class FramePasses {
public:
    explicit FramePasses(const LifeTable& lives) : lives_(lives) {}

    void Add(Component& c, bool awake);  // not awake: it waits for Join
    void Join(Component& c);             // woken: into the passes, at its place
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void DropDestroyed();

private:
    struct Caller {
        uint64_t order;  // of adding
        Component* component;
        uint32_t slot;  // in the life table
    };
    template <bool ClassInfo::*Skip, void (Component::*Callback)()>
    void Run(std::vector<Caller>& callers);
    void TakeJoiners();

    const LifeTable& lives_;
    std::vector<Caller> fixedUpdaters_, updaters_, lateUpdaters_;
    std::unordered_map<Component*, uint64_t> waiting_;  // added on objects not yet active
    std::vector<Caller> joining_;                       // woken since the last pass
    uint64_t nextOrder_ = 0;
};

// The callers of each per-frame pass (FixedUpdate, Update, LateUpdate), in the
// order the components were added. A class leaves a pass the first time the
// engine reaches Component's empty callback for it (it does not define it);
// destroyed components are skipped until the store's next sweep drops them.
#pragma once
#include <vector>

#include "platform/engine/Component.h"

class FramePasses {
public:
    void Add(Component& c);
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void DropDestroyed();

private:
    template <bool ClassInfo::*Skip, void (Component::*Callback)()>
    void Run(std::vector<Component*>& callers);

    std::vector<Component*> fixedUpdaters_, updaters_, lateUpdaters_;
};

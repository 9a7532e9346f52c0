#include "platform/engine/FramePasses.h"

#include <algorithm>

void FramePasses::Add(Component& c) {
    if (!c.class_->skipFixedUpdate) fixedUpdaters_.push_back(&c);
    if (!c.class_->skipUpdate) updaters_.push_back(&c);
    if (!c.class_->skipLateUpdate) lateUpdaters_.push_back(&c);
}

template <bool ClassInfo::*Skip, void (Component::*Callback)()>
void FramePasses::Run(std::vector<Component*>& callers) {
    unsigned marks = ClassInfo::skipMarks;
    // Index, not iterators: a callback may add components, which may move the array. The ones
    // added wait for their first frame anyway, so the count is taken once.
    const size_t count = callers.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = callers[i];
        if (c->life_ == LifeState::Running) (c->*Callback)();
    }
    if (marks != ClassInfo::skipMarks) std::erase_if(callers, [](Component* c) { return c->class_->*Skip; });
}

void FramePasses::FixedUpdate() { Run<&ClassInfo::skipFixedUpdate, &Component::FixedUpdate>(fixedUpdaters_); }
void FramePasses::Update() { Run<&ClassInfo::skipUpdate, &Component::Update>(updaters_); }
void FramePasses::LateUpdate() { Run<&ClassInfo::skipLateUpdate, &Component::LateUpdate>(lateUpdaters_); }

void FramePasses::DropDestroyed() {
    auto gone = [](Component* c) { return c->Destroyed(); };
    std::erase_if(fixedUpdaters_, gone);
    std::erase_if(updaters_, gone);
    std::erase_if(lateUpdaters_, gone);
}

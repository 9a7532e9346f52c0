#include "platform/engine/FramePasses.h"

#include <algorithm>

void FramePasses::Add(Component& c, bool awake) {
    uint64_t order = nextOrder_++;
    if (!awake) {
        waiting_.emplace(&c, order);
        return;
    }
    const Caller caller{order, &c, c.lifeSlot_};
    if (!c.class_->skipFixedUpdate) fixedUpdaters_.push_back(caller);
    if (!c.class_->skipUpdate) updaters_.push_back(caller);
    if (!c.class_->skipLateUpdate) lateUpdaters_.push_back(caller);
}

void FramePasses::Join(Component& c) {
    auto it = waiting_.find(&c);
    if (it == waiting_.end()) return;
    joining_.push_back({it->second, &c, c.lifeSlot_});
    waiting_.erase(it);
}

// The components woken since the last pass go in among the callers by the
// order they were added in (both lists are in that order), one merge a pass.
void FramePasses::TakeJoiners() {
    if (joining_.empty()) return;
    auto byOrder = [](const Caller& a, const Caller& b) { return a.order < b.order; };
    std::sort(joining_.begin(), joining_.end(), byOrder);
    auto merge = [&](std::vector<Caller>& callers, bool ClassInfo::*skip) {
        std::vector<Caller> joined;
        for (const Caller& j : joining_)
            if (!(j.component->class_->*skip)) joined.push_back(j);
        if (joined.empty()) return;
        std::vector<Caller> merged;
        merged.reserve(callers.size() + joined.size());
        std::merge(callers.begin(), callers.end(), joined.begin(), joined.end(), std::back_inserter(merged), byOrder);
        callers.swap(merged);
    };
    merge(fixedUpdaters_, &ClassInfo::skipFixedUpdate);
    merge(updaters_, &ClassInfo::skipUpdate);
    merge(lateUpdaters_, &ClassInfo::skipLateUpdate);
    joining_.clear();
}

template <bool ClassInfo::*Skip, void (Component::*Callback)()>
void FramePasses::Run(std::vector<Caller>& callers) {
    TakeJoiners();
    unsigned marks = ClassInfo::skipMarks;
    // Index, not iterators: a callback may add components, which may move the array. The ones
    // added wait for their first frame anyway, so the count is taken once.
    const size_t count = callers.size();
    for (size_t i = 0; i < count; ++i) {
        const Caller caller = callers[i];  // a copy: the array may move
        if (lives_[caller.slot] == LifeState::Running) (caller.component->*Callback)();
    }
    if (marks != ClassInfo::skipMarks)
        std::erase_if(callers, [](const Caller& c) { return c.component->class_->*Skip; });
}

void FramePasses::FixedUpdate() { Run<&ClassInfo::skipFixedUpdate, &Component::FixedUpdate>(fixedUpdaters_); }
void FramePasses::Update() { Run<&ClassInfo::skipUpdate, &Component::Update>(updaters_); }
void FramePasses::LateUpdate() { Run<&ClassInfo::skipLateUpdate, &Component::LateUpdate>(lateUpdaters_); }

void FramePasses::DropDestroyed() {
    auto gone = [this](const Caller& c) { return lives_[c.slot] == LifeState::Destroyed; };
    std::erase_if(fixedUpdaters_, gone);
    std::erase_if(updaters_, gone);
    std::erase_if(lateUpdaters_, gone);
    std::erase_if(joining_, gone);
    std::erase_if(waiting_, [](const auto& entry) { return entry.first->Destroyed(); });
}

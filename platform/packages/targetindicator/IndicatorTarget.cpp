/*
 * Keeps one list of enabled targets shared by all instances, which they join in OnEnable and leave
 * in OnDisable, and which readers get through Active.
 */
#include "platform/packages/targetindicator/IndicatorTarget.h"

#include <algorithm>

namespace {
std::vector<Ref<IndicatorTarget>>& Registry() {
    static std::vector<Ref<IndicatorTarget>> targets;
    return targets;
}
}  // namespace

void IndicatorTarget::Publish(Publisher<IndicatorTarget>& p) {
    p.Field("heightOffset", &IndicatorTarget::heightOffset)
        .Field("showOnScreen", &IndicatorTarget::showOnScreen)
        .Field("showOffScreen", &IndicatorTarget::showOffScreen);
}

// Returns the live list, not a copy, so enabling or disabling a target while looping over it
// changes the list underfoot.
const std::vector<Ref<IndicatorTarget>>& IndicatorTarget::Active() {
    auto& targets = Registry();
    std::erase_if(targets, [](const Ref<IndicatorTarget>& t) { return !t; });  // those of a world that is gone
    return targets;
}

void IndicatorTarget::OnEnable() { Registry().push_back(this); }

void IndicatorTarget::OnDisable() {
    std::erase_if(Registry(), [this](const Ref<IndicatorTarget>& t) { return !t || t.get() == this; });
}

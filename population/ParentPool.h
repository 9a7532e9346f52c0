// On each gangster: the mob it belongs to.
#pragma once
#include "platform/engine/Component.h"
#include "population/MobInteractable.h"

class ParentPool : public Component {
public:
    Ref<MobInteractable> MobTriggerPool;  // the gangster's mob

    static void Publish(Publisher<ParentPool>& p) { p.Field("MobTriggerPool", &ParentPool::MobTriggerPool); }
};

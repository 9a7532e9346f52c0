// Added to every member a district spawner creates: the way back to its spawner.
#pragma once
#include "platform/engine/Component.h"

class LifeParent : public Component {
public:
    Ref<GameObject> MyParent;  // the spawner's object

    static void Publish(Publisher<LifeParent>& p) { p.Field("MyParent", &LifeParent::MyParent); }
};

// The road path drawn on the map to the quest target. The hub re-targets it
// every frame while a quest runs; drawing the path comes with its subject.
#pragma once
#include "platform/engine/Component.h"

class mapPathCreator : public Component {
public:
    static inline Ref<mapPathCreator> Instance;

    Ref<GameObject> endTransform;  // the object the path leads to
    Ref<GameObject> MapActivationButton;  // the path-assist button, introduced during the first quest

    void SetTarget(GameObject* target);

    static void Publish(Publisher<mapPathCreator>& p);

protected:
    void Awake() override { Instance = this; }
};

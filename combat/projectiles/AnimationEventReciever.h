// On a thrown web: switches its collider on a second after the web appears,
// clear of the hand that threw it.
#pragma once
#include "platform/engine/Component.h"

class AnimationEventReciever : public Component {
public:
    void EnableCollider();

    static void Publish(Publisher<AnimationEventReciever>& p);

protected:
    void OnEnable() override;
};

// Offers the kick: on the trigger volume "KickRadius" around the robot, the
// kick button shows while something kickable is inside and hides when a
// traffic car leaves or the kick window closes.
#pragma once
#include "platform/engine/Component.h"

class KickDetector : public Component {
public:
    Ref<GameObject> KickButton;  // set in the scene

    void DeactivateKickButton();

    static void Publish(Publisher<KickDetector>& p);

protected:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

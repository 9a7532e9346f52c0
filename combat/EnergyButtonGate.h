// Special-move buttons that spend energy beyond the two the hub greys when
// energy runs out follow one of those two: clickable and tinted as it is.
#pragma once
#include <vector>

#include "platform/engine/Component.h"

class Button;

class EnergyButtonGate : public Component {
public:
    // Set in the scene.
    Ref<Button> Source;                  // a button the hub's energy rules switch
    std::vector<Ref<Button>> Followers;  // buttons that go with it

    static void Publish(Publisher<EnergyButtonGate>& p);

protected:
    void LateUpdate() override;
};

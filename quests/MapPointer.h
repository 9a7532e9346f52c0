// The player's marker on the map, where the road path starts. One per scene:
// a second marker removes itself when created.
#pragma once
#include "platform/engine/Component.h"

class MapPointer : public Component {
public:
    static inline Ref<MapPointer> Instance;

    Ref<GameObject> winParticle;  // set in the scene

    // Shows the win effect and hides it again 2 seconds later.
    void WinParticle();
    void Hide();

    static void Publish(Publisher<MapPointer>& p);

protected:
    void Awake() override;
    void OnDestroy() override;
};

// Two small helpers of the map: one names a chain's waypoints by their order,
// one closes the big map when its object starts.
#pragma once
#include "platform/engine/Component.h"

class MinimapView;

// Renames each child "WayPoint " followed by its index when it starts.
class NameChangerMapNodes : public Component {
public:
    static void Publish(Publisher<NameChangerMapNodes>&) {}

protected:
    void Start() override;
};

// Tells the minimap to close its big map when it starts.
class DeactiveMapWhenActive : public Component {
public:
    Ref<MinimapView> MapForceOff;

    static void Publish(Publisher<DeactiveMapWhenActive>&) {}

protected:
    void Start() override;
};

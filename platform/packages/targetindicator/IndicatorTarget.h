// Marks its object as a target of the off-screen indicator while it is
// enabled on an active object.
#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Color.h"

class IndicatorTarget : public Component {
public:
    // Set in the scene.
    Color color{1, 0.8f, 0.1f, 1};
    float heightOffset = 2;  // the marked point above the object's origin
    bool showOnScreen = true;   // a marker over the target while it is in view
    bool showOffScreen = true;  // an arrow at the screen's edge while it is not

    // The targets enabled now, in the order they were enabled.
    static const std::vector<Ref<IndicatorTarget>>& Active();

    static void Publish(Publisher<IndicatorTarget>&);

private:
    void OnEnable() override;
    void OnDisable() override;
};

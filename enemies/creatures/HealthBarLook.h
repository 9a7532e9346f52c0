// Draws a creature's health bar over its head: the bar's fill, as the
// creature's damage sets it on its image, stretches the `Fill` box from the
// left end of the `Back` box.
#pragma once
#include "platform/engine/Component.h"

class Image;

class HealthBarLook : public Component {
public:
    Ref<Image> Bar;        // the filled image the creature's damage writes
    Ref<GameObject> Fill;  // a box spanning the bar at full health
    float Width = 1;       // the bar's length at full health, along the object's x

    static void Publish(Publisher<HealthBarLook>& p);

protected:
    void LateUpdate() override;
};

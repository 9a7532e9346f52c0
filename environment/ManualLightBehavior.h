// A light that flashes along a curve when told: a muzzle flash, a lightning
// stroke. The curve runs over GraphScaleX seconds and its value is divided by
// GraphScaleY; the light is left at the curve's last value.
#pragma once
#include "platform/engine/Component.h"
#include "platform/render/AnimationCurve.h"

class Light;

class ManualLightBehavior : public Component {
public:
    AnimationCurve LightCurve;
    float GraphScaleX = 1;  // seconds the flash lasts
    float GraphScaleY = 1;  // divisor of the curve's value
    bool isLightAnimationStarted = false;
    float startTime = 0;
    Ref<Light> lightSource;  // its own, taken when it starts

    void Play();

    static void Publish(Publisher<ManualLightBehavior>& p);

protected:
    void Start() override;
    void Update() override;
};

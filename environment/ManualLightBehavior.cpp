#include "environment/ManualLightBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Light.h"

void ManualLightBehavior::Start() { lightSource = GetComponent<Light>(); }

void ManualLightBehavior::Play() {
    startTime = Time::time();
    isLightAnimationStarted = true;
    // Played before its first frame (a shot on the frame it appears), it finds its light now.
    if (!lightSource) lightSource = GetComponent<Light>();
    if (Light* light = lightSource.get()) light->SetEnabled(true);
}

void ManualLightBehavior::Update() {
    if (!isLightAnimationStarted) return;
    const float t = Time::time() - startTime;
    // A scale of 0 would divide by nothing: the curve is read at its end, and undivided.
    const float at = GraphScaleX > 0 ? t / GraphScaleX : 1;
    const float divisor = GraphScaleY != 0 ? GraphScaleY : 1;
    if (Light* light = lightSource.get()) light->intensity = LightCurve.Evaluate(at) / divisor;
    if (t > GraphScaleX) isLightAnimationStarted = false;
}

void ManualLightBehavior::Publish(Publisher<ManualLightBehavior>& p) {
    p.Op("Play", &ManualLightBehavior::Play)
        .Field("GraphScaleX", &ManualLightBehavior::GraphScaleX)
        .Field("GraphScaleY", &ManualLightBehavior::GraphScaleY)
        .Field("isLightAnimationStarted", &ManualLightBehavior::isLightAnimationStarted);
}

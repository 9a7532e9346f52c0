/*
 * Copies the image's fill onto a box after the frame's updates, leaving the box alone when its
 * length is unchanged.
 */
#include "enemies/creatures/HealthBarLook.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

void HealthBarLook::Publish(Publisher<HealthBarLook>& p) {
    p.Field("Bar", &HealthBarLook::Bar).Field("Fill", &HealthBarLook::Fill).Field("Width", &HealthBarLook::Width);
}

void HealthBarLook::LateUpdate() {
    Image* bar = Bar.get();
    GameObject* fill = Fill.get();
    if (!bar || !fill) return;
    const float f = bar->fillAmount();
    Vector3 scale = fill->transform.LocalScale();
    if (scale.x == f * Width) return;
    scale.x = f * Width;
    fill->transform.SetLocalScale(scale);
    Vector3 at = fill->transform.LocalPosition();
    // Scaling works about the centre, so the box shifts left by half the lost length: at Width 1
    // and fill 0.6 it sits at -0.2 and still starts at -0.5.
    at.x = -(1 - f) * Width * 0.5f;
    fill->transform.SetLocalPosition(at);
}

#include "platform/ui/Image.h"

// NaN reads as empty rather than spreading into the draw.
void Image::SetFillAmount(float amount) { fillAmount_ = amount >= 0 ? Mathf::Clamp01(amount) : 0.0f; }

void Image::Publish(Publisher<Image>& p) {
    p.Inherit<Graphic>().Field("sprite", &Image::sprite).Field("fillAmount", &Image::fillAmount_);
}

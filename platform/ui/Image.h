// A picture: a sprite by name in a colour, filled from 0 to 1 (health bars,
// countdown rings).
#pragma once
#include <string>

#include "platform/ui/Graphic.h"

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
public:
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1

    static void Publish(Publisher<Image>& p);

private:
    float fillAmount_ = 1;
};

// Tints a control's picture: SetColor fades the graphic's colour to the new
// one over fadeDuration seconds of unscaled time (at once when 0), so a tint
// set during a pause still shows.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Color.h"

class Graphic;

class TintAnimator : public Component {
public:
    Ref<Graphic> target;  // the picture; the graphic on this object when not set
    float fadeDuration = 0;

    void SetColor(Color color);
    Color color() const { return tint_; }

    static void Publish(Publisher<TintAnimator>& p);

protected:
    void Awake() override;
    void Update() override;

private:
    Graphic* Target();
    Color from_ = Color::white();
    Color tint_ = Color::white();
    float elapsed_ = 0;
    bool fading_ = false;
};

/*
 * Fades a graphic's colour to a requested tint: SetColor applies it at once or starts a fade,
 * which Update carries on each frame until its time is up.
 */
#include "platform/input/TintAnimator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Graphic.h"

Graphic* TintAnimator::Target() {
    if (!target) target = GetComponent<Graphic>();
    return target.get();
}

void TintAnimator::Awake() {
    if (Graphic* g = Target()) from_ = tint_ = g->color;
}

void TintAnimator::SetColor(Color color) {
    Graphic* g = Target();
    tint_ = color;
    if (!g) return;
    if (fadeDuration <= 0) {
        g->color = color;
        fading_ = false;
        return;
    }
    // Starts from the colour now showing, so a new tint given in mid-fade carries on without a
    // jump.
    from_ = g->color;
    elapsed_ = 0;
    fading_ = true;
}

void TintAnimator::Update() {
    if (!fading_) return;
    Graphic* g = Target();
    if (!g) {
        fading_ = false;
        return;
    }
    elapsed_ += Time::unscaledDeltaTime();
    float t = elapsed_ / fadeDuration;
    g->color = Color::Lerp(from_, tint_, t);
    if (t >= 1) fading_ = false;
}

void TintAnimator::Publish(Publisher<TintAnimator>& p) { p.Field("fadeDuration", &TintAnimator::fadeDuration); }

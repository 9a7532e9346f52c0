/*
 * Replays one fade per enabling: OnEnable rewinds the clock and clears the image, then Update
 * computes the alpha from the elapsed time until it switches its own object off.
 */
#include "tutorial/ScreenFade.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"

void ScreenFade::OnEnable() {
    elapsed_ = 0;
    if (FadeImage) FadeImage->color.a = 0;
}

void ScreenFade::Update() {
    elapsed_ += Time::deltaTime();
    // With both times at 1, 0.25 s gives 0.25 and 1.5 s gives 0.5; the clamp catches the last
    // frame's overshoot below zero.
    float alpha = elapsed_ < FadeIn ? elapsed_ / FadeIn : 1 - (elapsed_ - FadeIn) / FadeOut;
    if (FadeImage) FadeImage->color.a = std::clamp(alpha, 0.0f, 1.0f);
    if (elapsed_ >= FadeIn + FadeOut) gameObject->SetActive(false);
}

// A full-screen fade that plays itself when shown: its image darkens over
// FadeIn seconds, clears over FadeOut seconds, and its object hides again
// (the guided tutorial shows it at each step change).
#pragma once
#include "platform/engine/Component.h"

class Image;

class ScreenFade : public Component {
public:
    Ref<Image> FadeImage;
    float FadeIn = 1;
    float FadeOut = 1;

    static void Publish(Publisher<ScreenFade>& p) {}

protected:
    void OnEnable() override;
    void Update() override;

private:
    float elapsed_ = 0;
};

// An on-screen swipe area: each frame its named axes read how far the touch
// on it moved since the last frame, times the sensitivity; 0 without movement.
// It clears the axes only after a frame it wrote them, so a script's value
// stands while the pad is not touched.
#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/PointerHandler.h"

class TouchPad : public Component, public PointerHandler {
public:
    std::string horizontalAxisName = "Mouse X";
    std::string verticalAxisName = "Mouse Y";
    float Xsensitivity = 0.1f;  // axis units per pixel
    float Ysensitivity = 0.1f;

    bool IsTouched() const { return pointer_ != -2; }
    void Release();

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

    static void Publish(Publisher<TouchPad>& p);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Write(float x, float y);
    int pointer_ = -2;
    Vector2 frameDelta_{0};  // drag gathered this frame, in pixels
    bool wrote_ = false;     // the axes hold a swipe that the next frame clears
    void NewFrame();
    int subscription_ = 0;
    int frameSubscription_ = 0;
};

// An on-screen joystick: a touch dragged from where it went down moves the
// named axes by the offset over MovementRange (each -1..1). The flying
// joystick reports as the keys W, A, S, D instead. ForceForward pushes it to
// full forward whatever the touch does, until HaltForward.
#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/PointerHandler.h"

enum class JoystickAxes { Both, OnlyHorizontal, OnlyVertical };

class Joystick : public Component, public PointerHandler {
public:
    float MovementRange = 100;  // pixels of drag for a full push
    JoystickAxes axesToUse = JoystickAxes::Both;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";
    bool reportAsKeys = false;   // W, A, S, D instead of axes
    float keyThreshold = 0.3f;   // the push beyond which a key counts as held

    void ForceForward();
    void HaltForward();
    bool IsForcedForward() const { return forcedForward_; }
    // The current push, each axis -1..1.
    float Horizontal() const { return horizontal_; }
    float Vertical() const { return forcedForward_ ? 1.0f : vertical_; }
    // Drops the touch and centres the stick.
    void Release();

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

    static void Publish(Publisher<Joystick>& p);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();
    void Track(Vector2 position);

    int pointer_ = -2;  // the touch that holds it; -2 for none
    Vector2 start_{0};
    float horizontal_ = 0, vertical_ = 0;
    bool forcedForward_ = false;
    int subscription_ = 0;
};

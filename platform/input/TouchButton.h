// An on-screen touch button: while a touch holds it, its named button (or its
// key, for the keyboard-like buttons) is held. It needs a graphic that takes
// touches on its object or below it.
#pragma once
#include <set>
#include <string>

#include "platform/engine/Component.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/PointerHandler.h"

class TouchButton : public Component, public PointerHandler {
public:
    std::string buttonName = "Fire";
    KeyCode key = KeyCode::None;  // when set, the button holds this key instead of a named button

    // Lets go of every touch it holds, so the button reads released until touched again.
    void ReleaseAllTouches();
    bool IsPressed() const { return !touches_.empty(); }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

    static void Publish(Publisher<TouchButton>& p);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Press();
    void Release();
    std::set<int> touches_;
    int subscription_ = 0;
};

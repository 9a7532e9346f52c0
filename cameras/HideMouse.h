// Desktop play: the cursor is held in the window and hidden; Escape lets it
// go and takes it again.
#pragma once
#include "platform/engine/Component.h"

class HideMouse : public Component {
public:
    bool MouseToggle = false;  // true: held and hidden

    static void Publish(Publisher<HideMouse>&);

protected:
    void Start() override;
    void Update() override;

private:
    void Apply();
};

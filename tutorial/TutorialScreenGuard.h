// Keeps the tutorial's screen in order around the pause screen: while time
// stands still none of the tutorial's buttons act, and while the opening or
// closing window is up the controls stay hidden (a resume brings them back).
#pragma once
#include "platform/engine/Component.h"

class CanvasGroup;

class TutorialScreenGuard : public Component {
public:
    Ref<CanvasGroup> Panels;  // the tutorial's canvas

    static void Publish(Publisher<TutorialScreenGuard>& p) {}

protected:
    void Update() override;
};

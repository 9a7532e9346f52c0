// Introduces the path-assist button once the controls are back on a quest:
// sits on the HUD layer and, each time that layer is shown while the player is
// on a quest, asks the hub for the path-assist introduction (which itself runs
// only on the first quest and only once). Wired to the HUD rather than to the
// call's continue button, so the hint's pointer never points at a button the
// hidden HUD does not show.
#pragma once
#include "platform/engine/Component.h"

class PathAssistIntroduction : public Component {
public:
    static void Publish(Publisher<PathAssistIntroduction>&) {}

protected:
    void OnEnable() override;
};

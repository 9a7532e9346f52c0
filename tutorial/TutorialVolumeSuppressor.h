// Silences the game when it first starts (the main menu turns it up again).
#pragma once
#include "platform/engine/Component.h"

class TutorialVolumeSuppressor : public Component {
public:
    static void Publish(Publisher<TutorialVolumeSuppressor>& p) {}

protected:
    void Start() override;
};

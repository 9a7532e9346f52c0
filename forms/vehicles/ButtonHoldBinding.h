// Binds the press and the release of a named on-screen button to two
// operations of a component (the nitro flame, lit while its button is held).
#pragma once
#include <string>

#include "platform/engine/Component.h"

class ButtonHoldBinding : public Component {
public:
    // Set in the scene.
    std::string buttonName;
    Ref<Component> target;
    std::string pressOperation, releaseOperation;

    static void Publish(Publisher<ButtonHoldBinding>&);

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Call(const std::string& operation);
    bool held_ = false;
};

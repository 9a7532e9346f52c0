// A placement aid for designers: set `isSet` while the scene is built and a
// copy of the ATM template appears as a child of this object at `LocalPos`,
// turned by `rotation`, named `nameOfObject`. It does nothing in play.
#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/World.h"

class SetATMChild : public Component {
public:
    bool isSet = false;
    Template ATMTemplate;  // builds the ATM object to copy
    Vector3 LocalPos{0};
    Vector3 rotation{0};  // Euler degrees, local
    std::string nameOfObject;

    // Called whenever its settings are edited: places the copy while the scene
    // is being built (design time), never while the game runs.
    void OnValidate();

    static void Publish(Publisher<SetATMChild>& p);
};

// Components that switch other objects as their own object comes and goes.
#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"

// Hides every listed object when it first runs.
class DisableWhenActive : public Component {
public:
    std::vector<Ref<GameObject>> DeactiveObjectsList;

protected:
    void Start() override;
};

// Calls its lists of named operations as its object is shown and hidden (a
// scene event list: the same listeners a button's click calls).
class OnEnableDisableGameObject : public Component {
public:
    ButtonClickedEvent onEnableGameObject;
    ButtonClickedEvent onDisableGameObject;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Shows the arrows when it is switched off (a quest marker leaving them behind).
class ActivateArrows : public Component {
public:
    Ref<GameObject> Arrows;

protected:
    void OnDisable() override;
};

// Shows the glow when it is switched off (a collected item leaving its sparkle).
class ActivateGlowParticles : public Component {
public:
    Ref<GameObject> GlowParticles;

protected:
    void OnDisable() override;
};

// The camera of a cut scene that films a form where it stands (the bike's
// introduction): shown, it takes the clearest of the four corners round its
// target, the designer's own first, and looks at it, so a wall beside the
// stand never fills the shot.
#pragma once
#include "platform/engine/Component.h"

class CutSceneShot : public Component {
public:
    // Set in the scene.
    Ref<GameObject> Target;  // what it films
    Vector3 Offset{3.5f, 1.8f, 3.5f};  // the preferred place, in the target's frame; the others mirror it
    float LookHeight = 0.8f;           // the point looked at, above the target's origin
    float Radius = 0.3f;               // keeps the near plane out of walls

    static void Publish(Publisher<CutSceneShot>& p);

protected:
    void OnEnable() override;
};

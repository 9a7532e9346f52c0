// A prop (a tree, a lamp post, a bin) that the player knocks over: it falls
// by physics, vanishes 3 s later, and stands again in its place once the
// player is more than CullDistance away from it.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Mathf.h"

class Rigidbody;

class TreePhysics : public Component {
public:
    bool Once = false;  // knocked by the player: falling
    bool Hit = false;   // vanished, waiting for the player to go
    Vector3 OriginalPosition{0};
    Quaternion OriginalRotation{1, 0, 0, 0};
    float CullDistance = 99;
    Ref<Rigidbody> RBody;  // its own, taken when created

    void ReactivateTree();
    void InactiveTree();

    static void Publish(Publisher<TreePhysics>& p);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void ShowProp(bool state);
};

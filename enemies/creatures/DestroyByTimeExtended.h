// On a cut-apart body: its direct children are the loose parts. Each time it
// is shown it puts itself away `lifeTime` seconds later: back under its owner
// (`myParent`), every part at the pose it had when first shown, and hidden,
// ready for the owner's next death.
#pragma once
#include <vector>

#include "platform/engine/Component.h"

class DestroyByTimeExtended : public Component {
public:
    float lifeTime = 5;  // seconds shown
    std::vector<Quaternion> robotPartsRotation;  // each part's local rotation, in child order
    std::vector<Vector3> robotPartsPosition;     // each part's local position, in child order
    Ref<GameObject> myParent;                    // the owner to return under

    // Reassembles the body under its owner and hides it; cancels a pending put-away.
    void DisableDestrucableRobot();
    void RestRobotPartsTransform();
    // Records the parts' poses, once: the assembled pose is the one to come back to.
    void GetRobotPartsTransform();

    static void Publish(Publisher<DestroyByTimeExtended>& p);

protected:
    void OnEnable() override;
};

#include "enemies/creatures/DestroyByTimeExtended.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody.h"

void DestroyByTimeExtended::Publish(Publisher<DestroyByTimeExtended>& p) {
    p.Op("DisableDestrucableRobot", &DestroyByTimeExtended::DisableDestrucableRobot)
        .Op("RestRobotPartsTransform", &DestroyByTimeExtended::RestRobotPartsTransform)
        .Op("GetRobotPartsTransform", &DestroyByTimeExtended::GetRobotPartsTransform)
        .Field("lifeTime", &DestroyByTimeExtended::lifeTime)
        .Field("myParent", &DestroyByTimeExtended::myParent);
}

void DestroyByTimeExtended::OnEnable() {
    GetRobotPartsTransform();
    // One put-away at a time: a body shown again starts its life over.
    CancelInvoke("DisableDestrucableRobot");
    Invoke("DisableDestrucableRobot", lifeTime);
}

void DestroyByTimeExtended::GetRobotPartsTransform() {
    // Appending at every showing would grow the lists without end, and only the first pose is ever restored.
    if (!robotPartsPosition.empty() || !robotPartsRotation.empty()) return;
    for (Transform* part : transform().Children()) {
        robotPartsPosition.push_back(part->LocalPosition());
        robotPartsRotation.push_back(part->LocalRotation());
    }
}

void DestroyByTimeExtended::DisableDestrucableRobot() {
    CancelInvoke("DisableDestrucableRobot");
    RestRobotPartsTransform();
    gameObject->SetActive(false);
}

void DestroyByTimeExtended::RestRobotPartsTransform() {
    transform().SetParent(myParent ? &myParent->transform : nullptr, false);
    transform().SetLocalPosition(Vec3::zero);
    transform().SetLocalRotation(Quat::identity);
    const std::vector<Transform*>& parts = transform().Children();
    for (size_t k = 0; k < parts.size(); ++k) {
        if (k < robotPartsPosition.size()) parts[k]->SetLocalPosition(robotPartsPosition[k]);
        if (k < robotPartsRotation.size()) parts[k]->SetLocalRotation(robotPartsRotation[k]);
        // Still, so the next showing starts from rest rather than from the last fall.
        if (auto* body = parts[k]->gameObject->GetComponent<Rigidbody>()) {
            body->velocity = Vec3::zero;
            body->angularVelocity = Vec3::zero;
        }
    }
}

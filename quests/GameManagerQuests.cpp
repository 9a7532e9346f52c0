// The hub's quest operations. The call countdowns and the announcement come
// with the calls and quest subjects; the session calls them already.
#include "platform/engine/GameObject.h"
#include "platform/packages/thirdperson/CharacterMotor.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "session/GameManager.h"

void GameManager::NextQuestApproaching() {}

void GameManager::CheckCallFirstTime() {}

void GameManager::CheckCallTime() {}

void GameManager::RotateTowardEnemies(Transform& rotateToTransform) {
    if (!PlayerRobotMode || !RobotPlayer) return;
    Vector3 target = rotateToTransform.Position();
    RobotPlayer->transform.LookAt(target);
    if (auto* motor = RobotPlayer->GetComponent<CharacterMotor>()) {
        motor->ResetBodyTarget();
        motor->SetBodyTarget(target, 8);
    }
    if (auto* camera = RobotCamera ? RobotCamera->GetComponentInChildren<ThirdPersonCamera>() : nullptr)
        camera->LockToPlayer();
}

void GameManager::PublishQuests(Publisher<GameManager>& p) {
    p.Op("NextQuestApproaching", &GameManager::NextQuestApproaching);
    ShowHubField(p, "CurrentQuest", &QuestFields::CurrentQuest);
    ShowHubField(p, "TotalNumberOfQuests", &QuestFields::TotalNumberOfQuests);
    ShowHubField(p, "CallScreenTimeFirstTime", &QuestFields::CallScreenTimeFirstTime);
    ShowHubField(p, "CallScreenTime", &QuestFields::CallScreenTime);
}

/*
 * Switches a hunter between driving and shooting, with the agent's enabled state as the switch.
 * EnemyGun's trigger callbacks turn the agent off when the player enters and on again when the
 * player leaves. Update chases while it is on and counts down to a shot while it is off; the shot
 * itself is fired from EnemyGun's OnTriggerStay, after Aim.
 */
#include "enemies/hunters/ChasingEnemyGun.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "session/GameManager.h"

void ChasingEnemyGun::Awake() { AI = GetComponent<NavMeshAgent>(); }

void ChasingEnemyGun::Update() {
    // Comes first so that, if the sensed collider has gone, the agent is back on and the chase
    // resumes in this same frame.
    WatchSensedPlayer();
    NavMeshAgent* agent = AI.get();
    if (agent && agent->Enabled()) {
        GameObject* player = HuntedPlayer();
        if (!player) return;
        if (agent->SetDestination(player->transform.Position())) {
            // An accepted destination rearms the message for the next time the mesh is lost.
            offMeshReported_ = false;
            return;
        }
        // Once a spell: a unit stranded off the mesh would otherwise fill the log every frame.
        if (!offMeshReported_) Debug::LogError("NOT ON NAVMESH");
        offMeshReported_ = true;
        return;
    }
    // Also reached by a unit with no agent, whose shot clock therefore runs every frame.
    CountDownShot();
}

void ChasingEnemyGun::PlayerEntered() {
    if (NavMeshAgent* agent = AI.get()) agent->SetEnabled(false);
    if (PoliceEnemy) RefreshWantedTimer();
}

void ChasingEnemyGun::PlayerStays(const GameObject& player) {
    Aim(player);
    if (PoliceEnemy) RefreshWantedTimer();
}

void ChasingEnemyGun::PlayerLeft() {
    if (NavMeshAgent* agent = AI.get()) agent->SetEnabled(true);
}

void ChasingEnemyGun::RefreshWantedTimer() const {
    if (GameManager* hub = GameManager::Instance.get()) hub->ResetWantedLevelTimer();
}

void ChasingEnemyGun::Publish(Publisher<ChasingEnemyGun>& p) {
    p.Field("AI", &ChasingEnemyGun::AI).Inherit<EnemyGun>().Field("PoliceEnemy", &ChasingEnemyGun::PoliceEnemy);
}

// On enemies that wait for a quest fight: they stand passive until the fight
// location raises OnActivateEnemyAI(true), then run at the player; an enemy's
// reset puts it back to waiting.
#pragma once
#include <vector>

#include "platform/engine/Component.h"

class Animator;
class EnemyAI;
class NavMeshAgent;

class ActivateEnemyAI : public Component {
public:
    Ref<NavMeshAgent> navMeshAgent;
    Ref<Animator> animator;
    Ref<EnemyAI> enemyAI;
    Ref<GameObject> CrossHair;

    // Tells every enabled waiting enemy to wake (true) or wait (false).
    static void OnActivateEnemyAI(bool state);
    static bool HasListeners();

    void ActivateAI(bool state);

    static void Publish(Publisher<ActivateEnemyAI>& p);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<Ref<ActivateEnemyAI>>& Listeners();
};

/*
 * Keeps one shared list of enabled waiting enemies and passes a wake or wait call on to them.
 * Components join the list in OnEnable and leave it in OnDisable; the broadcast calls ActivateAI
 * on those listed, which sets the gunman's patrol mode and the marker.
 */
#include "population/ActivateEnemyAI.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "population/EnemyAI.h"

// A local static is built on first use, so it is ready however early the first enemy is enabled.
std::vector<Ref<ActivateEnemyAI>>& ActivateEnemyAI::Listeners() {
    static std::vector<Ref<ActivateEnemyAI>> listeners;
    return listeners;
}

void ActivateEnemyAI::OnActivateEnemyAI(bool state) {
    // A copy: a woken enemy may switch others off while the call goes round.
    std::vector<Ref<ActivateEnemyAI>> listeners = Listeners();
    for (const Ref<ActivateEnemyAI>& listener : listeners)
        if (ActivateEnemyAI* enemy = listener.get()) enemy->ActivateAI(state);
}

bool ActivateEnemyAI::HasListeners() {
    auto& listeners = Listeners();
    // Empty references go first, so a true answer means a live enemy is listening.
    std::erase_if(listeners, [](const Ref<ActivateEnemyAI>& l) { return !l; });
    return !listeners.empty();
}

void ActivateEnemyAI::OnEnable() { Listeners().push_back(this); }

void ActivateEnemyAI::OnDisable() {
    std::erase_if(Listeners(), [this](const Ref<ActivateEnemyAI>& l) { return !l || l.get() == this; });
}

void ActivateEnemyAI::ActivateAI(bool state) {
    // Only waking fires a trigger; going back to waiting leaves the animator as it is.
    if (state)
        if (Animator* a = animator.get()) a->SetTrigger("Run");
    if (EnemyAI* gunman = enemyAI.get()) gunman->PatrolMode = !state;
    if (GameObject* marker = CrossHair.get()) marker->SetActive(state);
}

void ActivateEnemyAI::Publish(Publisher<ActivateEnemyAI>& p) {
    p.Op("ActivateAI", &ActivateEnemyAI::ActivateAI)
        .Field("navMeshAgent", &ActivateEnemyAI::navMeshAgent)
        .Field("animator", &ActivateEnemyAI::animator)
        .Field("enemyAI", &ActivateEnemyAI::enemyAI)
        .Field("CrossHair", &ActivateEnemyAI::CrossHair);
}

#include "enemies/creatures/CutMeshOnDeath.h"

#include <algorithm>
#include <limits>

#include "enemies/EnemiesSpawnScript.h"
#include "enemies/RandomDrop.h"
#include "enemies/creatures/DestroyByTimeExtended.h"
#include "platform/engine/GameObject.h"
#include "platform/packages/creature/CreatureAI.h"
#include "platform/ui/Image.h"
#include "session/GameManager.h"

namespace {
// Toward zero, and a hit beyond what an int holds takes all there is.
int Truncated(float amount) {
    constexpr float kLimit = static_cast<float>(std::numeric_limits<int>::max() / 2);
    if (!(amount == amount)) return 0;  // NaN hurts no one
    return static_cast<int>(std::clamp(amount, -kLimit, kLimit));
}
}  // namespace

void CutMeshOnDeath::Publish(Publisher<CutMeshOnDeath>& p) {
    p.Op("SpwanAnimals", &CutMeshOnDeath::SpwanAnimals)
        .Field("maxHealth", &CutMeshOnDeath::maxHealth)
        .Field("objectToCut", &CutMeshOnDeath::objectToCut)
        .Field("meshCutted", &CutMeshOnDeath::meshCutted)
        .Field("HealthCanvas", &CutMeshOnDeath::HealthCanvas)
        .Field("specialAttackImpactParticle", &CutMeshOnDeath::specialAttackImpactParticle)
        .Field("isDroid", &CutMeshOnDeath::isDroid);
}

void CutMeshOnDeath::Start() {
    m_CreatureAI = GetComponent<CreatureAI>();
    meshCutted = false;
    if (CreatureAI* creature = m_CreatureAI.get()) maxHealth = static_cast<float>(creature->startingHealth);
    if (GameObject* canvas = HealthCanvas.get()) canvas->SetActive(true);
}

void CutMeshOnDeath::OnEnable() {
    meshCutted = false;
    // Back from the pool before its last body went back together: gather it now,
    // so the body's pending put-away cannot take the next death's body early.
    if (GameObject* body = objectToCut.get(); body && body->ActiveSelf())
        if (auto* parts = body->GetComponent<DestroyByTimeExtended>()) parts->DisableDestrucableRobot();
}

void CutMeshOnDeath::TakeDamage(float damageAmount, bool specialAttackImpact) {
    CreatureAI* creature = m_CreatureAI.get();
    if (!creature) return;
    if (specialAttackImpact)
        if (GameObject* impact = specialAttackImpactParticle.get()) impact->SetActive(true);
    creature->TakeDamage(Truncated(damageAmount), CreatureAttacker::Player);
    ShowHealth();
    if (creature->health > 0) return;
    if (GameObject* canvas = HealthCanvas.get()) canvas->SetActive(false);
    StartCoroutine(CutSequence());
}

void CutMeshOnDeath::ShowHealth() {
    Image* bar = HealthBar.get();
    if (!HealthCanvas || !bar) return;
    // An empty bar for a maximum of 0 rather than a fraction of nothing.
    const float fraction = maxHealth > 0 ? static_cast<float>(m_CreatureAI->health) / maxHealth : 0.0f;
    bar->SetFillAmount(std::clamp(fraction, 0.0f, 1.0f));
}

void CutMeshOnDeath::OnHit(const HitRecord& hit) {
    if (enemyEffectParticles) Instantiate(enemyEffectParticles, hit.point, Quat::identity);
    TakeDamage(hit.damage, false);
}

Coroutine CutMeshOnDeath::CutSequence() {
    co_await WaitForSeconds(CutDelay);
    if (meshCutted) co_return;
    if (GameObject* body = objectToCut.get()) {
        body->SetActive(true);
        body->transform.SetParent(nullptr, true);
    }
    meshCutted = true;
    // This stops the coroutine at its next wait; the rest of the step runs.
    gameObject->SetActive(false);
    if (isDroid) {
        if (EnemiesSpawnScript* spawner = EnemiesSpawnScript::Instance.get()) spawner->ReduceSpawnAICount();
    } else if (GameManager* hub = GameManager::Instance.get()) {
        hub->RegisterQuestEnemyKill(&transform());
    }
    SpwanAnimals();
}

void CutMeshOnDeath::SpwanAnimals() { DropRandomPickUp(transform()); }

#include "population/GunShot.h"

#include "platform/engine/GameObject.h"
#include "platform/render/LineRenderer.h"
#include "session/GameManager.h"

void ShotStrikesPlayer(const Template& impact, float impactSeconds, Vector3 hitPoint, int damage,
                       LineRenderer* tracer) {
    // Each impact goes once it has played, so a long fight leaves none behind.
    if (impact) Destroy(Instantiate(impact, hitPoint, Quat::identity), impactSeconds);
    if (GameManager* hub = GameManager::Instance.get()) hub->PlayerDamage(damage);
    if (!tracer) return;
    tracer->SetPositionCount(2);
    tracer->SetPosition(0, tracer->transform().Position());
    tracer->SetPosition(1, hitPoint);
    tracer->gameObject->SetActive(true);
}

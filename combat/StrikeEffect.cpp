/*
 * Answers a trigger entry by an object with a listed tag: a spark burst, a metal sound and a
 * camera shake, where a missing sparks or sound object skips its own part alone.
 */
#include "combat/StrikeEffect.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"

void StrikeEffect::Publish(Publisher<StrikeEffect>& p) {
    p.Field("SparkCount", &StrikeEffect::SparkCount).Field("Shake", &StrikeEffect::Shake);
}

void StrikeEffect::OnTriggerEnter(Collider& other) {
    const std::string& tag = other.gameObject->tag;
    if (std::find(HitTags.begin(), HitTags.end(), tag) == HitTags.end()) return;
    if (ParticleSystem* sparks = Sparks.get()) {
        // Between the strike's centre and the nearest side of what it struck.
        Bounds b = other.bounds();
        Vector3 at = transform().Position();
        // Clamping the centre into the box gives the box's nearest point: at x = 0 with a box from
        // 2 to 4, onIt is 2 and the sparks go to 1.
        Vector3 onIt = glm::clamp(at, b.min(), b.max());
        sparks->transform().SetPosition((at + onIt) * 0.5f);
        sparks->gameObject->SetActive(true);
        sparks->Emit(SparkCount);
    }
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayMetalHitSound();
    if (Shake > 0) RenderSystem::Current().AddShake(Shake);
}

#include "combat/SpecialEffectLifetime.h"

#include "platform/engine/GameObject.h"

void SpecialEffectLifetime::OnEnable() {
    Invoke("EndEffect", Duration);
}

void SpecialEffectLifetime::OnDisable() {
    // Hidden early (the robot form was put away): the next showing counts afresh.
    CancelInvoke("EndEffect");
}

void SpecialEffectLifetime::EndEffect() {
    gameObject->SetActive(false);
}

void SpecialEffectLifetime::Publish(Publisher<SpecialEffectLifetime>& p) {
    p.Op("EndEffect", &SpecialEffectLifetime::EndEffect).Field("Duration", &SpecialEffectLifetime::Duration);
}

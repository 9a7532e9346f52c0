#include "common/DeactiveDelay.h"

#include "platform/engine/GameObject.h"

void DeactiveDelay::Awake() { _LifeTime = LifeTime; }

void DeactiveDelay::OnEnable() { Invoke("Deactivate", LifeTime); }

void DeactiveDelay::OnDisable() {
    // Hidden early by someone else: the next showing counts afresh, not from this one.
    CancelInvoke("Deactivate");
    LifeTime = _LifeTime;
}

void DeactiveDelay::Deactivate() { gameObject->SetActive(false); }

void DeactiveDelay::Publish(Publisher<DeactiveDelay>& p) {
    p.Op("Deactivate", &DeactiveDelay::Deactivate).Field("LifeTime", &DeactiveDelay::LifeTime);
}

/*
 * Keeps one marker reachable through Instance and times its win effect.
 */
#include "quests/MapPointer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

void MapPointer::Awake() {
    if (Instance && Instance != this) {
        Destroy(*gameObject);
        return;
    }
    Instance = this;
}

void MapPointer::OnDestroy() {
    // A rejected duplicate is destroyed too, so only the registered marker may clear Instance.
    if (Instance == this) Instance = nullptr;
}

void MapPointer::WinParticle() {
    if (winParticle) winParticle->SetActive(true);
    Invoke("Hide", 2);
}

void MapPointer::Hide() {
    if (winParticle) winParticle->SetActive(false);
}

void MapPointer::Publish(Publisher<MapPointer>& p) {
    p.Op("WinParticle", &MapPointer::WinParticle).Op("Hide", &MapPointer::Hide);
}

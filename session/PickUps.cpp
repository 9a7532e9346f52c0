/*
 * Runs one drop of a reusable pickup from activation to its end. Switching the object on starts
 * the expiry timer; a player's touch applies the kind's effect and switches the object off, while
 * expiry switches it off without the effect. Both ways pass through OnDisable, which resets the
 * drop for its next use. The base class owns this cycle, and the two kinds supply the effect and
 * the flag to clear, which lives on the game hub or the ammunition counter.
 */
#include "session/PickUps.h"

#include "audio/SoundManager.h"
#include "combat/AmmoCounter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "session/GameManager.h"
#include "session/SceneRefs.h"

namespace {
constexpr float kHealthDriftSpeed = 2;  // units a second along the pickup's facing

// Shows an effect at the active player, or says it is missing.
void ShowAtPlayer(const Ref<GameObject>& effect, const char* missingLine) {
    GameObject* particles = effect.get();
    if (!particles) {
        Debug::Log(missingLine);
        return;
    }
    // Without a hub or an active player the effect still shows, at the place where it last stood.
    if (GameManager* hub = GameManager::Instance.get(); hub && hub->ActivePlayer)
        particles->transform.SetPosition(hub->ActivePlayer->transform.Position());
    particles->SetActive(true);
}
}  // namespace

void PickUp::OnEnable() {
    // OnDisable puts this value back, so a life time changed during one drop does not carry over
    // to the next.
    _AutoDestructSaveTime = AutoDestructTime;
    // A reused pickup starts a fresh life: an earlier drop's expiry must not end it.
    CancelInvoke("AutoDestruct");
    Invoke("AutoDestruct", AutoDestructTime);
}

void PickUp::OnDisable() {
    PickedUp = false;
    ClearActiveFlag();
    AutoDestructTime = _AutoDestructSaveTime;
    CancelInvoke("AutoDestruct");
}

void PickUp::OnTriggerEnter(Collider& other) {
    // The taken flag keeps a second collider of the same player from taking the drop twice.
    if (!other.CompareTag("Player") || PickedUp) return;
    Take();
    // Must come before the object is switched off: OnDisable clears the flag, and setting it
    // afterwards would leave it true, so the next drop could be neither taken nor expired.
    PickedUp = true;
    gameObject->SetActive(false);
}

void PickUp::AutoDestruct() {
    if (PickedUp) return;
    ClearActiveFlag();
    gameObject->SetActive(false);
}

void PickUp::Publish(Publisher<PickUp>& p) {
    p.Op("AutoDestruct", &PickUp::AutoDestruct)
        .Field("PickedUp", &PickUp::PickedUp)
        .Field("AutoDestructTime", &PickUp::AutoDestructTime);
}

void HealthPickUp::Update() {
    // Scaled by the frame's time: a frame of 0.02 seconds moves it 0.04 units.
    transform().Translate(Vec3::forward * (kHealthDriftSpeed * Time::deltaTime()));  // along its own facing
}

// Without a hub there is no effect, yet OnTriggerEnter still ends the drop.
void HealthPickUp::Take() {
    GameManager* hub = GameManager::Instance.get();
    if (!hub) return;
    hub->AddHealth(HealthPoints);
    hub->HealthPickUpActive = false;
    ShowAtPlayer(hub->HealthReviveParticles, "-NO HEALTH REGENERATION PARTICLES EXIST-");
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayHealthPickUpSound();
}

void HealthPickUp::ClearActiveFlag() {
    if (GameManager* hub = GameManager::Instance.get()) hub->HealthPickUpActive = false;
}

void HealthPickUp::Publish(Publisher<HealthPickUp>& p) {
    p.Inherit<PickUp>().Field("HealthPoints", &HealthPickUp::HealthPoints);
}

void AmmoPickUp::Take() {
    AmmoCounter* counter = AmmoCounter::Instance.get();
    if (!counter) {
        Debug::LogError("AmmoPickUp: no AmmoCounter in the scene");
        return;
    }
    counter->AddAmmoClip();
    counter->AmmoPickUpActive = false;
    ShowAtPlayer(counter->AmmoReviveParticles, "-NO AMMO REGENERATION PARTICLES EXIST-");
    // The notice is switched on only when it is not already up.
    if (counter->AmmoTextFlash && !counter->AmmoTextFlash->ActiveSelf()) counter->AmmoTextFlash->SetActive(true);
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayAmmoReloadSound();
}

void AmmoPickUp::ClearActiveFlag() {
    if (AmmoCounter* counter = AmmoCounter::Instance.get()) counter->AmmoPickUpActive = false;
}

void AmmoPickUp::Publish(Publisher<AmmoPickUp>& p) { p.Inherit<PickUp>(); }

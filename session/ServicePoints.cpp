/*
 * Serves the player at three kinds of trigger, which run through the same cycle. An entry first
 * needs the hub, then TakeUse claims the point, the reward goes to the hub with its sound and
 * prompt, and Invoke schedules the recharge method, which calls MakeReady. Once is the state that
 * blocks a second reward during the rest. MakeReady is the one place here that clears it, so a
 * served point depends on that scheduled call to work again.
 */
#include "session/ServicePoints.h"

#include "audio/SoundManager.h"
#include "combat/AmmoCounter.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider.h"
#include "platform/services/Analytics.h"
#include "platform/services/PlayerPrefs.h"
#include "session/GameManager.h"
#include "session/PrefKeys.h"
#include "session/SceneRefs.h"

namespace {
SoundManager* Sound() { return SoundManager::Instance.get(); }

// A first-use key: written once, unless the developer override keeps the
// prompts coming. True while the key is still 0 (a first use).
bool FirstUse(GameManager& hub, const char* key) {
    // The default of 0 makes a key that was never written count as unused.
    if (PlayerPrefs::GetInt(key, 0) != 0) return false;
    if (!hub.DeveloperTutorialWindowOverride) PlayerPrefs::SetInt(key, 1);
    return true;
}
}  // namespace

bool ServicePoint::TakeUse(Collider& other) {
    if (!other.CompareTag("Player") || Once) return false;
    // Set before the caller gives any reward, so another entry during the rest fails the test
    // above.
    Once = true;
    SetActive(Particles, false);
    return true;
}

void ServicePoint::MakeReady() {
    Once = false;
    SetActive(Particles, true);
}

void ServicePoint::Publish(Publisher<ServicePoint>& p) { p.Field("Once", &ServicePoint::Once); }

void ATMTrigger::OnTriggerEnter(Collider& other) {
    GameManager* hub = GameManager::Instance.get();
    // The hub is tested before TakeUse because TakeUse marks the point busy: in the other order, a
    // missing hub would leave it busy with no recharge scheduled.
    if (!hub || !TakeUse(other)) return;
    hub->AddCoinsByATM();
    if (SoundManager* sound = Sound()) sound->PlayATMSound();
    SetActive(CoinShower, true);
    // The key is marked here rather than through FirstUse because the box below does not depend on
    // the answer.
    if (PlayerPrefs::GetInt(PrefKeys::ATMTutorial, 0) == 0 && !hub->DeveloperTutorialWindowOverride)
        PlayerPrefs::SetInt(PrefKeys::ATMTutorial, 1);
    hub->ShowInteractableTutorialBox(3);  // at every use
    Analytics::LogEvent("ATMAccessed");
    // The method is named by text, so this string has to match the Op name in Publish.
    Invoke("RechargeATM", ATMRechargeTime);
}

void ATMTrigger::RechargeATM() { MakeReady(); }

void ATMTrigger::Publish(Publisher<ATMTrigger>& p) {
    p.Inherit<ServicePoint>()
        .Op("RechargeATM", &ATMTrigger::RechargeATM)
        .Field("ATMRechargeTime", &ATMTrigger::ATMRechargeTime);
}

void FoodStallTrigger::OnTriggerEnter(Collider& other) {
    GameManager* hub = GameManager::Instance.get();
    if (!hub || !TakeUse(other)) return;
    hub->AddHealth(HealthPoints);
    if (SoundManager* sound = Sound()) sound->PlayHealthPickUpSound();
    if (SalesWoman) SalesWoman->SetTrigger("GiveHealth");
    if (FirstUse(*hub, PrefKeys::HealthStandTutorial)) {
        hub->ShowInteractableTutorialBox(1);
        Analytics::LogEvent("FoodStallAccessed");
    }
    Invoke("RechargeFoodStall", FoodStallRechargeTime);
}

void FoodStallTrigger::RechargeFoodStall() { MakeReady(); }

void FoodStallTrigger::Publish(Publisher<FoodStallTrigger>& p) {
    p.Inherit<ServicePoint>()
        .Op("RechargeFoodStall", &FoodStallTrigger::RechargeFoodStall)
        .Field("FoodStallRechargeTime", &FoodStallTrigger::FoodStallRechargeTime)
        .Field("HealthPoints", &FoodStallTrigger::HealthPoints);
}

void EnergyChargerTrigger::OnTriggerEnter(Collider& other) {
    GameManager* hub = GameManager::Instance.get();
    if (!hub || !TakeUse(other)) return;
    hub->AddEnergy(1000);  // a full charge; it re-enables the energy abilities
    if (SoundManager* sound = Sound()) sound->PlayEnergyChargerSound();
    if (FirstUse(*hub, PrefKeys::EnergyChargerTutorial)) hub->ShowInteractableTutorialBox(2);
    // A missing counter is logged without returning: the energy is already given, and the recharge
    // below still has to be scheduled or the point would stay busy.
    if (AmmoCounter* counter = hub->AmmoCounterWindow.get())
        counter->RechargeAmmo();
    else
        Debug::LogError("EnergyChargerTrigger: no AmmoCounter to refill");
    Analytics::LogEvent("EnergyChargerAccessed");
    Invoke("RechargeEnergyCharger", EnergyRechargeTime);
}

void EnergyChargerTrigger::RechargeEnergyCharger() { MakeReady(); }

void EnergyChargerTrigger::Publish(Publisher<EnergyChargerTrigger>& p) {
    p.Inherit<ServicePoint>()
        .Op("RechargeEnergyCharger", &EnergyChargerTrigger::RechargeEnergyCharger)
        .Field("EnergyRechargeTime", &EnergyChargerTrigger::EnergyRechargeTime);
}

// The hub's side of the economy: the ATM's pay-out and the drops of the
// city's reusable pickups.
#include "common/Saturating.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/services/PlayerPrefs.h"
#include "session/GameManager.h"
#include "session/PrefKeys.h"

namespace {
constexpr int kCoinsPerATM = 100;

// One of each kind exists: a drop while it is out is lost.
void DropPickUp(const Ref<GameObject>& object, bool& active, Transform& Position, const char* kind) {
    // The flag decides, not the object's own state, so whatever ends a drop must clear it or the
    // kind can never be dropped again. HealthPickUp does so through ClearActiveFlag.
    if (active) return;
    GameObject* pickup = object.get();
    // The flag stays false here, so a later drop tries again and logs again.
    if (!pickup) {
        Debug::LogError(std::string("GameManager: no ") + kind + " in the scene to drop");
        return;
    }
    // Placed before it is switched on, so it never shows at its last spot. The identity rotation
    // also sets the course of a health pickup, which drifts along its own facing.
    pickup->transform.SetPositionAndRotation(Position.Position(), Quat::identity);
    pickup->SetActive(true);
    active = true;
}
}  // namespace

void GameManager::AddCoinsByATM() {
    Coins = SaturatingAdd(Coins, kCoinsPerATM);
    UpdateCounterTexts();
    // The whole balance is written, not the 100 just earned, so Coins must already hold the stored
    // balance when this is called.
    PlayerPrefs::SetInt(PrefKeys::Coins, Coins);
    PlayerPrefs::Save();  // earned coins survive a crash
    ShowNotice(CoinsFlashText);
}

void GameManager::ActivateHealthPickUp(Transform& Position) {
    DropPickUp(HealthPickUpObject, HealthPickUpActive, Position, "HealthPickUpObject");
}
void GameManager::ActivateGoatPickUp(Transform& Position) { DropPickUp(GoatObject, GoatActive, Position, "GoatObject"); }
void GameManager::ActivateSwanPickUp(Transform& Position) { DropPickUp(SwanObject, SwanActive, Position, "SwanObject"); }
void GameManager::ActivateDeerPickUp(Transform& Position) { DropPickUp(DeerObject, DeerActive, Position, "DeerObject"); }
void GameManager::ActivateChickenPickUp(Transform& Position) {
    DropPickUp(ChickenObject, ChickenActive, Position, "ChickenObject");
}

// The drop methods are not published here, only the flags that tell which kinds are out.
void GameManager::PublishEconomy(Publisher<GameManager>& p) {
    p.Op("AddCoinsByATM", &GameManager::AddCoinsByATM);
    ShowHubField(p, "HealthPickUpActive", &EconomyFields::HealthPickUpActive);
    ShowHubField(p, "GoatActive", &EconomyFields::GoatActive);
    ShowHubField(p, "SwanActive", &EconomyFields::SwanActive);
    ShowHubField(p, "DeerActive", &EconomyFields::DeerActive);
    ShowHubField(p, "ChickenActive", &EconomyFields::ChickenActive);
}

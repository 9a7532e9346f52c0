/*
 * Handles the stand vehicles around a ride. Mounting fills a list in the hub with the vehicles it
 * hides, and dismounting shows that list again, so the list must survive the ride. The bike also
 * has a cutscene that swaps its camera and controls out and back.
 */
#include "forms/FormRides.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "session/GameManager.h"
#include "session/PrefKeys.h"
#include "session/SceneRefs.h"

namespace {
constexpr float kBikeCutsceneSeconds = 16;

struct StandParts {
    const char* tag;
    std::vector<Ref<GameObject>>& kept;
    Ref<GameObject>& parked;
    Ref<GameObject>& ridden;
    Vector3 parkOffset;  // from the ridden vehicle to the parked one
};

// The references point into the hub, so changes to kept last beyond the call.
StandParts StandOf(GameManager& hub, Stand stand) {
    if (stand == Stand::Bike) return {"StandBike", hub.Bikes, hub.Bike, hub.BikePlayer, {3, 0, 0}};
    return {"StandRickshaw", hub.Rickshaws, hub.Rickshaw, hub.RickshawPlayer, {2, -2, 0}};
}
}  // namespace

void MountStand(GameManager& hub, Stand stand) {
    StandParts s = StandOf(hub, stand);
    // Starts afresh, so vehicles from an earlier ride do not pile up.
    s.kept.clear();
    for (GameObject* vehicle : GameObject::FindGameObjectsWithTag(s.tag)) {
        s.kept.push_back(vehicle);
        vehicle->SetActive(false);
    }
    if (stand == Stand::Bike) {
        // The flag is stored as the cutscene starts, not when it ends, so later rides skip it.
        if (PlayerPrefs::GetInt(PrefKeys::BikeCutscene, 0) == 0) {
            hub.BikeCutsceneon();
            // Called by name after 16 seconds: the string must match the name given in
            // PublishForms.
            hub.Invoke("BikeCutsceneoff", kBikeCutsceneSeconds);
            PlayerPrefs::SetInt(PrefKeys::BikeCutscene, 1);
        }
        if (hub.CoinsText) hub.CoinsText->text = std::to_string(hub.Coins);
        PlayerPrefs::SetInt(PrefKeys::Coins, hub.Coins);
        PlayerPrefs::Save();
    }
    // The stand's ride-in button and panel: hidden with every transformation's (RunFormChange).
}

void DismountStand(GameManager& hub, Stand stand) {
    StandParts s = StandOf(hub, stand);
    // Hidden objects cannot be found by tag: the ones hidden on getting on are kept for this.
    for (GameObject* vehicle : GameObject::FindGameObjectsWithTag(s.tag))
        if (std::find(s.kept.begin(), s.kept.end(), Ref<GameObject>(vehicle)) == s.kept.end()) s.kept.push_back(vehicle);
    for (const Ref<GameObject>& vehicle : s.kept) SetActive(vehicle, true);
    if (GameObject* parked = s.parked.get(); parked && s.ridden) {
        // The offset follows the world axes, not the vehicle's heading: a bike left at (10, 0, 5)
        // is parked at (13, 0, 5), a rickshaw at (10, 2, 5) at (12, 0, 5).
        parked->transform.SetPosition(s.ridden->transform.Position() + s.parkOffset);
        parked->SetActive(true);
    }
}

void GameManager::BikeCutsceneon() {
    SetActive(BikeCutScene, true);
    SetActive(BikeCamera, false);
    SetActive(UserInterface, false);
    SetActive(BikeControls, false);
    // Pauses all game audio, not just the bike's, until BikeCutsceneoff lifts it.
    AudioListener::SetPause(true);
}

void GameManager::BikeCutsceneoff() {
    SetActive(BikeCutScene, false);
    SetActive(BikeCamera, true);
    SetActive(UserInterface, true);
    SetActive(BikeControls, true);
    AudioListener::SetPause(false);
}

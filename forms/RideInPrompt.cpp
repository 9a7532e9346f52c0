/*
 * Switches a stand's button and panel from the collider and references handed in with each call,
 * and keeps no state of its own. Hiding goes through Hide, which may be called again when the
 * prompt is already hidden. HideAll takes its references from the two stands' Instance instead.
 */
#include "forms/RideInPrompt.h"

#include "forms/BikeInstitate.h"
#include "forms/RickshawInstitate.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "session/GameManager.h"
#include "session/SceneRefs.h"

namespace RideInPrompt {
namespace {
// An empty button reference is skipped, so callers pass theirs on unchecked.
void ShowButton(const Ref<Button>& rideIn, bool shown) {
    if (rideIn) rideIn->gameObject->SetActive(shown);
}
}  // namespace

void OnEnter(Collider& other, const Ref<Button>& rideIn, const Ref<GameObject>& confirm) {
    if (!other.CompareTag("Player")) return;
    GameManager* hub = GameManager::Instance.get();
    if (!hub || !hub->PlayerRobotMode) return;  // only the robot gets on
    SetActive(confirm, true);
    ShowButton(rideIn, true);
}

void OnExit(Collider& other, const Ref<Button>& rideIn, const Ref<GameObject>& confirm) {
    if (other.CompareTag("Player")) Hide(rideIn, confirm);
}

void Hide(const Ref<Button>& rideIn, const Ref<GameObject>& confirm) {
    ShowButton(rideIn, false);
    SetActive(confirm, false);
}

void HideAll() {
    // A stand with no Instance is passed over, and the other one is still hidden.
    if (BikeInstitate* bike = BikeInstitate::Instance.get()) Hide(bike->BikeRideIn, bike->bikeConfirm);
    if (RickshawInstitate* rickshaw = RickshawInstitate::Instance.get())
        Hide(rickshaw->RickshawRideIn, rickshaw->RickshawConfirm);
}
}  // namespace RideInPrompt

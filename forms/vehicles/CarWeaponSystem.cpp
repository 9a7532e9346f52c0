/*
 * Polls the fire button each frame and starts a firing sequence for each frame it is held. A
 * vehicle's sequence fires and ends at once, while a carried gun's waits as a coroutine that
 * letting go or leaving the form can still cancel. StickyControl shuts the polling off between
 * OnDisable and the next OnEnable.
 */
#include "forms/vehicles/CarWeaponSystem.h"

#include "platform/engine/GameObject.h"
#include "platform/input/CrossPlatformInputManager.h"
#include "platform/packages/launchers/WeaponLauncher.h"
#include "platform/packages/thirdperson/CharacterMotor.h"
#include "platform/packages/thirdperson/ThirdPersonInput.h"

namespace {
const std::string kFireButton = "MachineGunFire";
constexpr float kCarriedBodyTurnSpeed = 8;
constexpr float kCarriedAimDelay = 1;  // seconds from aiming to the shots of a carried gun
}  // namespace

void CarWeaponSystem::Publish(Publisher<CarWeaponSystem>& p) {
    p.Op("ShootBullets", &CarWeaponSystem::ShootBullets)
        .Op("ShootMissile", &CarWeaponSystem::ShootMissile)
        .Field("isVehicleWeapon", &CarWeaponSystem::isVehicleWeapon)
        .Field("StickyControl", &CarWeaponSystem::StickyControl);
}

// The button is registered under the name that Update polls and OnDisable releases.
void CarWeaponSystem::Awake() { CrossPlatformInputManager::RegisterVirtualButton(kFireButton); }

void CarWeaponSystem::Start() {
    Motor = GetComponent<CharacterMotor>();
    Controller = GetComponent<ThirdPersonInput>();
}

void CarWeaponSystem::OnEnable() { StickyControl = false; }

void CarWeaponSystem::OnDisable() {
    StickyControl = true;
    // The button is known by name and not owned by this object, so it is let go here in case its
    // own release does not arrive.
    CrossPlatformInputManager::SetButtonUp(kFireButton);
    StopAllCoroutines();  // a carried gun's shots still waiting go with the form
}

void CarWeaponSystem::Update() {
    if (StickyControl) return;
    if (CrossPlatformInputManager::GetButton(kFireButton)) {
        // Sequences overlap for a carried gun: held for 2 s, it fires through the last second;
        // held for half a second, it fires nothing.
        ShootBullets();
    } else if (!isVehicleWeapon) {
        StopAllCoroutines();  // let go: the shots still waiting for their aim are dropped
    }
}

void CarWeaponSystem::ShootBullets() { StartCoroutine(FiringSequence()); }

Coroutine CarWeaponSystem::FiringSequence() {
    if (isVehicleWeapon) {
        FireBothGuns();
        co_return;
    }
    // A missing controller or motor skips the aiming alone; the shots still follow after the
    // delay.
    if (ThirdPersonInput* input = Controller.get()) {
        if (CharacterMotor* motor = Motor.get()) {
            // Each new sequence sets the targets afresh, so the aim follows the controller while
            // the button is held.
            motor->SetBodyTarget(input->bodyTargetInput, kCarriedBodyTurnSpeed);
            motor->SetAimTarget(input->aimTargetInput);
        }
    }
    co_await WaitForSeconds(kCarriedAimDelay);
    FireBothGuns();
}

void CarWeaponSystem::FireBothGuns() {
    // The launchers are checked separately, so one gun fires without the other.
    if (WeaponLauncher* a = MiniGunLauncherA.get()) a->Fire();
    if (WeaponLauncher* b = MiniGunLauncherB.get()) b->Fire();
}

void CarWeaponSystem::ShootMissile() {
    if (WeaponLauncher* missile = Missile.get()) missile->Fire();
}

// The city's combat: the robot's melee and guns, the gun slots' HUD and
// inventory screen, the ammunition counter and its pickup, and a blaster
// turret by the start firing into the nearest block; the robot's special
// moves with their buttons, and parked dummy cars to try them on.
#include "combat/AmmoCounter.h"
#include "combat/CharacterCombatController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/input/TouchButton.h"
#include "platform/packages/thirdperson/Gun.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "platform/packages/thirdperson/ThirdPersonInput.h"
#include "scenes/city/CityGenerator.h"
#include "scenes/combat/CombatHud.h"
#include "scenes/combat/CombatParts.h"
#include "scenes/combat/CombatPieces.h"
#include "scenes/combat/SpecialParts.h"
#include "session/GameManager.h"

namespace {
constexpr Color kAmmoColor{1.0f, 0.85f, 0.2f, 1};

// The one ammunition pickup, hidden until a victim drops it.
GameObject& AmmoPickUp() {
    GameObject& pickup = AmmoCrate("AmmoPickUp", kAmmoColor);
    AddTriggerSphere(pickup, 1.0f);
    pickup.SetActive(false);
    return pickup;
}

void ArmRobot(GameManager& hub, AmmoCounter& counter) {
    GameObject* robot = hub.RobotPlayer.get();
    ThirdPersonInput* input = hub.TPI.get();
    if (!robot || !input) {
        Debug::LogError("City combat: no robot with its input to arm");
        return;
    }
    CharacterCombatController& melee = AddRobotMelee(*robot, false);
    if (hub.RobotCamera) melee.CharacterCam = hub.RobotCamera->GetComponent<ThirdPersonCamera>();
    GameObject* kickButton = nullptr;
    if (GameObject* controls = hub.RobotControls.get())
        kickButton = &BuildSpecialMoveButtons(hub, melee, controls->transform);
    AddRobotSpecials(melee, kickButton);
    hub.BloodSpatter = &specialscene::BloodSpatter();
    for (size_t i = 0; i < input->Guns.size() && i < kRobotGunDamage.size(); ++i) {
        Gun* gun = input->Guns[i].get();
        if (!gun) continue;
        gun->damage = kRobotGunDamage[i];
        counter.Weapons[i] = gun->gameObject;
    }
    counter.AmmoReviveParticles =
        &MuzzleFlash("AmmoReviveParticles", robot->transform, {0, 1, 0}, kAmmoColor);
}

// The melee and fire buttons that the gun slots swap.
void FindSlotButtons(GameManager& hub) {
    if (GameObject* controls = hub.RobotControls.get())
        if (Transform* melee = controls->transform.Find("MeleeButton")) hub.PunchButton = melee->gameObject;
    if (hub.ShootButton) hub.ShootingButton = hub.ShootButton->gameObject;
    if (!hub.PunchButton || !hub.ShootingButton)
        Debug::LogError("City combat: the robot's melee or fire button is missing");
}
}  // namespace

void BuildCityCombat(GameManager& hub, const CityLayout& city, Transform& hud, Transform& screens) {
    auto& counter = GameObject::Create("AmmoCounter").AddComponent<AmmoCounter>();
    hub.AmmoCounterWindow = &counter;
    counter.AmmoPickUpObject = &AmmoPickUp();
    counter.AmmoTextFlash = &BuildAmmoNotice(hud);
    ArmRobot(hub, counter);

    FindSlotButtons(hub);
    if (GameObject* controls = hub.RobotControls.get()) BuildGunButton(hub, controls->transform);
    if (GameObject* fire = hub.ShootingButton.get()) BuildAmmoCounterTexts(counter, fire->transform);
    BuildInventoryScreen(hub, screens);

    // Across the pavement from the start, aimed at the block behind it.
    const Quaternion facing = Quat::Euler(0, city.playerStartHeading, 0);
    const Vector3 side = facing * Vec3::right;
    BlasterTurret("BlasterTurret", city.playerStart + side * 3.0f + Vec3::up * 3.0f,
                  city.playerStartHeading + 90);
    BuildDummyCars(city);
}

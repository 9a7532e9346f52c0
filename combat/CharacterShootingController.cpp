/*
 * Holding the fire button runs Aim every frame: it casts a ray through the view's centre, turns
 * the robot when the ray lands on a different collider, and fires if a shot is armed. A press by
 * itself only sets an animator trigger; the shot waits for Shoot, which ActivateGunMuzzle raises
 * and FireAt clears. FireAt shows the impact, line and sound, then picks the victim's health
 * component by tag. DeactivateGunMuzzle hides the flash and line, and SelectGun changes which
 * muzzle and line the other methods use.
 */
#include "combat/CharacterShootingController.h"

#include "audio/SoundManager.h"
#include "combat/DamageTargets.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/input/CrossPlatformInputManager.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "session/SceneRefs.h"

namespace CPI = CrossPlatformInputManager;

namespace {
constexpr const char* kFireButton = "RobotGunFire";

// What the shot does by the tag of the collider it struck.
struct TagDamage {
    const char* tag;
    const char* healthClass;
};
// The struck collider's tag picks the health component to look for. A collider with none of these
// tags still gets the impact effect, line and sound, but no damage.
constexpr TagDamage kVictims[] = {
    {"TrafficCar", "TrafficCarHealth"},
    {"Enemy", "EnemyHealth"},
    {"NPC", "CivilianHealth"},
    {"Police", "PoliceCarHealth"},
};
}  // namespace

void CharacterShootingController::Awake() {
    AnimationController = GetComponent<Animator>();
}

void CharacterShootingController::Update() {
    Animator* animator = AnimationController.get();
    if (CPI::GetButtonDown(kFireButton) && animator) {
        // The opposite trigger is cleared first, so that an Idle not yet consumed cannot pull the
        // animator back out of the shot. The release below does the same the other way round.
        animator->ResetTrigger("Idle");
        animator->SetTrigger("RifleShoot");
    }
    if (CPI::GetButton(kFireButton)) Aim();
    if (CPI::GetButtonUp(kFireButton)) {
        if (animator) {
            animator->ResetTrigger("RifleShoot");
            animator->SetTrigger("Idle");
        }
        if (ThirdPersonCamera* cam = CharacterCam.get()) cam->distance = ReleasedCameraDistance;
    }
}

void CharacterShootingController::Aim() {
    Camera* view = Camera::main();
    if (!view) return;
    // Viewport coordinates run from 0 to 1, so 0.5, 0.5 is the centre at any resolution.
    Ray ray = view->ViewportPointToRay({0.5f, 0.5f, 0});
    RaycastHit hit;
    if (!Physics::Raycast(ray.origin, ray.direction, hit, Mathf::Infinity, LayersToRaycast,
                          QueryTriggerInteraction::Ignore))
        return;
    Collider* struck = hit.collider.get();
    // The robot's own height replaces the hit's, so LookAt turns it without tilting: with the
    // robot at height 0 and a hit at (3, 5, 4), it faces (3, 0, 4).
    Vector3 aimPoint{hit.point.x, transform().Position().y, hit.point.z};
    // The robot turns only when the aim moves onto another collider.
    if (!CollisionBody || CollisionBody.get() != struck) {
        CollisionBody = struck;
        transform().LookAt(aimPoint);
    }
    // If the ray strikes nothing, Aim has already returned, so an armed shot stays armed until a
    // later frame's ray hits something.
    if (Shoot) FireAt(hit);
}

// The hit must come from a successful raycast, because its collider is dereferenced directly. The
// effect, line and sound are each skipped when not set.
void CharacterShootingController::FireAt(const RaycastHit& hit) {
    Collider& target = *hit.collider;
    const Vector3 point = hit.point;
    Debug::Log(hit.gameObject()->name);
    if (GunHit) Instantiate(GunHit, point, Quat::identity);
    if (LineRenderer* line = TargetLine.get()) {
        line->SetPositionCount(2);
        line->SetPosition(0, line->transform().Position());
        line->SetPosition(1, point);
        line->gameObject->SetActive(true);
    }
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayShootSound();
    for (const TagDamage& victim : kVictims) {
        if (!target.CompareTag(victim.tag)) continue;
        // The tag is read from the struck collider's object, but the health component may sit on a
        // parent, since DealDamageTo climbs the hierarchy.
        DealDamageTo(*target.gameObject, victim.healthClass, ShotDamage);
        break;
    }
    Shoot = false;  // one shot per arming
}

void CharacterShootingController::ActivateGunMuzzle() {
    SetActive(GunMuzzle, true);
    Shoot = true;
}

void CharacterShootingController::DeactivateGunMuzzle() {
    SetActive(GunMuzzle, false);
    if (LineRenderer* line = TargetLine.get()) line->gameObject->SetActive(false);
}

void CharacterShootingController::SelectGun(int i) {
    // The index must fit both lists: with four muzzles and three lines, gun 3 is refused and the
    // current pair stays. A valid call only swaps the references and switches neither pair on or
    // off.
    if (i < 0 || i >= static_cast<int>(GunMuzzles.size()) || i >= static_cast<int>(TargetLines.size())) {
        Debug::LogError("CharacterShootingController: no muzzle and line for gun " + std::to_string(i));
        return;
    }
    GunMuzzle = GunMuzzles[i];
    TargetLine = TargetLines[i];
}

void CharacterShootingController::Publish(Publisher<CharacterShootingController>& p) {
    p.Op("ActivateGunMuzzle", &CharacterShootingController::ActivateGunMuzzle)
        .Op("DeactivateGunMuzzle", &CharacterShootingController::DeactivateGunMuzzle)
        .Op("SelectGun", &CharacterShootingController::SelectGun)
        .Field("GunMuzzle", &CharacterShootingController::GunMuzzle)
        .Field("Shoot", &CharacterShootingController::Shoot)
        .Field("CollisionBody", &CharacterShootingController::CollisionBody)
        .Field("ReleasedCameraDistance", &CharacterShootingController::ReleasedCameraDistance);
}

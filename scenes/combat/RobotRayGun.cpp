// The robot's ray-cast gun: a muzzle flash and a shot line at its right hand,
// and the rifle-shooting state whose clip events arm each shot.
#include "combat/CharacterShootingController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "platform/packages/thirdperson/ThirdPersonLayers.h"
#include "platform/render/LineRenderer.h"
#include "scenes/characters/CharacterClips.h"
#include "scenes/combat/CombatParts.h"
#include "scenes/combat/CombatPieces.h"

namespace {
using Param = AnimatorControllerParameterType;

constexpr Vector3 kMuzzle{0.48f, 1.05f, 0.75f};
constexpr Color kShotColor{1.0f, 0.75f, 0.3f, 1};
constexpr float kShotClip = 0.4f;  // one shot per play of the looping clip

// Shooting loops while the fire button is held: the trigger "RifleShoot"
// enters it, "Idle" leaves it.
std::shared_ptr<AnimatorController> WithRifleShooting(const AnimatorController& base) {
    auto c = std::make_shared<AnimatorController>(base);
    c->AddParameter("RifleShoot", Param::Trigger);
    c->AddParameter("Idle", Param::Trigger);
    c->AddState("RifleShoot", kShotClip, true)
        .AddEvent(0.05f, "ActivateGunMuzzle")
        .AddEvent(0.25f, "DeactivateGunMuzzle");
    for (const char* moving : {"Idle", "Walk", "Run"})
        c->AddTransition(moving, "RifleShoot").If("RifleShoot");
    c->AddTransition("RifleShoot", "Idle").If("Idle");
    AnimateStates(*c, HumanoidClips());
    return c;
}
}  // namespace

CharacterShootingController& AddRobotRayGun(GameObject& robot, GameObject& camera) {
    auto& gun = robot.AddComponent<CharacterShootingController>();
    gun.CharacterCam = camera.GetComponent<ThirdPersonCamera>();
    gun.LayersToRaycast = ThirdPersonLayers::World;
    gun.GunHit = SparkBurst("GunHit", kShotColor);
    gun.GunMuzzles.push_back(MuzzleFlash("RayGunMuzzle", robot.transform, kMuzzle, kShotColor));
    gun.TargetLines.push_back(&ShotTracer("RayGunLine", robot.transform, kMuzzle, kShotColor));
    gun.SelectGun(0);
    if (auto* animator = robot.GetComponent<Animator>(); animator && animator->runtimeAnimatorController)
        animator->runtimeAnimatorController = WithRifleShooting(*animator->runtimeAnimatorController);
    return gun;
}

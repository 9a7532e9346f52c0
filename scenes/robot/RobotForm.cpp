#include "scenes/robot/RobotForm.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "audio/CharacterSoundController.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/World.h"
#include "platform/packages/thirdperson/CharacterMotor.h"
#include "platform/packages/thirdperson/Gun.h"
#include "scenes/characters/CharacterBodies.h"
#include "scenes/characters/CharacterClips.h"
#include "scenes/robot/RobotLook.h"
#include "scenes/sound/ClipSynth.h"
#include "platform/packages/thirdperson/ThirdPersonInput.h"
#include "platform/packages/thirdperson/WalkingCharacter.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {
using Param = AnimatorControllerParameterType;

constexpr float kCapsuleRadius = 0.35f;
constexpr float kCapsuleHeight = 1.8f;
constexpr float kWalkAnimationSpeed = 0.2f;  // "Speed" above this walks
constexpr float kRunAnimationSpeed = 4.5f;   // and above this runs

// The four guns in slot order: a pistol, a submachine gun, a rifle and a heavy gun.
struct GunSpec {
    const char* name;
    int magazineSize;
    float fireInterval;
    float range;
    float reloadTime;
    Vector3 size;  // the gun's box
};
constexpr std::array<GunSpec, 4> kGuns{{
    {"Gun1", 7, 0.35f, 60, 1.2f, {0.08f, 0.14f, 0.3f}},
    {"Gun2", 25, 0.08f, 50, 1.6f, {0.1f, 0.16f, 0.5f}},
    {"Gun3", 20, 0.2f, 120, 1.8f, {0.1f, 0.16f, 0.8f}},
    {"Gun4", 50, 0.06f, 80, 2.4f, {0.2f, 0.22f, 0.7f}},
}};

// Shots leave from a socket where the aimed barrel ends (the hand's grip in
// the shooting pose, plus the barrel along the aim), so where a shot starts
// never waits on the arm's pose; the gun itself rides in the right hand
// along the forearm.
constexpr Vector3 kAimGrip{0.2f, 1.51f, 0.78f};
constexpr Vector3 kAimAlong{-0.31f, 0, 0.95f};
constexpr float kGripToMuzzle = 0.8f;  // of the gun's length: the grip sits 0.3 of it back from the middle

Gun& MakeGun(GameObject& robot, const GunSpec& model, float damage, int reserve) {
    Transform* hand = robot.transform.Find(bodypath::HandR);
    GameObject& holder = hand ? *hand->gameObject : robot;
    GameObject& g = RobotChild(model.name, holder, {0, -0.04f - model.size.z * 0.3f, 0.02f});
    g.transform.SetLocalEulerAngles({90, 0, 0});
    auto& gun = g.AddComponent<Gun>();
    gun.damage = damage;
    gun.magazineSize = model.magazineSize;
    gun.fireInterval = model.fireInterval;
    gun.range = model.range;
    gun.reloadTime = model.reloadTime;
    // Ready to fire: the first magazine comes out of the reserve.
    gun.loaded = std::min(model.magazineSize, reserve);
    gun.reserve = reserve - gun.loaded;
    AddGunModel(gun, model.size, robot, kAimGrip + kAimAlong * (model.size.z * kGripToMuzzle));
    return gun;
}
// The walk and run states' footstep events land here: a metal step on a source of its own.
void AddFootsteps(GameObject& robot) {
    static const std::shared_ptr<AudioClip> step = synth::Burst("RobotFootstep", 0.08f, 70, 0.3f);
    GameObject& feet = World::Current()->CreateObject("Footsteps", &robot.transform);
    auto& source = feet.AddComponent<AudioSource>();
    source.playOnAwake = false;
    source.volume = 0.35f;
    auto& sound = robot.AddComponent<CharacterSoundController>();
    sound.AudioPlayer = &source;
    sound.FootSound = step;
}
}  // namespace

std::shared_ptr<AnimatorController> MakeRobotAnimatorController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Robot";
    c->AddParameter("Speed", Param::Float);
    c->AddParameter("Grounded", Param::Bool).defaultBool = true;
    c->AddParameter("Dead", Param::Trigger);
    c->AddParameter("Dance", Param::Bool);
    // Set by the dive at the end of a jump, and by its landing.
    c->AddParameter("JumpDirection", Param::Float);
    c->AddParameter("JumpLandingModifier", Param::Float);
    c->AddState("Idle", 2.0f, true);
    // Each foot meets the ground once a cycle: a footstep each time (CharacterSoundController).
    c->AddState("Walk", 1.0f, true).AddEvent(0.0f, "PlayFootSound").AddEvent(0.5f, "PlayFootSound");
    c->AddState("Run", 0.7f, true).AddEvent(0.0f, "PlayFootSound").AddEvent(0.35f, "PlayFootSound");
    c->AddState("Airborne", 0.8f, true);
    c->AddState("Dead", 1.5f);
    c->AddState("Dance", 2.4f, true);
    c->defaultState = "Idle";
    c->AddParameter("Aiming", Param::Bool);
    c->AddParameter("Reloading", Param::Bool);
    c->AddState("Shoot", 0.4f, true);
    c->AddState("Reload", 1.2f);

    c->AddAnyStateTransition("Dead").If("Dead");
    c->AddTransition("Idle", "Dance").If("Dance");
    c->AddTransition("Dance", "Idle").IfNot("Dance");
    for (const char* moving : {"Idle", "Walk", "Run"}) c->AddTransition(moving, "Airborne").IfNot("Grounded");
    c->AddTransition("Airborne", "Idle").If("Grounded");
    c->AddTransition("Idle", "Walk").Greater("Speed", kWalkAnimationSpeed);
    c->AddTransition("Walk", "Idle").Less("Speed", kWalkAnimationSpeed);
    c->AddTransition("Walk", "Run").Greater("Speed", kRunAnimationSpeed);
    c->AddTransition("Run", "Walk").Less("Speed", kRunAnimationSpeed);
    // Firing an armed gun: the arm comes up to aim while the button is held.
    for (const char* moving : {"Idle", "Walk", "Run"}) c->AddTransition(moving, "Shoot").If("Aiming").Blend(0.08f);
    c->AddTransition("Shoot", "Idle").IfNot("Aiming").Blend(0.25f);
    for (const char* from : {"Idle", "Walk", "Run", "Shoot"}) c->AddTransition(from, "Reload").If("Reloading");
    c->AddTransition("Reload", "Idle").IfNot("Reloading").Blend(0.2f);
    AnimateStates(*c, HumanoidClips());
    return c;
}

GameObject& MakeRobotForm(const RobotFormOptions& options) {
    World& world = *World::Current();
    GameObject& robot = world.CreateObject(options.name);
    robot.tag = "Player";
    robot.layer = Layers::Player;
    robot.transform.SetPositionAndRotation(options.position, Quat::Euler(0, options.heading, 0));

    auto& body = robot.AddComponent<Rigidbody>();
    body.mass = 80;
    body.constraints = RigidbodyConstraints::FreezeRotation;
    auto& capsule = robot.AddComponent<CapsuleCollider>();
    capsule.radius = kCapsuleRadius;
    capsule.height = kCapsuleHeight;
    capsule.center = {0, kCapsuleHeight * 0.5f, 0};
    capsule.friction = 0;  // the motor sets the speed; friction would only drag it down

    auto& animator = robot.AddComponent<Animator>();
    animator.cullingMode = AnimatorCullingMode::AlwaysAnimate;  // the guns' muzzles ride on the posed hand
    animator.runtimeAnimatorController =
        options.animatorController ? options.animatorController : MakeRobotAnimatorController();
    robot.AddComponent<WalkingCharacter>();
    robot.AddComponent<CharacterMotor>();
    AddFootsteps(robot);
    auto& input = robot.AddComponent<ThirdPersonInput>();
    input.Crosshair = options.crosshair;

    AddRobotModel(robot);

    for (size_t i = 0; i < kGuns.size(); ++i)
        input.Guns.push_back(MakeGun(robot, kGuns[i], options.gunDamage[i], options.gunReserve[i]));
    input.SelectWeapon(0);
    return robot;
}

// What the car and the tiger fight with: the car's twin machine guns, its
// missile, the shark attack with its camera, the nitro flame and the engine
// glow; the tiger's paws. Also the flying car's tail rotor.
#include "combat/RoarAttackDamage.h"
#include "combat/SmashCollider.h"
#include "common/DeactiveDelay.h"
#include "forms/animals/AnimBehaviour.h"
#include "forms/vehicles/CarAttack.h"
#include "forms/vehicles/CarNosSystem.h"
#include "forms/vehicles/CarWeaponSystem.h"
#include "forms/vehicles/EngineController.h"
#include "forms/vehicles/SpinningParts.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/packages/launchers/LauncherProjectile.h"
#include "platform/packages/launchers/WeaponLauncher.h"
#include "platform/packages/vehicle/VehicleCamera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "scenes/combat/CombatPieces.h"
#include "scenes/combat/SpecialParts.h"
#include "scenes/forms/FormPieces.h"
#include "session/GameManager.h"

namespace formscene {
namespace {
// Designer values.
constexpr float kMiniGunDamage = 1;      // a shot a frame from each gun
constexpr float kMiniGunSpread = 0.6f;   // degrees
constexpr float kMissileDamage = 120;
constexpr float kMissileBlast = 7;       // metres
constexpr float kMissileSpeed = 55;      // m/s
constexpr float kMissilePush = 9000;     // impulse on each body in the blast
constexpr int kSharkDamage = 45;
constexpr float kSharkReach = 6;
constexpr int kTigerPawDamage = 35;

// Tag and layer are copied once, at creation: retagging the parent afterwards does not reach the
// child. Callers that need another tag, such as the shark's trigger and the tiger's paws, set it
// after this returns.
GameObject& Part(const std::string& name, Transform& parent, Vector3 localPosition) {
    GameObject& o = GameObject::Create(name, &parent);
    o.tag = parent.gameObject->tag;
    o.layer = parent.gameObject->layer;
    o.transform.SetLocalPosition(localPosition);
    return o;
}

// Particles live in world space, so a moving car leaves them behind as a trail instead of carrying
// them along. A rate of 0 gives no steady flow, which suits the one-shot effects: they switch
// looping off through the returned reference.
ParticleSystem& Stream(GameObject& o, Color color, float rate, float speed, float size, float life, float radius) {
    auto& p = o.AddComponent<ParticleSystem>();
    p.main.startLifetime = life;
    p.main.startSpeed = speed;
    p.main.startSize = size;
    p.main.startColor = color;
    p.main.simulationSpace = ParticleSimulationSpace::World;
    p.emission.rateOverTime = rate;
    p.shape.radius = radius;
    return p;
}

// A gun barrel on the car's bonnet, with its tracer, flash and sparks.
WeaponLauncher& MiniGun(const std::string& name, GameObject& car, Vector3 at) {
    GameObject& gun = Part(name, car.transform, at);
    // The mesh stands along y, so a turn of 90 degrees about x lays it along z, the car's forward
    // axis. The missile's body and the nitro cones below are turned the same way.
    Shape("Barrel", gun.transform, PrimitiveShape::Cylinder, {0, 0, -0.3f}, {0.12f, 0.35f, 0.12f},
          Color(0.15f, 0.15f, 0.17f, 1))
        .transform.SetLocalEulerAngles({90, 0, 0});
    auto& launcher = gun.AddComponent<WeaponLauncher>();
    launcher.damage = kMiniGunDamage;
    launcher.spread = kMiniGunSpread;
    launcher.shooter = &car;
    auto& line = Part("Tracer", gun.transform, Vec3::zero).AddComponent<LineRenderer>();
    line.SetWidth(0.05f);
    line.startColor = Color(1, 0.95f, 0.6f, 1);
    line.endColor = Color(1, 0.7f, 0.2f, 0.3f);
    line.castShadows = false;
    line.SetEnabled(false);
    launcher.tracer = line;
    GameObject& flash = MuzzleFlash("MuzzleFlash", gun.transform, {0, 0, 0.1f}, Color(1, 0.85f, 0.4f, 1));
    auto& light = flash.AddComponent<Light>();
    light.color = Color(1, 0.8f, 0.45f, 1);
    light.range = 6;
    launcher.muzzleFlash = flash;
    GameObject& spark = GameObject::Create(name + "ImpactSpark");  // free of the car: sparks stay where the shot landed
    auto& sparks = Stream(spark, Color(1, 0.8f, 0.35f, 1), 0, 4, 0.08f, 0.3f, 0.05f);
    sparks.main.loop = false;
    sparks.main.playOnAwake = false;
    sparks.main.gravityModifier = 1;
    launcher.impactSpark = spark;
    return launcher;
}

// Pairs a name with a factory that builds the object in code. The factory captures nothing, so it
// can run long after this function has returned; each run makes a new object.
Template Explosion() {
    return {"MissileExplosion", []() -> GameObject& {
                GameObject& o = GameObject::Create("MissileExplosion");
                // Just the look: its size has no bearing on what is hit. The reach of the blast is
                // kMissileBlast, set on the projectile, so the two have to be tuned together.
                Shape("Fireball", o.transform, PrimitiveShape::Sphere, Vec3::zero, Vector3(3.5f),
                      Color(1, 0.55f, 0.1f, 0.55f));
                auto& fire = Stream(o, Color(1, 0.6f, 0.15f, 1), 0, 9, 0.7f, 0.9f, 1.2f);
                fire.main.loop = false;
                fire.emission.bursts = {{0, 90}};
                auto& light = o.AddComponent<Light>();
                light.color = Color(1, 0.6f, 0.25f, 1);
                light.intensity = 3;
                light.range = 18;
                return o;
            }};
}

Template Missile() {
    return {"CarMissile", []() -> GameObject& {
                GameObject& o = GameObject::Create("CarMissile");
                Shape("Body", o.transform, PrimitiveShape::Capsule, Vec3::zero, {0.22f, 0.45f, 0.22f},
                      Color(0.8f, 0.8f, 0.85f, 1))
                    .transform.SetLocalEulerAngles({90, 0, 0});
                GameObject& flame = Part("Flame", o.transform, {0, 0, -0.5f});
                Stream(flame, Color(1, 0.6f, 0.2f, 1), 120, 1, 0.25f, 0.25f, 0.08f);
                auto& missile = o.AddComponent<LauncherProjectile>();
                missile.speed = kMissileSpeed;
                missile.damage = kMissileDamage;
                missile.blastRadius = kMissileBlast;
                missile.blastForce = kMissilePush;
                missile.explosion = Explosion();
                return o;
            }};
}

Template NitroFlame() {
    return {"CarNos", []() -> GameObject& {
                GameObject& o = GameObject::Create("CarNos");
                // The jets sit 0.45 to each side, the same offset as the exhaust pipes in
                // EngineGlow. NosPoint is at z -2.3 and the pipes at -2.2, so a flame put there
                // starts 0.1 behind them; move the three together.
                for (float x : {-0.45f, 0.45f}) {
                    GameObject& jet = Part(x < 0 ? "LeftJet" : "RightJet", o.transform, {x, 0, 0});
                    Shape("Cone", jet.transform, PrimitiveShape::Capsule, {0, 0, -0.45f}, {0.22f, 0.5f, 0.22f},
                          Color(0.35f, 0.6f, 1, 0.75f))
                        .transform.SetLocalEulerAngles({90, 0, 0});
                    Stream(jet, Color(0.5f, 0.75f, 1, 1), 80, 6, 0.2f, 0.2f, 0.05f);
                }
                return o;
            }};
}

// The exhaust's glow: a translucent puff at each pipe whose material the engine brightens.
void EngineGlow(GameObject& car) {
    auto& engine = car.AddComponent<EngineController>();
    for (float x : {-0.45f, 0.45f}) {
        GameObject& pipe = Part(x < 0 ? "LeftExhaust" : "RightExhaust", car.transform, {x, 0.45f, -2.2f});
        auto& glow = pipe.AddComponent<Renderer>();
        glow.shape = PrimitiveShape::Sphere;
        glow.color = Color(1, 0.55f, 0.2f, 1);
        glow.SetSharedMaterial(Material::Create("Particles/Additive", "ExhaustGlow"));
        glow.material()->SetColor(Color(1, 1, 1, 0));
        pipe.transform.SetLocalScale(Vector3(0.3f));
        Stream(pipe, Color(1, 0.6f, 0.25f, 0.6f), 12, 1.5f, 0.35f, 0.4f, 0.05f);
        // Stream has just added this component, so the lookup has to come after it. The two lists
        // are parallel: entry 0 is the left pipe and entry 1 the right, and each system needs its
        // alpha beside it.
        engine.EngineParticleSystems.push_back(pipe.GetComponent<ParticleSystem>());
        engine.MaxParticleSystemsAlpha.push_back(0.8f);
    }
}

// The shark: its trigger and effect ahead of the car, watched from the side by a camera that switches itself off.
void SharkAttack(GameObject& car) {
    auto& attack = car.AddComponent<CarAttack>();
    // Read once, so the car's rigidbody has to exist before ArmCar is called; AddHull is what
    // makes one.
    attack.Prado = car.GetComponent<Rigidbody>();
    GameObject& trigger = Part("SharkAttackCollider", car.transform, {0, 1, 6});
    trigger.tag = "Untagged";  // hits by what it touches, not by the player's own tag
    // Centred 6 ahead with a radius of 6, the sphere covers from the car's origin to 12 ahead of
    // it, and 6 to either side.
    auto& sphere = trigger.AddComponent<SphereCollider>();
    sphere.isTrigger = true;
    sphere.radius = kSharkReach;
    trigger.AddComponent<RoarAttackDamage>().Damage = kSharkDamage;
    trigger.SetActive(false);
    attack.SharkAttackCollider = sphere;
    attack.SpecialEffectPosition = &Part("SpecialEffectPosition", car.transform, {0, 0, 6});
    attack.EffectShark = &specialscene::SharkEffect();

    GameObject& camera = Part("CarSpecialAttackCamera", car.transform, {9, 4, 3});
    // Aimed at the trigger's centre. A yaw of -72 heads towards -x and slightly +z: crossing the 9
    // metres to the car's midline takes about 9.5 along the ground and gains 2.9 in z, to 5.9. The
    // 18 degree pitch drops about 3.1 on the way, from 4 to 0.9, close to the trigger at {0, 1,
    // 6}.
    camera.transform.SetLocalEulerAngles({18, -72, 0});
    auto& view = camera.AddComponent<Camera>();
    view.depth = 5;  // over the car's camera while the shark plays
    view.farClipPlane = 300;
    camera.AddComponent<DeactiveDelay>().LifeTime = 3;
    camera.SetActive(false);
    attack.SpecialAttackCamera = &camera;
}
}  // namespace

// Expects the car's tag, layer and rigidbody to be in place, because the parts copy them or look
// them up here. A null camera is accepted: the nitro then gets no camera reference, and the rest
// is armed as usual.
void ArmCar(GameObject& car, const Ref<GameObject>& carCamera) {
    auto& weapons = car.AddComponent<CarWeaponSystem>();
    weapons.MiniGunLauncherA = MiniGun("MiniGunLauncherA", car, {-0.6f, 1.0f, 2.2f});
    weapons.MiniGunLauncherB = MiniGun("MiniGunLauncherB", car, {0.6f, 1.0f, 2.2f});
    GameObject& rack = Part("MissileLauncher", car.transform, {0, 1.7f, 0.4f});
    Shape("Rack", rack.transform, PrimitiveShape::Box, {0, 0, 0}, {0.5f, 0.25f, 1.0f}, Color(0.2f, 0.22f, 0.25f, 1));
    // The mouth lies 0.7 ahead of the rack's centre while the rack's box ends at 0.5, so it stands
    // 0.2 clear of it. No damage is set on this launcher: the missile template carries the damage
    // and the blast.
    auto& missile = Part("MissileMouth", rack.transform, {0, 0, 0.7f}).AddComponent<WeaponLauncher>();
    missile.projectile = Missile();
    missile.shooter = &car;
    weapons.Missile = missile;

    SharkAttack(car);

    auto& nitro = car.AddComponent<CarNosSystem>();
    nitro.CarNosPrefab = NitroFlame();
    nitro.LocalCarTransform = &Part("NosPoint", car.transform, {0, 0.45f, -2.3f});
    if (carCamera) nitro.CarCamera = carCamera->GetComponent<VehicleCamera>();
    EngineGlow(car);
}

void ArmTiger(GameObject& tiger, AnimBehaviour& animal) {
    GameObject& paws = Part("TigerPaws", tiger.transform, {0, 0.6f, 1.6f});
    paws.tag = "SmashCollider";
    auto& reach = paws.AddComponent<SphereCollider>();
    reach.isTrigger = true;
    reach.radius = 1.1f;
    paws.AddComponent<SmashCollider>().SmashDamage = kTigerPawDamage;
    paws.SetActive(false);
    animal.AttackCollider = &paws;

    // The swipe's hit frames and its end, as events of the attack's clip.
    auto* animator = tiger.GetComponent<Animator>();
    // Needs the animator to be there already. Without it, or without a controller, the paws are
    // still attached but no events are added to the clip.
    if (!animator || !animator->runtimeAnimatorController) return;
    // The events go on a separate copy, since a controller may be shared: other users of the
    // original keep their attack as it was.
    auto controller = std::make_shared<AnimatorController>(*animator->runtimeAnimatorController);
    for (AnimatorState& attack : controller->states) {
        if (attack.name != "Attack") continue;
        // Times are fractions of the state's length, so they follow the clip if it changes. For a
        // 1 second attack the paws open at 0.3, close at 0.65 and the action ends at 0.95, before
        // the clip runs out.
        attack.AddEvent(0.3f * attack.length, "ActivateAttackCollider");
        attack.AddEvent(0.65f * attack.length, "DeactivateAttackCollider");
        attack.AddEvent(0.95f * attack.length, "EndAction");
    }
    animator->runtimeAnimatorController = controller;
}

void AddTailRotor(GameObject& flyer) {
    // Call it after FlyingCarModel, which makes the "Model" child; without that child the rotor
    // hangs on the flyer itself, at the same offset.
    Transform* model = flyer.transform.Find("Model");
    GameObject& rotor = Part("TailRotor", model ? *model : flyer.transform, {0.12f, 1.2f, -2.1f});
    Shape("Blade", rotor.transform, PrimitiveShape::Box, Vec3::zero, {0.04f, 0.9f, 0.1f}, Color(0.1f, 0.1f, 0.12f, 1));
    rotor.AddComponent<Wings_RotateHeli>().Speed = 25;
    rotor.transform.SetLocalEulerAngles({0, 90, 0});
}
}  // namespace formscene

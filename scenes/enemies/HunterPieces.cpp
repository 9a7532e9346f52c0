// The armed enemies' pieces: looks, bodies and designer values.
#include "scenes/enemies/HunterPieces.h"

#include <memory>

#include "enemies/EnemyHealth.h"
#include "enemies/FlyingEnemyFlight.h"
#include "enemies/FlyingTankDeactivate.h"
#include "enemies/FlyingTankHealth.h"
#include "enemies/hunters/EnemyMissile.h"
#include "enemies/hunters/FlyingEnemyAI.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "population/ActivateEnemyAI.h"
#include "population/AggressiveHitDetector.h"
#include "population/EnemyAI.h"
#include "scenes/CityBuilders.h"
#include "scenes/combat/CombatPieces.h"
#include "scenes/forms/FormPieces.h"
#include "scenes/population/MobPieces.h"
#include "session/SceneRefs.h"

using formscene::Shape;

namespace hunters {
namespace {
constexpr Color kFlierHull{0.32f, 0.05f, 0.08f}, kFlierWing{0.12f, 0.12f, 0.14f}, kFlierEye{1, 0.3f, 0.1f};
constexpr Color kShot{1, 0.35f, 0.2f}, kFire{1, 0.45f, 0.1f};
constexpr int kFlierHealth = 60;
constexpr int kFlierShotDamage = 2;
constexpr float kFlierRange = 45;  // it opens fire this near
// The collision sphere is 0.7 across while the shell is scaled to 0.3, so a missile strikes things
// its drawn body would just miss.
constexpr float kMissileRadius = 0.35f;

// Makes a new material on each call, so changing the paint of one flier leaves the others alone.
std::shared_ptr<Material> Paint(const std::string& name, Color color) {
    auto m = std::make_shared<Material>("Standard", name);
    m->SetColor(color);
    return m;
}
}  // namespace

int ShotMask() {
    // Starts from all layers and clears three bits. Leaving out IgnoreRaycast is what lets shots
    // cross the volumes made by SensingSphere; leaving out Enemy lets them pass through the
    // shooter and its fellows.
    return ~LayerMask::Of(Layers::IgnoreRaycast) & ~LayerMask::Of(Layers::Enemy) & ~LayerMask::Of(Layers::MiniMap);
}

// The muzzle, flash and tracer are placed at the same local point under the parent, so they turn
// and move with it. The muzzle is given no rotation, so it faces the parent's forward. The gun's
// Missile is not touched: a unit that fires one sets it itself, as MakeDragon does.
void ArmGun(EnemyGun& gun, Transform& parent, Vector3 muzzleAt, Color shotColor, int damage) {
    GameObject& muzzle = GameObject::Create("GunBulletSpawner", &parent);
    muzzle.transform.SetLocalPosition(muzzleAt);
    gun.GunBulletSpawner = &muzzle;
    gun.GunMuzzle = &MuzzleFlash("GunMuzzle", parent, muzzleAt, shotColor);
    gun.TargetLine = &ShotTracer("TargetLine", parent, muzzleAt, shotColor);
    gun.GunHit = SparkBurst("GunHit", shotColor);
    gun.ShootDamage = damage;
    gun.layerMask = ShotMask();
}

// Returns a recipe, not an object: nothing is created until the template is called, and each call
// builds a fresh missile. The lambda copies its arguments because it outlives this call.
Template Missile(const std::string& name, int damage, float speed, Color color) {
    return {name, [name, damage, speed, color]() -> GameObject& {
                GameObject& missile = GameObject::Create(name);
                missile.layer = Layers::Projectile;
                Shape("Shell", missile.transform, PrimitiveShape::Capsule, Vec3::zero, {0.3f, 0.5f, 0.3f}, color)
                    .transform.SetLocalEulerAngles({90, 0, 0});
                // The shell is a capsule turned by 90 degrees so that its length runs along z. Two
                // units scaled by 0.5 make it 1 long, with its tail at z = -0.5, and the flame
                // centred at -0.55 sits right on that end.
                Shape("Flame", missile.transform, PrimitiveShape::Sphere, {0, 0, -0.55f}, {0.25f, 0.25f, 0.4f}, kFire);
                auto& body = missile.AddComponent<Rigidbody>();
                // An impulse divided by the mass gives the change in speed: at mass 1 an impulse
                // of 20 gives 20 m/s, at mass 2 only 10.
                body.mass = 1;  // the impulse is its speed
                body.useGravity = false;
                // Keeps a glancing contact from tumbling the missile, so its nose stays on the
                // heading it was made with.
                body.constraints = RigidbodyConstraints::FreezeRotation;
                missile.AddComponent<SphereCollider>().radius = kMissileRadius;
                auto& flight = missile.AddComponent<EnemyMissile>();
                flight.Damage = damage;
                flight.Speed = speed;
                flight.DestructionParticles = SparkBurst(name + "Burst", kFire);
                return missile;
            }};
}

// The volume sits on a child because it needs a layer other than the unit's: IgnoreRaycast, which
// ShotMask leaves out. The unit's tag is copied once, here, so set it before calling.
GameObject& SensingSphere(GameObject& unit, float radius, Vector3 center) {
    GameObject& range = GameObject::Create("EnemyRangeSphere", &unit.transform);
    range.layer = Layers::IgnoreRaycast;
    range.tag = unit.tag;
    auto& sphere = range.AddComponent<SphereCollider>();
    sphere.isTrigger = true;
    sphere.radius = radius;
    sphere.center = center;
    return range;
}

GameObject& FlyingEnemy(const std::string& name) {
    GameObject& flier = GameObject::Create(name);
    flier.tag = "Enemy";
    flier.layer = Layers::Enemy;
    auto& body = flier.AddComponent<Rigidbody>();
    body.mass = 400;
    body.useGravity = false;  // its flight holds it up until it is wrecked
    body.drag = 0.5f;
    body.constraints = RigidbodyConstraints::FreezeRotation;
    auto& hull = flier.AddComponent<BoxCollider>();
    hull.size = {3.2f, 1.2f, 3.0f};
    // Its own sphere senses the player (the health switches it with the behaviour).
    auto& sense = flier.AddComponent<SphereCollider>();
    // Unlike SensingSphere's volume, this one lies on the flier itself and so on the Enemy layer.
    // ShotMask leaves that layer out as well, so enemy shots still pass through it.
    sense.isTrigger = true;
    sense.radius = kFlierRange;

    GameObject& model = GameObject::Create("Model", &flier.transform);
    model.tag = flier.tag;
    model.layer = flier.layer;
    GameObject& core = GameObject::Create("Body", &model.transform);
    core.tag = flier.tag;
    core.layer = flier.layer;
    core.transform.SetLocalScale({1.6f, 0.9f, 2.4f});
    // Kept in a variable because the health needs this very renderer: BodyMesh points at it, with
    // DeathMaterial as the paint of the wreck.
    auto& paint = core.AddComponent<MeshRenderer>();
    paint.shape = PrimitiveShape::Sphere;
    paint.SetSharedMaterial(Paint("FlierHull", kFlierHull));
    // Mirrors the parts across x: side -1 puts WingL at -1.4 and RotorL at -2.1, side 1 puts their
    // partners at the same distances on the right.
    for (float side : {-1.0f, 1.0f}) {
        Shape(side < 0 ? "WingL" : "WingR", model.transform, PrimitiveShape::Box, {side * 1.4f, 0.1f, -0.2f},
              {1.6f, 0.12f, 1.1f}, kFlierWing);
        Shape(side < 0 ? "RotorL" : "RotorR", model.transform, PrimitiveShape::Cylinder, {side * 2.1f, 0.3f, -0.2f},
              {1.3f, 0.04f, 1.3f}, kFlierWing);
    }
    Shape("Eye", model.transform, PrimitiveShape::Sphere, {0, 0.05f, 1.15f}, {0.5f, 0.35f, 0.3f}, kFlierEye);
    Shape("Cannon", model.transform, PrimitiveShape::Box, {0, 0.6f, 0.9f}, {0.2f, 0.2f, 1.2f}, kFlierWing);

    auto& ai = flier.AddComponent<FlyingEnemyAI>();
    // Above its axis: looking at the player's feet, the shot meets the body.
    ArmGun(ai, flier.transform, {0, 0.9f, 1.9f}, kShot, kFlierShotDamage);
    flier.AddComponent<FlyingEnemyFlight>();

    auto& health = flier.AddComponent<FlyingTankHealth>();
    health.Health = kFlierHealth;
    health.BodyMesh = &paint;
    health.DeathMaterial = Paint("FlierWreck", Color(0.1f, 0.09f, 0.08f));
    health.DeathExplosion = &ParticleBurst("DeathExplosion", flier.transform, Vec3::zero, kFire);
    flier.AddComponent<FlyingTankDeactivate>();
    // Switched off only after everything is attached and linked. BuildCityEnemyUnits puts fliers
    // in the hub's pool in this state.
    flier.SetActive(false);
    return flier;
}

// Takes a street gunman from MakeGunman and turns its calm settings into fighting ones. EnemyAI
// and EnemyHealth must be present, as they are used unchecked; the agent and the
// AggressiveHitDetector may be absent, and their steps are then skipped.
GameObject& FightingGunman(const std::string& name, Transform* parent, BodyKind kind, int scheme) {
    GameObject& g = mobs::MakeGunman(name, parent, kind, scheme);
    auto* gunman = g.GetComponent<EnemyAI>();
    gunman->MobEnemy = false;
    gunman->PatrolMode = false;
    gunman->SetEnabled(true);
    if (auto* agent = g.GetComponent<NavMeshAgent>()) agent->SetEnabled(true);
    if (auto* temper = g.GetComponent<AggressiveHitDetector>()) {
        temper->CollisionDetected = true;  // no calm to lose: it came for the player
        if (GameObject* drawn = temper->GunDrawTransform.get(); drawn && gunman->Gun) {
            // Puts the gun in the drawn pose by copying the marker's local position and rotation.
            // Local values only carry over if the gun and the marker hang under the same parent,
            // so keep them siblings.
            gunman->Gun->transform.SetLocalPosition(drawn->transform.LocalPosition());
            gunman->Gun->transform.SetLocalRotation(drawn->transform.LocalRotation());
        }
        SetActive(temper->DangerCanvas, false);
    }
    g.GetComponent<EnemyHealth>()->MobsterEnemy = false;
    return g;
}

GameObject& WaitingGunman(const std::string& name, Transform* parent, BodyKind kind, int scheme) {
    GameObject& g = FightingGunman(name, parent, kind, scheme);
    auto* gunman = g.GetComponent<EnemyAI>();
    // Reverses what FightingGunman has just set, so it must come after that call. The rest of the
    // fighting setup, such as the drawn gun, is kept.
    gunman->PatrolMode = true;
    auto& waiting = g.AddComponent<ActivateEnemyAI>();
    // ActivateEnemyAI is handed the gunman's own parts here; a component the gunman lacks arrives
    // as null.
    waiting.navMeshAgent = g.GetComponent<NavMeshAgent>();
    waiting.animator = g.GetComponent<Animator>();
    waiting.enemyAI = gunman;
    if (auto* temper = g.GetComponent<AggressiveHitDetector>()) {
        waiting.CrossHair = temper->CrossHair;
        SetActive(temper->CrossHair, false);
    }
    return g;
}
}  // namespace hunters

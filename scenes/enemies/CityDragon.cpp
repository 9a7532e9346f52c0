// The dragon of the city: it hovers over the crossing farthest from the
// player's start and waits there; once the player has come within its range
// it breathes fireballs (hostile projectiles that stop on what they meet and
// burn the player) and, when the player gets away, hunts the player over the
// streets as the police helicopter does.
#include "scenes/enemies/CityDragon.h"

#include <memory>

#include "combat/projectiles/ProjectileMoveScript.h"
#include "common/AutoDestroy.h"
#include "enemies/EnemyHealth.h"
#include "enemies/hunters/EnemyHelicopterAI.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "scenes/CityBuilders.h"
#include "scenes/city/CityGenerator.h"
#include "scenes/combat/CombatPieces.h"
#include "scenes/enemies/HunterPieces.h"
#include "scenes/forms/FormPieces.h"

using formscene::Shape;

namespace {
constexpr Color kScales{0.18f, 0.42f, 0.16f}, kBelly{0.75f, 0.62f, 0.3f}, kWing{0.35f, 0.12f, 0.1f};
constexpr Color kFlame{1, 0.5f, 0.1f}, kEye{1, 0.85f, 0.2f};
constexpr float kHover = 7;          // metres over the streets' mesh
constexpr float kRange = 40;         // it wakes and breathes this near
constexpr float kFireballSpeed = 22;  // m/s
constexpr float kFireballLife = 5;    // seconds before a fireball is gone, stopped or not
constexpr int kHealth = 400;
constexpr int kDeathPoints = 250;

std::shared_ptr<AnimatorController> DragonController() {
    static std::shared_ptr<AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "Dragon";
        c->AddState("Hover", 1, true);
        c->AddState("Attack", 0.6f);
        c->AddTransition("Attack", "Hover").ExitTime(1);
        return c;
    }();
    return controller;
}

// A ball of fire trailing flame: it flies along its forward, stops on the
// first thing it enters and burns the player on each touch while it lasts.
GameObject& Fireball() {
    GameObject& ball = GameObject::Create("DragonFireball");
    ball.layer = Layers::Projectile;
    Shape("Core", ball.transform, PrimitiveShape::Sphere, Vec3::zero, {0.55f, 0.55f, 0.55f}, kFlame);
    Shape("Glow", ball.transform, PrimitiveShape::Sphere, Vec3::zero, {0.8f, 0.8f, 0.8f}, Color(1, 0.8f, 0.2f, 0.45f));
    auto& body = ball.AddComponent<Rigidbody>();
    body.isKinematic = true;  // it moves itself
    body.useGravity = false;
    auto& sphere = ball.AddComponent<SphereCollider>();
    sphere.isTrigger = true;
    sphere.radius = 0.45f;

    GameObject& trail = GameObject::Create("Trail", &ball.transform);
    auto& flame = trail.AddComponent<ParticleSystem>();
    flame.main.loop = true;
    flame.main.duration = 1;
    flame.main.startLifetime = 0.4f;
    flame.main.startSpeed = 0.5f;
    flame.main.startSize = 0.35f;
    flame.main.startColor = kFlame;
    flame.main.simulationSpace = ParticleSimulationSpace::World;
    flame.emission.rateOverTime = 40;
    flame.shape.radius = 0.2f;
    flame.Play();

    auto& projectile = ball.AddComponent<ProjectileMoveScript>();
    projectile.speed = kFireballSpeed;
    projectile.trails = {&trail};
    projectile.muzzleTemplate = SparkBurst("FireballMuzzle", kFlame);
    projectile.hitTemplate = SparkBurst("FireballBurn", kFlame);
    ball.AddComponent<AutoDestroy>().DestroyTime = kFireballLife;
    return ball;
}

// The crossing farthest from the player's start: the dragon's lair.
Vector3 Lair(const CityLayout& city) {
    Vector3 lair = city.playerStart;
    float farthest = -1;
    for (Vector3 p : city.spawnPoints)
        if (float d = Vec3::Distance(p, city.playerStart); d > farthest) farthest = d, lair = p;
    return lair;
}
}  // namespace

GameObject& MakeDragon(const std::string& name) {
    // Fireballs pass through sensing volumes (its own among them) and stop on what is solid.
    Physics::IgnoreLayerCollision(Layers::Projectile, Layers::IgnoreRaycast);
    GameObject& dragon = GameObject::Create(name);
    dragon.tag = "Enemy";
    dragon.layer = Layers::Enemy;
    auto& body = dragon.AddComponent<Rigidbody>();
    body.mass = 3000;
    body.isKinematic = true;  // its agent flies it; dead, it falls
    auto& hull = dragon.AddComponent<CapsuleCollider>();
    hull.direction = 2;  // lying along its length
    hull.radius = 1.1f;
    hull.height = 6;
    hull.center = {0, 0, 0};

    auto& agent = dragon.AddComponent<NavMeshAgent>();
    agent.speed = 9;
    agent.acceleration = 8;
    agent.angularSpeed = 120;
    agent.radius = 1.5f;
    agent.height = 2;
    agent.stoppingDistance = 6;
    agent.baseOffset = kHover;
    // It waits in its lair until the player has come near once.
    agent.SetEnabled(false);
    dragon.AddComponent<Animator>().runtimeAnimatorController = DragonController();

    GameObject& model = GameObject::Create("Model", &dragon.transform);
    std::vector<Ref<Renderer>> meshes;
    auto part = [&](const char* partName, PrimitiveShape shape, Vector3 at, Vector3 size, Color color) -> GameObject& {
        GameObject& p = Shape(partName, model.transform, shape, at, size, color);
        meshes.push_back(p.GetComponent<Renderer>());
        return p;
    };
    part("Body", PrimitiveShape::Capsule, Vec3::zero, {1.8f, 2.4f, 1.8f}, kScales).transform.SetLocalEulerAngles({90, 0, 0});
    part("Belly", PrimitiveShape::Sphere, {0, -0.5f, 0.2f}, {1.5f, 0.9f, 3.0f}, kBelly);
    part("Neck", PrimitiveShape::Capsule, {0, 0.9f, 2.4f}, {0.7f, 1.1f, 0.7f}, kScales).transform.SetLocalEulerAngles({50, 0, 0});
    part("Head", PrimitiveShape::Box, {0, 1.5f, 3.3f}, {0.9f, 0.7f, 1.4f}, kScales);
    part("EyeL", PrimitiveShape::Sphere, {-0.35f, 1.75f, 3.6f}, {0.2f, 0.2f, 0.2f}, kEye);
    part("EyeR", PrimitiveShape::Sphere, {0.35f, 1.75f, 3.6f}, {0.2f, 0.2f, 0.2f}, kEye);
    part("Tail", PrimitiveShape::Capsule, {0, 0.1f, -3.4f}, {0.5f, 1.8f, 0.5f}, kScales).transform.SetLocalEulerAngles({100, 0, 0});
    for (float side : {-1.0f, 1.0f})
        part(side < 0 ? "WingL" : "WingR", PrimitiveShape::Box, {side * 3.0f, 0.7f, 0.2f}, {4.4f, 0.12f, 2.6f}, kWing)
            .transform.SetLocalEulerAngles({0, 0, side * -12.0f});

    auto& hunter = dragon.AddComponent<EnemyHelicopterAI>();
    hunter.isDragon = true;
    // Its mouth, ahead of the snout and clear of its own body; a little above its
    // axis, so that looking at the player's feet the breath meets the body.
    hunters::ArmGun(hunter, dragon.transform, {0, 0.9f, 4.6f}, kFlame, 0);
    hunter.Missile = {"DragonFireball", []() -> GameObject& { return Fireball(); }};

    auto& health = dragon.AddComponent<EnemyHealth>();
    health.Health = kHealth;
    health.DeathPoints = kDeathPoints;
    health.PoolableEnemy = false;  // one dragon: gone for good once beaten
    health.CharacterMeshes = meshes;
    health.DeathEffect = &ParticleBurst("DragonDeath", dragon.transform, Vec3::zero, kFlame);
    health.EnemyRangeSphere = &hunters::SensingSphere(dragon, kRange);
    return dragon;
}

void BuildCityDragon(const CityLayout& city) {
    GameObject& dragon = MakeDragon("Dragon");
    const Vector3 lair = Lair(city);
    Vector3 toStart = city.playerStart - lair;
    toStart.y = 0;
    dragon.transform.SetPosition(lair + Vector3(0, kHover, 0));
    if (Vec3::Magnitude(toStart) > 0.1f) dragon.transform.SetRotation(Quat::LookRotation(Vec3::Normalized(toStart)));
}

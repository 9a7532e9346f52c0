/*
 * Assembles an armed enemy out of primitives and components, and supplies the one animation state
 * machine that these enemies share. MakeGangster only fixes the body kind; MakeGunman does the
 * building and joins the parts by plain pointers, so the aggression and health components can
 * reach the gunman behaviour, the gun poses and the hidden corpse. The steps follow their
 * dependencies: the body comes before the search for its hand, and the behaviour before the
 * components that point at it. The finished root comes back with its behaviour switched off, and
 * links to a mob or a partner are left to the caller.
 */
#include "enemies/EnemyHealth.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/MoveSpeedParameter.h"
#include "platform/engine/GameObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Renderer.h"
#include "population/AggressiveHitDetector.h"
#include "population/EnemyAI.h"
#include "population/ParentPool.h"
#include "scenes/characters/CharacterBodies.h"
#include "scenes/characters/CharacterClips.h"
#include "scenes/combat/CombatPieces.h"
#include "scenes/population/AgentBody.h"
#include "scenes/population/MobPieces.h"

namespace mobs {
namespace {
using Param = AnimatorControllerParameterType;
constexpr float kMoving = 0.5f;  // m/s over the ground: faster runs, slower stands
const Color kGunMetal{0.12f, 0.12f, 0.14f, 1};
const Color kShotColour{1, 0.75f, 0.3f, 1};
const Color kDanger{0.95f, 0.15f, 0.1f, 1};

// Calm at the post; drawn and aiming once roused ("AggressiveMode"), running
// while the agent moves it, shooting while standing with "Shooting" set. The
// shooting clip's events fire the gun.
std::shared_ptr<AnimatorController> GangsterController() {
    // Built on the first call and handed out by shared pointer afterwards, so a change made to it
    // through one gunman's animator reaches the others too.
    static std::shared_ptr<AnimatorController> shared = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "Gangster";
        c->AddParameter("AggressiveMode", Param::Trigger);
        c->AddParameter("Run", Param::Trigger);
        c->AddParameter("Shooting", Param::Bool);
        c->AddParameter("MoveSpeed", Param::Float);
        c->AddState("Idle", 2.0f, true);
        c->AddState("Run", 0.7f, true);
        // The two events bracket the flash: on at 0.15, off at 0.35, inside a 0.9 loop. Keep them
        // in that order and below the state's length.
        c->AddState("Shoot", 0.9f, true).AddEvent(0.15f, "ActivateGunMuzzle").AddEvent(0.35f, "DeactivateGunMuzzle");
        c->defaultState = "Idle";
        c->AddTransition("Idle", "Shoot").If("AggressiveMode");
        // A gunman that stands with the player already in range (an officer out of its car) shoots from where it is.
        c->AddTransition("Idle", "Shoot").If("Shooting").Blend(0.15f);
        c->AddTransition("Idle", "Run").If("Run");
        c->AddTransition("Idle", "Run").Greater("MoveSpeed", kMoving);
        c->AddTransition("Shoot", "Run").Greater("MoveSpeed", kMoving).Blend(0.15f);
        // Leaving Run takes both a low speed and a look at "Shooting", so the two exits cannot
        // both hold: at 0.2 m/s with the flag set it shoots, with the flag clear it idles.
        c->AddTransition("Run", "Shoot").Less("MoveSpeed", kMoving).If("Shooting").Blend(0.15f);
        c->AddTransition("Run", "Idle").Less("MoveSpeed", kMoving).IfNot("Shooting").Blend(0.2f);
        c->AddTransition("Shoot", "Idle").IfNot("Shooting").Blend(0.2f);
        ClipSet clips = HumanoidClips();
        // The controller's state is called "Shoot" but the humanoid set names the clip
        // "RifleShoot", so it is entered again under the state's name. This edits a local copy of
        // the set; at() throws if the clip is missing.
        clips.clips["Shoot"] = HumanoidClips().clips.at("RifleShoot");
        AnimateStates(*c, clips, "MoveSpeed");
        return c;
    }();
    return shared;
}

GameObject& Marker(const std::string& name, Transform& parent, Vector3 at, Vector3 size, Color color, bool shown) {
    GameObject& o = GameObject::Create(name, &parent);
    o.transform.SetLocalPosition(at);
    o.transform.SetLocalScale(size);
    auto& look = o.AddComponent<Renderer>();
    look.shape = PrimitiveShape::Box;
    look.color = color;
    look.castShadows = false;
    o.SetActive(shown);
    return o;
}

GameObject& Pose(const std::string& name, Transform& parent, Vector3 at, Vector3 euler) {
    GameObject& o = GameObject::Create(name, &parent);
    o.transform.SetLocalPosition(at);
    o.transform.SetLocalEulerAngles(euler);
    return o;
}
}  // namespace

GameObject& MakeGangster(const std::string& name, Transform* parent, int scheme) {
    return MakeGunman(name, parent, BodyKind::Gangster, scheme);
}

GameObject& MakeGunman(const std::string& name, Transform* parent, BodyKind kind, int scheme) {
    GameObject& g = GameObject::Create(name, parent);
    g.tag = "Enemy";
    g.layer = Layers::Enemy;
    GameObject& model = BuildHumanoidBody(g, kind, scheme);
    // Calm at its post until roused.
    AddAgentBody(g, {.capsuleRadius = 0.35f, .mass = 70, .speed = 4.5f, .acceleration = 12, .agentRadius = 0.4f})
        .SetEnabled(false);
    auto& animator = g.AddComponent<Animator>();
    animator.runtimeAnimatorController = GangsterController();
    g.AddComponent<MoveSpeedParameter>();

    // The gun in the right hand: hanging along the arm when calm, pointing ahead when drawn.
    GameObject* hand = BodyPartLook(g, "HandR");
    // The gun hangs from the parent of the hand's look, so a scale on the look itself does not
    // stretch it. Without a hand it falls back to the model's root.
    Transform& grip = hand ? *hand->transform.Parent() : model.transform;
    GameObject& holstered = Pose("GunHold", grip, {0, -0.05f, 0.02f}, {90, 0, 0});
    GameObject& drawn = Pose("GunDraw", grip, {0, -0.06f, 0.12f}, {0, 0, 0});
    GameObject& gun = Marker("Gun", grip, holstered.transform.LocalPosition(), {0.06f, 0.1f, 0.3f}, kGunMetal, true);
    gun.transform.SetLocalRotation(holstered.transform.LocalRotation());

    // Shots leave from the chest along the gangster's forward, which faces the player in range.
    GameObject& muzzle = Pose("GunBulletSpawner", g.transform, {0, 1.3f, 0.45f}, {0, 0, 0});
    // The flash is a child of the gun and follows it between the poses, while the muzzle and
    // tracer share one fixed point on the root.
    GameObject& flash = MuzzleFlash("GunMuzzle", gun.transform, {0, 0, 0.6f}, kShotColour);
    LineRenderer& tracer = ShotTracer("TargetLine", g.transform, {0, 1.3f, 0.45f}, kShotColour);

    // A child of its own lets the sensing trigger use a different layer from the body, which must
    // stay on Enemy.
    GameObject& range = GameObject::Create("EnemyRange", &g.transform);
    range.layer = Layers::IgnoreRaycast;
    auto& sphere = range.AddComponent<SphereCollider>();
    sphere.isTrigger = true;
    sphere.radius = kSenseRadius;

    auto& gunman = g.AddComponent<EnemyAI>();
    gunman.GunBulletSpawner = &muzzle;
    gunman.GunMuzzle = &flash;
    gunman.GunHit = SparkBurst("GunHit", kShotColour);
    gunman.TargetLine = &tracer;
    gunman.ShootDamage = kShotDamage;
    gunman.Gun = &gun;
    // Every layer but these three: shots pass through sensing spheres and mob areas, fellow gunmen
    // and minimap markers.
    gunman.layerMask = ~LayerMask::Of(Layers::IgnoreRaycast) & ~LayerMask::Of(Layers::Enemy) &
                       ~LayerMask::Of(Layers::MiniMap);
    gunman.MobEnemy = true;
    gunman.PatrolMode = true;
    gunman.SetEnabled(false);

    // PairGangster here and MobTriggerPool on the pool component stay unset; MakeMob fills them
    // in, and another caller has to decide about them itself.
    auto& temper = g.AddComponent<AggressiveHitDetector>();
    temper.EnemyIntelligence = &gunman;
    temper.GunHoldTransform = &holstered;
    temper.GunDrawTransform = &drawn;
    temper.CrossHair = &Marker("CrossHair", g.transform, {0, 2.3f, 0}, {0.3f, 0.05f, 0.3f}, kDanger, false);
    temper.DangerCanvas = &Marker("DangerCanvas", g.transform, {0, 2.25f, 0}, {0.12f, 0.35f, 0.12f}, kDanger, true);
    g.AddComponent<ParentPool>();

    auto& health = g.AddComponent<EnemyHealth>();
    health.Health = kGangsterHealth;
    health.LifeValue = 2;
    health.DeathPoints = 100;
    health.MobsterEnemy = true;
    health.EnemyArtificialIntelligence = &gunman;
    health.EnemyRangeSphere = &range;
    // Gathered from the model only, after the gun was put in the hand, so the gun's renderer is
    // included while the markers on the root are not.
    for (Renderer* part : model.GetComponentsInChildren<Renderer>()) health.CharacterMeshes.push_back(part);
    // Same kind and scheme as the living body, so the corpse matches it.
    GameObject& doll = GameObject::Create("DeathDoll", &g.transform);
    BuildHumanoidBody(doll, kind, scheme);
    doll.transform.SetLocalPosition({0, 0.2f, -0.9f});
    doll.transform.SetLocalEulerAngles({-90, 0, 0});  // lying on its back
    doll.SetActive(false);
    health.DeathDoll = &doll;
    GameObject& blood = Marker("DeathEffect", g.transform, {0, 0.02f, -0.9f}, {1.2f, 0.02f, 1.6f},
                               Color(0.45f, 0.03f, 0.03f, 1), false);
    health.DeathEffect = &blood;
    return g;
}
}  // namespace mobs

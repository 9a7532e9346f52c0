// The civilian: a person on the sidewalk with the walker, the route follower,
// the greeting and bump behaviour, the health with its death doll and thrown
// body double, and a gun for the hostile ones.
#include <string>

#include "common/Resetter.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/MoveSpeedParameter.h"
#include "platform/engine/GameObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Renderer.h"
#include "population/CharacterHitDetector.h"
#include "population/CharacterNavigationController.h"
#include "population/CivilianHealth.h"
#include "population/EnemyAI.h"
#include "population/HumanAI.h"
#include "population/WayPointNavigator.h"
#include "scenes/characters/CharacterBodies.h"
#include "scenes/characters/CharacterClips.h"
#include "scenes/combat/CombatPieces.h"
#include "scenes/population/PopulationScene.h"

namespace {
using Param = AnimatorControllerParameterType;
constexpr float kHeight = 1.75f, kRadius = 0.3f, kMass = 70;

std::shared_ptr<const AnimationClip> Clip(const char* name) {
    const auto& clips = HumanoidClips().clips;
    auto found = clips.find(name);
    return found == clips.end() ? nullptr : found->second;
}

// Tag and layer are taken over at this moment, so the civilian must have both before any child is
// made. Gun and GunBulletSpawner are created directly and do not take them over here.
GameObject& Child(GameObject& parent, const char* name, Vector3 at = Vec3::zero) {
    GameObject& child = GameObject::Create(name, &parent.transform);
    child.transform.SetLocalPosition(at);
    child.tag = parent.tag;
    child.layer = parent.layer;
    return child;
}

// The body left lying where the civilian died.
void DeathDoll(GameObject& civilian, const CivilianLook& look, CivilianHealth& health) {
    // The offset is on the doll and the tilt on Lying, so the doll's own axes stay upright while
    // the body under it lies flat.
    GameObject& doll = Child(civilian, "DeathDoll", {0, 0.12f, 0});
    GameObject& lying = Child(doll, "Lying");
    lying.transform.SetLocalEulerAngles({-90, 0, 0});
    BuildHumanoidBody(lying, BodyKind::Civilian, look.scheme);
    doll.SetActive(false);
    health.DeathDoll = &doll;
}

// The double a kick throws: one body under it that takes the push.
void BodyDouble(GameObject& civilian, const CivilianLook& look, CivilianHealth& health) {
    // The rigid body is on the inner object: a throw carries Thrown away while BodyDouble, the
    // part that is switched on and off, stays in place under the civilian.
    GameObject& bodyDouble = Child(civilian, "BodyDouble");
    GameObject& thrown = Child(bodyDouble, "Thrown");
    thrown.layer = Layers::Default;  // it tumbles over the street, not into the player's way
    auto& body = thrown.AddComponent<Rigidbody>();
    body.mass = kMass;
    body.drag = 0.2f;
    body.angularDrag = 0.5f;
    auto& box = thrown.AddComponent<BoxCollider>();
    box.size = {0.5f, kHeight, 0.3f};
    box.center = {0, kHeight * 0.5f, 0};
    BuildHumanoidBody(thrown, BodyKind::Civilian, look.scheme);
    bodyDouble.SetActive(false);
    health.BodyDouble = &bodyDouble;
}

// The gunman a hostile civilian turns into: a gun drawn in the right hand,
// shots from the chest along its forward, which faces the player in range.
EnemyAI& Gunman(GameObject& civilian) {
    const Color shot{1, 0.75f, 0.3f, 1};
    // Works only once the humanoid body has been built under the civilian. Without the hand the
    // gun hangs from the root instead, near the feet.
    Transform* hand = civilian.transform.Find(bodypath::HandR);
    GameObject& gun = GameObject::Create("Gun", hand ? hand : &civilian.transform);
    gun.transform.SetLocalPosition({0, -0.05f, 0.12f});
    gun.transform.SetLocalScale({0.06f, 0.1f, 0.3f});
    auto& look = gun.AddComponent<Renderer>();
    look.shape = PrimitiveShape::Box;
    look.color = Color(0.12f, 0.12f, 0.13f, 1);
    gun.SetActive(false);

    // Fixed to the civilian and not to the gun, so the swing of the hand does not move the start
    // of a shot. The tracer below begins at the same point, 1.3 up and 0.45 forward; the two must
    // be changed together.
    GameObject& muzzle = GameObject::Create("GunBulletSpawner", &civilian.transform);
    muzzle.transform.SetLocalPosition({0, 1.3f, 0.45f});
    auto& gunman = civilian.AddComponent<EnemyAI>();
    gunman.GunBulletSpawner = &muzzle;
    gunman.GunMuzzle = &MuzzleFlash("GunMuzzle", gun.transform, {0, 0, 0.6f}, shot);
    gunman.GunHit = SparkBurst("GunHit", shot);
    gunman.TargetLine = &ShotTracer("TargetLine", civilian.transform, {0, 1.3f, 0.45f}, shot);
    gunman.ShootDamage = 3;
    gunman.Gun = &gun;
    // Every layer but these three. With NPC left out, the mask holds neither the shooter's own
    // colliders nor those of other civilians.
    gunman.layerMask = ~LayerMask::Of(Layers::IgnoreRaycast) & ~LayerMask::Of(Layers::NPC) &
                       ~LayerMask::Of(Layers::MiniMap);
    gunman.PatrolMode = false;
    gunman.SetEnabled(false);
    return gunman;
}
}  // namespace

std::shared_ptr<AnimatorController> MakeCivilianAnimatorController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Civilian";
    for (const char* trigger : {"Idle", "Walk", "Kicked", "AggressiveMode", "FallFront", "FallBack"})
        c->AddParameter(trigger, Param::Trigger);
    c->AddParameter("Shooting", Param::Bool);
    c->AddParameter("Speed", Param::Float);
    c->AddState("Idle", 2.4f, true).Motion(Clip("Idle"));
    // Unlike Clip, which gives null, `at` throws when the set has no keyed speed of that name, so
    // Walk and Run must be present.
    c->AddState("Walk", 1.0f, true).Motion(Clip("Walk")).SpeedFrom("Speed", HumanoidClips().keyedSpeeds.at("Walk"));
    c->AddState("FallFront", 1.0f).Motion(Clip("Dead"));
    c->AddState("FallBack", 1.0f).Motion(Clip("Dead"));
    c->AddState("GetUp", 1.0f).Motion(Clip("GetUp"));
    c->AddState("Kicked", 0.6f).Motion(Clip("Hurt"));
    c->AddState("Aggressive", 0.7f, true).Motion(Clip("Run")).SpeedFrom("Speed", HumanoidClips().keyedSpeeds.at("Run"));
    c->AddState("Shoot", 0.6f, true)
        .Motion(Clip("RifleShoot"))
        .AddEvent(0.1f, "ActivateGunMuzzle")
        .AddEvent(0.3f, "DeactivateGunMuzzle");
    c->defaultState = "Walk";
    // There is no exit time on a fall: the figure stays down until Walk or Idle is triggered,
    // unless Kicked or AggressiveMode, which act from any state, take it first.
    for (const char* fall : {"FallFront", "FallBack"}) {
        c->AddAnyStateTransition(fall).If(fall).Blend(0.1f);
        c->AddTransition(fall, "GetUp").If("Walk").Blend(0.2f);
        c->AddTransition(fall, "GetUp").If("Idle").Blend(0.2f);
    }
    // GetUp ends in Walk even when Idle was what raised the figure; if it is not moving, the rule
    // on Speed below then takes it to Idle.
    c->AddTransition("GetUp", "Walk").ExitTime(1.0f).Blend(0.2f);
    c->AddAnyStateTransition("Kicked").If("Kicked");
    c->AddTransition("Kicked", "Idle").ExitTime(1.0f);
    // No trigger leads from here back to a calm walk: Aggressive passes only to Shoot and back, or
    // out through a fall or Kicked.
    c->AddAnyStateTransition("Aggressive").If("AggressiveMode").Blend(0.2f);
    c->AddTransition("Aggressive", "Shoot").If("Shooting").Blend(0.1f);
    c->AddTransition("Shoot", "Aggressive").IfNot("Shooting").Blend(0.2f);
    // Standing and walking follow both the behaviour's triggers and the pace itself.
    c->AddTransition("Walk", "Idle").If("Idle").Blend(0.25f);
    c->AddTransition("Idle", "Walk").If("Walk").Blend(0.25f);
    // The gap between 0.1 and 0.3 keeps the figure from flickering between the states: at 0.2 it
    // stays in the one it is in.
    c->AddTransition("Walk", "Idle").Less("Speed", 0.1f).Blend(0.3f);
    c->AddTransition("Idle", "Walk").Greater("Speed", 0.3f).Blend(0.3f);
    return c;
}

// The order matters: tag and layer come first because Child copies them, the humanoid body comes
// before Gunman, which looks for its hand, and the HumanAI is made before the detector and the
// health are pointed at it.
GameObject& MakeCivilian(const CivilianLook& look, const std::string& name) {
    GameObject& civilian = GameObject::Create(name);
    civilian.tag = "NPC";
    civilian.layer = Layers::NPC;
    // Scales everything below the root, doll and double included: a look of 1.06 makes the 1.75
    // body about 1.86 tall.
    civilian.transform.SetLocalScale(Vector3(look.height));

    auto& walker = civilian.AddComponent<CharacterNavigationController>();
    walker.MovementSpeed = look.walkSpeed;
    // A quarter of the pace: the slowest look, 1.25, starts at 0.3125, just above the 0.3 at which
    // the animator leaves Idle for Walk.
    walker.StartingSpeed = look.walkSpeed * 0.25f;
    walker.RotationSpeed = 240;
    walker.StopDistance = 0.6f;
    walker.StopToMaxSpeedAccelaerationDelay = 40;
    civilian.AddComponent<WayPointNavigator>().Direction = look.againstTheLoop ? 1 : 0;

    auto& animator = civilian.AddComponent<Animator>();
    // The maker builds a new controller on each call; the static keeps the first, and all
    // civilians share it.
    static const auto controller = MakeCivilianAnimatorController();
    animator.runtimeAnimatorController = controller;
    civilian.AddComponent<MoveSpeedParameter>().parameter = "Speed";

    auto& body = civilian.AddComponent<Rigidbody>();
    body.mass = kMass;
    body.drag = 2;
    body.constraints = RigidbodyConstraints::FreezeRotation;
    auto& capsule = civilian.AddComponent<CapsuleCollider>();  // the first collider: the body itself
    capsule.radius = kRadius;
    capsule.height = kHeight;
    capsule.center = {0, kHeight * 0.5f, 0};
    capsule.friction = 0;
    auto& sensing = civilian.AddComponent<SphereCollider>();  // the gunman's reach
    sensing.isTrigger = true;
    sensing.radius = 12;
    sensing.center = {0, 1, 0};
    sensing.SetEnabled(false);
    // A player walking in knocks it over; it starts above the ankles, clear of the pavement it walks on.
    auto& bumpVolume = civilian.AddComponent<BoxCollider>();
    bumpVolume.isTrigger = true;
    bumpVolume.size = {0.9f, kHeight - 0.3f, 0.9f};
    // The box is 1.45 high and centred at 0.3 + 0.725 = 1.025, so it spans 0.3 to 1.75 and ends
    // level with the capsule's top.
    bumpVolume.center = {0, 0.3f + (kHeight - 0.3f) * 0.5f, 0};
    auto& detector = civilian.AddComponent<CharacterHitDetector>();

    auto& agent = civilian.AddComponent<NavMeshAgent>();
    agent.speed = 3.5f;
    agent.radius = kRadius;
    agent.height = kHeight;
    agent.stoppingDistance = 1;
    // The walker is left on and the agent off, so that only one of them steers the figure.
    agent.SetEnabled(false);
    civilian.AddComponent<Resetter>();

    auto& health = civilian.AddComponent<CivilianHealth>();
    health.Health = 60;
    health.LifeValue = 100;
    health.IsFemale = look.female;
    health.CharacterRenderer = &BuildHumanoidBody(civilian, BodyKind::Civilian, look.scheme);
    Gunman(civilian);

    GameObject& mind = Child(civilian, "AI");
    auto& ai = mind.AddComponent<HumanAI>();
    ai.StoppingDistance = 2.5f;
    ai.FrameTimeToChangeDirection = 45;
    ai.Male = !look.female;
    ai.HostileBehaviour = look.hostile;
    ai.FrontFace = &Child(mind, "FrontFace", {0, 1, 0.4f});
    ai.BackFace = &Child(mind, "BackFace", {0, 1, -0.4f});
    detector.AI = &ai;
    health.Intelligence = &ai;

    DeathDoll(civilian, look, health);
    BodyDouble(civilian, look, health);
    return civilian;
}

std::vector<Template> CivilianTemplates() {
    // Three colour schemes, men and women, a little taller or shorter, one in eight hostile.
    static const CivilianLook looks[] = {
        {0, 1.00f, false, false, 1.45f, false}, {1, 0.95f, true, false, 1.30f, true},
        {2, 1.04f, false, false, 1.55f, false}, {1, 1.02f, false, false, 1.40f, true},
        {0, 0.93f, true, false, 1.25f, false},  {2, 0.97f, true, false, 1.35f, true},
        {0, 1.06f, false, false, 1.50f, true},  {2, 1.00f, false, true, 1.45f, false},
    };
    std::vector<Template> templates;
    // Each template keeps its own copy of the look and builds a new civilian whenever it is run;
    // filling the list creates none.
    for (const CivilianLook& look : looks)
        templates.push_back({"Civilian", [look]() -> GameObject& { return MakeCivilian(look); }});
    return templates;
}

// The city's creature droids: their template (a thin metal humanoid with a
// health bar and a body that falls apart) and the ground spawner near the player.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/DeactiveDelay.h"
#include "enemies/ChangeCreatureTarget.h"
#include "enemies/EnemiesSpawnScript.h"
#include "enemies/creatures/CreatureStrike.h"
#include "enemies/creatures/CutMeshOnDeath.h"
#include "enemies/creatures/DestroyByTimeExtended.h"
#include "enemies/creatures/HealthBarLook.h"
#include "enemies/creatures/ScatterParts.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/MoveSpeedParameter.h"
#include "platform/engine/GameObject.h"
#include "platform/packages/creature/CreatureAI.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "population/DespawnAIIfOutOfRange.h"
#include "scenes/CityBuilders.h"
#include "scenes/characters/CharacterBodies.h"
#include "scenes/characters/CharacterClips.h"
#include "scenes/city/CityGenerator.h"
#include "scenes/combat/CombatPieces.h"
#include "scenes/enemies/EnemyScene.h"
#include "scenes/population/AgentBody.h"
#include "session/GameManager.h"

namespace droids {
namespace {
using Param = AnimatorControllerParameterType;
constexpr float kMoving = 0.4f;  // m/s over the ground: faster runs
// The width is used twice in AddHealthBar, for the red box and for HealthBarLook's Width, so the
// full bar and the length it is measured against stay equal.
constexpr float kBarWidth = 0.8f, kBarHeight = 2.05f;
const Color kSpark{0.6f, 0.9f, 1, 1};

// Standing, running after the player, punching it, and falling when dead.
std::shared_ptr<AnimatorController> DroidController() {
    // Built on the first call and then handed out again, so every droid's Animator holds the same
    // controller: a change made to it through one droid reaches them all.
    static std::shared_ptr<AnimatorController> shared = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "Droid";
        c->AddParameter("MoveSpeed", Param::Float);
        c->AddParameter("Attack", Param::Trigger);
        c->AddParameter("Death", Param::Trigger);
        c->AddState("Idle", 2.0f, true);
        c->AddState("Run", 0.7f, true);
        c->AddState("Punch", 0.5f);
        c->AddState("Dead", 1.0f);
        c->defaultState = "Idle";
        c->AddTransition("Idle", "Run").Greater("MoveSpeed", kMoving).Blend(0.15f);
        c->AddTransition("Run", "Idle").Less("MoveSpeed", kMoving).Blend(0.2f);
        c->AddTransition("Idle", "Punch").If("Attack");
        c->AddTransition("Run", "Punch").If("Attack").Blend(0.1f);
        // Punch does not loop and ends only after its whole 0.5 s. It leads back to Idle even for
        // a droid on the move, which then reaches Run through the speed test.
        c->AddTransition("Punch", "Idle").ExitTime(1.0f).Blend(0.15f);
        // Death is accepted from any state, a punch half done included. No transition leads from
        // Dead back to another state, so the droid stays down.
        c->AddAnyStateTransition("Dead").If("Death");
        AnimateStates(*c, HumanoidClips(), "MoveSpeed");
        return c;
    }();
    return shared;
}

// Adds a renderer and no collider, so the bar's boxes take no part in physics. The size goes into
// the local scale, and whatever is parented under a box is stretched with it.
GameObject& Box(const std::string& name, Transform& parent, Vector3 at, Vector3 size, Color color) {
    GameObject& o = GameObject::Create(name, &parent);
    o.transform.SetLocalPosition(at);
    o.transform.SetLocalScale(size);
    auto& look = o.AddComponent<Renderer>();
    look.shape = PrimitiveShape::Box;
    look.color = color;
    look.castShadows = false;
    return o;
}

// A dark bar over the head with the red fill the damage shortens.
void AddHealthBar(GameObject& droid, CutMeshOnDeath& cut) {
    GameObject& canvas = GameObject::Create("HealthCanvas", &droid.transform);
    canvas.transform.SetLocalPosition({0, kBarHeight, 0});
    // Both boxes share one centre, so their sizes decide what shows. The back is 0.86 wide against
    // the fill's 0.8, which leaves a dark rim of 0.03 at each end; the fill is 0.05 deep against
    // 0.03, so it stands out 0.01 on either face instead of being buried in the back.
    Box("Back", canvas.transform, Vec3::zero, {kBarWidth + 0.06f, 0.16f, 0.03f}, Color(0.08f, 0.08f, 0.1f, 1));
    GameObject& fill = Box("Fill", canvas.transform, Vec3::zero, {kBarWidth, 0.11f, 0.05f}, Color(1, 0.1f, 0.08f, 1));
    auto& bar = fill.AddComponent<Image>();
    bar.type = ImageType::Filled;
    bar.fillMethod = FillMethod::Horizontal;
    // HealthBarLook gets both halves of the bar, the Image with its fill settings and the box that
    // is drawn, while the CutMeshOnDeath below is given the same Image and the whole canvas.
    auto& look = canvas.AddComponent<HealthBarLook>();
    look.Bar = &bar;
    look.Fill = &fill;
    look.Width = kBarWidth;
    cut.HealthBar = &bar;
    cut.HealthCanvas = &canvas;
}

// The body that falls apart: the droid's own look again, each limb a loose
// physics piece directly under the body, the eye and aerial riding on the head.
GameObject& AddCutBody(GameObject& droid, int scheme) {
    GameObject& body = GameObject::Create("CutBody", &droid.transform);
    BuildHumanoidBody(body, BodyKind::Droid, scheme);
    GameObject* head = nullptr;
    std::vector<GameObject*> trim;
    for (Renderer* look : body.GetComponentsInChildren<Renderer>(true)) {
        GameObject& part = *look->gameObject;
        // Limbs are told from trim by the end of their names alone, so this depends on the names
        // BuildHumanoidBody gives. A part with any other ending gets no body of its own and is
        // carried by the head.
        const bool piece = part.name.ends_with("Mesh") || part.name.ends_with("Foot");
        if (!piece) {
            trim.push_back(&part);
            continue;
        }
        // Passing true keeps the limb where the assembled figure had it while its parent changes,
        // so the pieces still form a whole droid before they scatter.
        part.transform.SetParent(&body.transform, true);
        // The box is measured in the part's own units, so the part's scale fits it to the drawn
        // shape.
        auto& box = part.AddComponent<BoxCollider>();
        // The capsule shape spans two units along its axis.
        if (look->shape == PrimitiveShape::Capsule) box.size = {1, 2, 1};
        auto& rb = part.AddComponent<Rigidbody>();
        rb.mass = 4;
        rb.angularDrag = 0.5f;
        if (part.name == "HeadMesh") head = &part;
    }
    // Done after the loop because the head may turn up later than its trim. If no part is called
    // HeadMesh, the trim stays where it was built.
    for (GameObject* t : trim)
        if (head) t->transform.SetParent(&head->transform, true);
    auto& parts = body.AddComponent<DestroyByTimeExtended>();
    parts.lifeTime = kPiecesLifeTime;
    parts.myParent = &droid;
    body.AddComponent<ScatterParts>();
    // Hidden once it is complete; otherwise a second body would stand inside the living droid and
    // its loose limbs would start to fall at once.
    body.SetActive(false);
    return body;
}

void AddMover(GameObject& droid) {
    AddAgentBody(droid, {.capsuleRadius = 0.3f, .mass = 60, .speed = 3.8f, .acceleration = 10, .agentRadius = 0.35f});
    auto& animator = droid.AddComponent<Animator>();
    animator.runtimeAnimatorController = DroidController();
    droid.AddComponent<MoveSpeedParameter>();
}
}  // namespace

// Builds the living droid first and its death pieces last. The components point at each other and
// at child objects directly, so those children have to stay under the droid for as long as it is
// used.
GameObject& MakeDroid(const std::string& name, Transform* parent, int scheme, bool isDroid) {
    GameObject& droid = GameObject::Create(name, parent);
    droid.tag = "Enemy";
    droid.layer = Layers::Enemy;
    // AddCutBody makes the same call with the same scheme, which is why the pieces match the droid
    // they replace. Change both together.
    BuildHumanoidBody(droid, BodyKind::Droid, scheme);
    AddMover(droid);

    auto& creature = droid.AddComponent<CreatureAI>();
    creature.startingHealth = kDroidHealth;
    creature.attackRange = 1.6f;
    creature.waitBetweenAttacks = 2.0f;
    droid.AddComponent<CreatureStrike>().StrikeDamage = kStrikeDamage;
    droid.AddComponent<ChangeCreatureTarget>().CreatureAI = &creature;
    droid.AddComponent<DespawnAIIfOutOfRange>();

    // Has to exist before the two helpers below: AddHealthBar writes the bar and canvas into it,
    // and AddCutBody's result becomes its objectToCut.
    auto& cut = droid.AddComponent<CutMeshOnDeath>();
    cut.isDroid = isDroid;
    cut.enemyEffectParticles = SparkBurst("DroidSparks", kSpark);
    GameObject& impact = ParticleBurst("SpecialImpact", droid.transform, {0, 1.2f, 0}, Color(1, 0.6f, 0.2f, 1));
    impact.AddComponent<DeactiveDelay>().LifeTime = 0.6f;
    cut.specialAttackImpactParticle = &impact;
    AddHealthBar(droid, cut);
    cut.objectToCut = &AddCutBody(droid, scheme);
    return droid;
}
}  // namespace droids

void BuildCityDroids(GameManager& hub, const CityLayout& city) {
    // With the population: the droids come once the master user interface opens, not during the intro.
    GameObject& spawner = GameObject::Create("EnemiesSpawner", hub.BotsSpawner ? &hub.BotsSpawner->transform : nullptr);
    // A world position, so the spawner stands at the player's start wherever its parent is.
    spawner.transform.SetPosition(city.playerStart);
    GameObject& container = GameObject::Create("Droids", &spawner.transform);
    auto& spawn = spawner.AddComponent<EnemiesSpawnScript>();
    // One template per colour scheme, named from Droid1 upwards. Each lambda copies its scheme,
    // since it is called after the loop variable is gone.
    for (int scheme = 0; scheme < kBodySchemes; ++scheme)
        spawn.EnemiesTemplates.push_back(
            {"Droid", [scheme]() -> GameObject& { return droids::MakeDroid("Droid" + std::to_string(scheme + 1), nullptr, scheme); }});
    spawn.maximumAIToSpawn = droids::kHeadCount;
    spawn.Container = &container;
}

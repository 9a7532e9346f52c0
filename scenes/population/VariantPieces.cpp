// The navigation-mesh pedestrian and its ragdoll.
#include "scenes/population/VariantPieces.h"

#include <algorithm>
#include <string>

#include "common/SmallBehaviours.h"
#include "enemies/creatures/CreatureStrike.h"
#include "platform/animation/Animator.h"
#include "platform/animation/MoveSpeedParameter.h"
#include "platform/engine/GameObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/packages/creature/CreatureAI.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "population/WayPoint.h"
#include "population/WayPointNavigator.h"
#include "population/variants/CivilianAI.h"
#include "population/variants/CivilianHitDetection.h"
#include "population/variants/CreatureBystander.h"
#include "population/variants/NPC.h"
#include "scenes/characters/CharacterBodies.h"
#include "scenes/city/CityGenerator.h"
#include "scenes/population/PopulationScene.h"
#include "session/GameManager.h"

namespace {
// Used for both the navigation agent and the capsule, so the room a pedestrian plans with matches
// the body others bump into.
constexpr float kHeight = 1.75f, kRadius = 0.3f;
// Where one pedestrian waits, from the player's start: ahead (short of the
// ATM) and to the right.
constexpr float kWaitingAhead = 2.5f, kWaitingAside = 1.6f;

// One row of the ragdoll table. A parent's row must come before its children's, because
// BuildRagdoll looks up the parent's Rigidbody while it handles the child. The masses add up to
// 62.6.
struct Bone {
    const char* path;   // below the ragdoll's owner
    const char* parent; // the bone it hangs from, or null for the root
    float mass;
    // Limits for the joint to the parent. The root's zeros are not read, since it gets no joint.
    float swing, twist;  // degrees
};
// Hands ride on their forearms; the rest is one body a joint.
constexpr Bone kBones[] = {
    {bodypath::Hips, nullptr, 12, 0, 0},
    {bodypath::Torso, bodypath::Hips, 14, 30, 15},
    {bodypath::Head, bodypath::Torso, 4, 35, 30},
    {bodypath::UpperArmL, bodypath::Torso, 2.5f, 80, 30},
    {bodypath::LowerArmL, bodypath::UpperArmL, 1.8f, 60, 10},
    {bodypath::UpperArmR, bodypath::Torso, 2.5f, 80, 30},
    {bodypath::LowerArmR, bodypath::UpperArmR, 1.8f, 60, 10},
    {bodypath::UpperLegL, bodypath::Hips, 7, 50, 15},
    {bodypath::LowerLegL, bodypath::UpperLegL, 5, 60, 5},
    {bodypath::UpperLegR, bodypath::Hips, 7, 50, 15},
    {bodypath::LowerLegR, bodypath::UpperLegR, 5, 60, 5},
};

// A collider the shape of the joint's look.
void ColliderFromLook(GameObject& joint) {
    // The look is found by name: a joint called Head needs a child called HeadMesh. Without one
    // the joint keeps its body but gets no collider.
    Transform* look = joint.transform.Find(joint.name + "Mesh");
    if (!look) return;
    const Renderer* r = look->gameObject->GetComponent<Renderer>();
    const Vector3 at = look->LocalPosition(), size = look->LocalScale();
    if (r && r->shape == PrimitiveShape::Capsule) {
        auto& capsule = joint.AddComponent<CapsuleCollider>();
        // The collider sits on the joint, not on the look, so the look's offset and scale have to
        // be carried over by hand.
        capsule.center = at;
        capsule.radius = std::max(size.x, size.z) * 0.5f;
        // A capsule primitive is 2 high and 1 wide at scale 1, hence y doubled and the width
        // halved. Scale (0.16, 0.2, 0.16) gives radius 0.08 and height 0.4; with y at 0.05 the
        // height is raised from 0.1 to 0.16, as a capsule cannot be shorter than its diameter.
        capsule.height = std::max(size.y * 2, capsule.radius * 2);
    } else if (r && r->shape == PrimitiveShape::Sphere) {
        auto& sphere = joint.AddComponent<SphereCollider>();
        sphere.center = at;
        // The largest axis sets the radius, so an uneven look is still wrapped whole.
        sphere.radius = std::max({size.x, size.y, size.z}) * 0.5f;
    } else {
        // Also the fallback for a look that has no Renderer.
        auto& box = joint.AddComponent<BoxCollider>();
        box.center = at;
        box.size = size;
    }
}
}  // namespace

// Builds a second full body under the owner, then walks the bone table, giving each joint it finds
// a Rigidbody, a collider and, except for the root, a CharacterJoint to its parent. Paths are
// resolved from the owner, so the owner should not already hold a body with the same child names.
GameObject& BuildRagdoll(GameObject& owner, int scheme) {
    GameObject& model = BuildHumanoidBody(owner, BodyKind::Civilian, scheme);
    for (const Bone& bone : kBones) {
        Transform* t = owner.transform.Find(bone.path);
        if (!t) continue;
        GameObject& joint = *t->gameObject;
        auto& body = joint.AddComponent<Rigidbody>();
        body.mass = bone.mass;
        body.drag = 0.1f;
        body.angularDrag = 0.8f;
        body.maxAngularVelocity = 12;
        ColliderFromLook(joint);
        // The root hangs from nothing: it falls freely and the other bones follow it through their
        // joints.
        if (!bone.parent) continue;
        Transform* above = owner.transform.Find(bone.parent);
        auto& hinge = joint.AddComponent<CharacterJoint>();
        hinge.connectedBody = above ? above->gameObject->GetComponent<Rigidbody>() : nullptr;
        // The axis runs up for the torso and head and down for the limbs. The test compares
        // pointers, not text, so table rows must use the bodypath constants themselves, not equal
        // literals.
        hinge.axis = bone.path == bodypath::Torso || bone.path == bodypath::Head ? Vector3(0, 1, 0) : Vector3(0, -1, 0);
        hinge.swingLimit = bone.swing;
        hinge.twistLimit = bone.twist;
    }
    model.SetActive(false);
    return model;
}

GameObject& MakeNavCivilian(int scheme, float height) {
    GameObject& civilian = GameObject::Create("NavCivilian");
    civilian.layer = Layers::NPC;
    civilian.transform.SetLocalScale(Vector3(height));

    auto& agent = civilian.AddComponent<NavMeshAgent>();
    agent.speed = 1.4f;
    agent.angularSpeed = 240;
    agent.radius = kRadius;
    agent.height = kHeight;
    auto& animator = civilian.AddComponent<Animator>();
    static const auto controller = MakeCivilianAnimatorController();
    animator.runtimeAnimatorController = controller;
    // The civilian controller's walk follows "Speed", while the gunmen's controller calls its
    // parameter "MoveSpeed".
    civilian.AddComponent<MoveSpeedParameter>().parameter = "Speed";

    auto& body = civilian.AddComponent<Rigidbody>();
    body.mass = 70;
    // The agent moves the pedestrian, so physics must not. Mass, drag and the frozen rotation only
    // matter if the body is made non-kinematic.
    body.isKinematic = true;
    body.drag = 2;
    body.constraints = RigidbodyConstraints::FreezeRotation;
    auto& capsule = civilian.AddComponent<CapsuleCollider>();
    capsule.radius = kRadius;
    capsule.height = kHeight;
    capsule.center = {0, kHeight * 0.5f, 0};
    // It stops while the player is this near, before the player reaches it.
    auto& near = civilian.AddComponent<SphereCollider>();
    near.isTrigger = true;
    near.radius = 1.4f;
    near.center = {0, 1, 0};

    auto& ai = civilian.AddComponent<CivilianAI>();
    ai.StopDistance = 0.8f;
    ai.RotationSpeed = 240;
    ai.WakeUpTime = 3;
    ai.CharacterModel = &BuildHumanoidBody(civilian, BodyKind::Civilian, scheme);
    // The ragdoll gets an owner of its own because the pedestrian already holds a visible body
    // with the same joint names, and a path lookup from the pedestrian could find those joints
    // instead.
    GameObject& rig = GameObject::Create("RagDollRig", &civilian.transform);
    rig.layer = Layers::NPC;
    ai.RagDoll = &BuildRagdoll(rig, scheme);
    // Put away, the ragdoll's root goes back under the pedestrian, wherever its fall took it.
    ai.RagDoll->AddComponent<RagDollResetter>();

    auto& freeze = civilian.AddComponent<CivilianHitDetection>();
    freeze.hitDetector = &civilian.AddComponent<HitDetectorCivilian>();

    // No waypoint is set here. The caller must either give the navigator one or switch it off;
    // BuildCityStreetLife does the first for walkers and the second for the waiting pedestrian.
    auto& navigator = civilian.AddComponent<WayPointNavigator>();
    navigator.HumanNavigator = true;
    navigator.HumanAIAgent = &ai;
    return civilian;
}


GameObject& MakeBystander(int attackType, int scheme, GameObject* player) {
    GameObject& bystander = GameObject::Create("Bystander");
    bystander.tag = "Enemy";  // the player's strikes reach its creature brain
    // The tag says Enemy but the layer stays NPC, so the gunmen's shot mask, which drops the Enemy
    // layer, still includes bystanders.
    bystander.layer = Layers::NPC;
    auto& agent = bystander.AddComponent<NavMeshAgent>();
    agent.radius = kRadius;
    agent.height = kHeight;
    agent.angularSpeed = 300;
    agent.speed = 1.3f;
    auto& animator = bystander.AddComponent<Animator>();
    static const auto controller = MakeCivilianAnimatorController();
    animator.runtimeAnimatorController = controller;
    bystander.AddComponent<MoveSpeedParameter>().parameter = "Speed";
    auto& body = bystander.AddComponent<Rigidbody>();
    body.isKinematic = true;
    auto& capsule = bystander.AddComponent<CapsuleCollider>();
    capsule.radius = kRadius;
    capsule.height = kHeight;
    capsule.center = {0, kHeight * 0.5f, 0};
    BuildHumanoidBody(bystander, BodyKind::Civilian, scheme);

    // Its creature AI strolls about where it stands until it is hurt.
    auto& brain = bystander.AddComponent<CreatureAI>();
    brain.behaviour = CreatureBehaviour::Passive;
    brain.wanderType = CreatureWanderType::Area;
    brain.runSpeedFactor = 3.5f;  // fleeing, it runs
    // Both are set together so that it starts at full health.
    brain.startingHealth = brain.health = 80;
    brain.attackRange = attackType == 1 ? 9 : 1.6f;  // a shooter strikes from afar
    // Only type 1 differs in its numbers: it reaches 9 instead of 1.6, and trades that for 4
    // damage instead of 6.
    bystander.AddComponent<CreatureStrike>().StrikeDamage = attackType == 1 ? 4 : 6;
    bystander.AddComponent<CreatureBystander>();
    auto& npc = bystander.AddComponent<NPC>();
    npc.attackType = attackType;
    npc.waitBeforeNextAttack = attackType == 1 ? 1.5f : 2;
    npc.player = player;
    npc.data.npcType = NPC_Type::CIVILIAN;
    return bystander;
}

void BuildCityStreetLife(GameManager& hub, const CityLayout& city) {
    // The sidewalk points 8 to 40 m from the start, nearest first.
    std::vector<Vector3> near;
    for (Vector3 p : city.sidewalkWaypoints) {
        float d = Vec3::Distance(p, city.playerStart);
        if (d > 8 && d < 40) near.push_back(p);
    }
    std::sort(near.begin(), near.end(), [&](Vector3 a, Vector3 b) {
        return Vec3::Distance(a, city.playerStart) < Vec3::Distance(b, city.playerStart);
    });
    GameObject* player = hub.RobotPlayer.get();
    // They come out with the rest of the population, when the master user interface opens.
    Transform* population = hub.BotsSpawner ? &hub.BotsSpawner->transform : nullptr;
    // Without a BotsSpawner the parent is null, so the groups stand at the top level and are not
    // shown or hidden with the population.
    GameObject& group = GameObject::Create("Bystanders", population);
    // The kind serves as attack type and colour scheme, and takes every third point to spread them
    // out: entries 0, 3 and 6. With five points only kinds 0 and 1 are made.
    for (int kind = 0; kind < 3 && kind * 3 < static_cast<int>(near.size()); ++kind) {
        GameObject& bystander = MakeBystander(kind, kind, player);
        bystander.transform.SetParent(&group.transform);
        // Set after the parent, so the world position holds whatever the group's own transform is.
        bystander.transform.SetPosition(near[kind * 3]);
    }

    // The pedestrians start on the nearest waypoints of the districts' loops and walk them.
    std::vector<WayPoint*> stops;
    // The argument true takes in inactive objects, so waypoints are found even while the
    // population is hidden.
    for (WayPoint* stop : World::Current()->FindObjectsOfType<WayPoint>(true)) {
        float d = Vec3::Distance(stop->transform().Position(), city.playerStart);
        if (d > 6 && d < 45) stops.push_back(stop);
    }
    std::sort(stops.begin(), stops.end(), [&](WayPoint* a, WayPoint* b) {
        return Vec3::Distance(a->transform().Position(), city.playerStart) <
               Vec3::Distance(b->transform().Position(), city.playerStart);
    });
    GameObject& walkers = GameObject::Create("NavCivilians", population);
    // One waits on the pavement a few steps ahead of the start, on the
    // buildings' side and clear of the line straight ahead: the first
    // pedestrian a player meets.
    {
        const Quaternion facing = Quat::Euler(0, city.playerStartHeading, 0);
        // The offset is turned by the start heading. At heading 0 it is 1.6 to the right and 2.5
        // ahead, about 2.97 m away, which leaves the player outside the pedestrian's 1.4 trigger.
        // The extra 180 degrees below turns it back toward the start.
        const Vector3 at = city.playerStart + facing * Vector3(kWaitingAside, 0, kWaitingAhead);
        GameObject& waiting = MakeNavCivilian(2, 1.0f);
        waiting.name = "WaitingCivilian";
        waiting.transform.SetParent(&walkers.transform);
        waiting.transform.SetPositionAndRotation(at, Quat::Euler(0, city.playerStartHeading + 180, 0));
        waiting.GetComponent<CivilianAI>()->Destination = at;  // it stays where it stands
        // It has no waypoint to walk to, so its navigator must not run.
        waiting.GetComponent<WayPointNavigator>()->SetEnabled(false);
    }
    // Every second stop, nearest first: entries 0, 2, 4 and 6, so all four walkers need at least
    // seven stops. Heights run 0.95, 0.99, 1.03 and 1.07, and the schemes go 0, 1, 2, 0.
    for (int i = 0; i < 4 && i * 2 < static_cast<int>(stops.size()); ++i) {
        WayPoint& start = *stops[i * 2];
        GameObject& walker = MakeNavCivilian(i % 3, 0.95f + 0.04f * i);
        walker.transform.SetParent(&walkers.transform);
        walker.transform.SetPositionAndRotation(start.transform().Position(), start.transform().Rotation());
        auto* navigator = walker.GetComponent<WayPointNavigator>();
        navigator->CurrentWayPoint = &start;
        // Alternates 0 and 1, so that walkers go round the loops in both directions.
        navigator->Direction = i % 2;
    }
}

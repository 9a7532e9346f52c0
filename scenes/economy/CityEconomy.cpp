// The city's service points and pickups: on the start's block an energy
// charger behind the player, across the crossing an ATM and a food stall down
// the street, one more point of each kind on the blocks around; the hub's
// health pickup, the four animals a victim may leave, and the ammunition
// crate's pickup.
//
// A point stands with its back to a lot and its front just out on the
// sidewalk, facing the street: the walkers' lane down the middle of the
// sidewalk passes in front of it. Its body is solid (the robot and the cars
// stop at it, the navigation mesh goes round it) and its trigger covers the
// body with a reach all round, so a player who walks up to it is served.
#include <algorithm>
#include <cmath>
#include <optional>

#include "combat/AmmoCounter.h"
#include "common/DeactiveDelay.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/navigation/NavMeshAreas.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "scenes/CityBuilders.h"
#include "scenes/characters/CharacterBodies.h"
#include "scenes/characters/CharacterClips.h"
#include "scenes/city/CityGenerator.h"
#include "scenes/forms/FormPieces.h"
#include "session/GameManager.h"
#include "session/PickUps.h"
#include "session/ServicePoints.h"

using formscene::Shape;

namespace {
constexpr float kRestSeconds = 30;
constexpr int kFoodStallHealth = 50;
constexpr Color kATMColor{0.2f, 0.9f, 0.3f, 1};
constexpr Color kFoodColor{1.0f, 0.45f, 0.2f, 1};
constexpr Color kChargerColor{0.2f, 0.8f, 1.0f, 1};
constexpr float kStepOut = 0.3f;   // how far a point's front stands out from the lot onto the sidewalk
constexpr float kReach = 1.0f;     // how far round its body a point serves
constexpr float kReachUp = 0.6f;   // and above it
constexpr float kFromCorner = 4;   // a point stands this far from its lot's corner

// A point's solid part, in the point's own space: its front faces +z.
struct Body {
    Vector3 center, size;
    float Front() const { return center.z + size.z * 0.5f; }
};
constexpr Body kATMBody{{0, 1, 0}, {0.9f, 2, 0.6f}};
constexpr Body kChargerBody{{0, 1, 0}, {0.6f, 2, 0.6f}};
constexpr Body kFoodStallBody{{0, 1.2f, -0.25f}, {2.3f, 2.4f, 1.2f}};  // the counter, the vendor and the awning

// Where a point goes: a place on the ground and the way its front faces.
struct Spot {
    Vector3 at;
    Vector3 facing;  // a unit vector on the ground
};

// On the edge of a block's lot, on the side that faces `out` (a unit axis),
// across from `near` (kept `kFromCorner` from the lot's corners), facing the street.
Spot OnLotEdge(const CityBlock& block, Vector3 out, Vector3 near) {
    const Vector3 right{out.z, 0, -out.x};
    const float half = block.lotSize * 0.5f, room = std::max(0.0f, half - kFromCorner);
    const float along = std::clamp(glm::dot(near - block.centre, right), -room, room);
    return {block.centre + out * half + right * along, out};
}

// A soft marker that rises over a ready point.
GameObject& ReadyMarker(Transform& point, Color color) {
    GameObject& marker = ParticleBurst("Particles", point, {0, 2.6f, 0}, color);
    auto& particles = *marker.GetComponent<ParticleSystem>();
    particles.main.startSpeed = 0.4f;
    particles.main.gravityModifier = -0.05f;
    particles.main.startSize = 0.15f;
    particles.shape.radius = 0.3f;  // a small glow over the point, not a spray across the street
    particles.emission.rateOverTime = 8;
    marker.SetActive(true);
    return marker;
}

// The point's object, its front `kStepOut` out past the spot, with its solid
// body (a child on the building layer, left out of the navigation mesh) and
// its trigger round the body.
GameObject& PointAt(const std::string& name, const Spot& spot, const Body& body) {
    GameObject& o = GameObject::Create(name);
    o.SetActive(false);  // the component's values are set before it wakes
    const float heading = std::atan2(spot.facing.x, spot.facing.z) * Mathf::Rad2Deg;
    o.transform.SetPositionAndRotation(spot.at + spot.facing * (kStepOut - body.Front()), Quat::Euler(0, heading, 0));

    GameObject& solid = GameObject::Create("Body", &o.transform);
    solid.layer = Layers::Building;
    auto& box = solid.AddComponent<BoxCollider>();
    box.center = body.center;
    box.size = body.size;
    auto& mesh = solid.AddComponent<NavMeshModifier>();
    mesh.overrideArea = true;
    mesh.area = NavMeshAreas::NotWalkable;

    auto& trigger = o.AddComponent<BoxCollider>();
    trigger.isTrigger = true;
    const float height = body.center.y + body.size.y * 0.5f + kReachUp;
    trigger.center = {body.center.x, height * 0.5f, body.center.z};
    trigger.size = {body.size.x + 2 * kReach, height, body.size.z + 2 * kReach};
    return o;
}

void ATM(const std::string& name, const Spot& spot) {
    GameObject& o = PointAt(name, spot, kATMBody);
    Shape("Cabinet", o.transform, PrimitiveShape::Box, kATMBody.center, kATMBody.size, Color(0.25f, 0.3f, 0.4f, 1));
    Shape("Screen", o.transform, PrimitiveShape::Box, {0, 1.4f, 0.31f}, {0.6f, 0.4f, 0.02f}, kATMColor);
    Shape("Slot", o.transform, PrimitiveShape::Box, {0, 0.95f, 0.31f}, {0.4f, 0.06f, 0.03f}, Color(0.1f, 0.1f, 0.1f, 1));
    auto& atm = o.AddComponent<ATMTrigger>();
    atm.ATMRechargeTime = kRestSeconds;
    atm.Particles = &ReadyMarker(o.transform, kATMColor);
    GameObject& shower = ParticleBurst("CoinShower", o.transform, {0, 2.2f, 0.4f}, Color(1, 0.85f, 0.1f, 1));
    shower.AddComponent<DeactiveDelay>().LifeTime = 2;
    atm.CoinShower = &shower;
    o.SetActive(true);
}

// The vendor behind the counter, facing the street: on a sale ("GiveHealth")
// she reaches over the counter with the food, then stands easy again.
Animator& SalesWoman(Transform& stall) {
    GameObject& vendor = GameObject::Create("SalesWoman", &stall);
    vendor.transform.SetLocalPosition({0, 0, -0.6f});
    BuildHumanoidBody(vendor, BodyKind::Civilian, 1);
    static const std::shared_ptr<AnimatorController> controller = [] {
        const auto& clips = HumanoidClips().clips;
        auto c = std::make_shared<AnimatorController>();
        c->AddParameter("GiveHealth", AnimatorControllerParameterType::Trigger);
        c->AddState("Idle", 2.4f, true).Motion(clips.at("Idle"));
        c->AddState("GiveHealth", 1.2f).Motion(clips.at("Punch"));  // the reach, played slow
        c->AddTransition("Idle", "GiveHealth").If("GiveHealth");
        c->AddTransition("GiveHealth", "Idle").ExitTime(1.0f);
        return c;
    }();
    auto& animator = vendor.AddComponent<Animator>();
    animator.runtimeAnimatorController = controller;
    return animator;
}

void FoodStall(const std::string& name, const Spot& spot) {
    GameObject& o = PointAt(name, spot, kFoodStallBody);
    Shape("Counter", o.transform, PrimitiveShape::Box, {0, 0.5f, 0}, {2, 1, 0.7f}, Color(0.6f, 0.4f, 0.25f, 1));
    Shape("Awning", o.transform, PrimitiveShape::Box, {0, 2.3f, -0.25f}, {2.3f, 0.15f, 1.2f}, kFoodColor);
    for (float x : {-0.95f, 0.95f})
        Shape("Pole", o.transform, PrimitiveShape::Cylinder, {x, 1.2f, -0.3f}, {0.06f, 1.1f, 0.06f},
              Color(0.8f, 0.8f, 0.8f, 1));
    auto& stall = o.AddComponent<FoodStallTrigger>();
    stall.SalesWoman = &SalesWoman(o.transform);
    stall.FoodStallRechargeTime = kRestSeconds;
    stall.HealthPoints = kFoodStallHealth;
    stall.Particles = &ReadyMarker(o.transform, kFoodColor);
    o.SetActive(true);
}

void EnergyCharger(const std::string& name, const Spot& spot) {
    GameObject& o = PointAt(name, spot, kChargerBody);
    Shape("Pillar", o.transform, PrimitiveShape::Cylinder, {0, 1, 0}, {0.5f, 1, 0.5f}, Color(0.3f, 0.3f, 0.35f, 1));
    Shape("Core", o.transform, PrimitiveShape::Cylinder, {0, 1.2f, 0}, {0.55f, 0.3f, 0.55f}, kChargerColor);
    auto& charger = o.AddComponent<EnergyChargerTrigger>();
    charger.EnergyRechargeTime = kRestSeconds;
    charger.Particles = &ReadyMarker(o.transform, kChargerColor);
    o.SetActive(true);
}

using PointBuilder = void (*)(const std::string&, const Spot&);

const CityBlock* BlockAt(const CityLayout& city, int x, int z) {
    for (const CityBlock& block : city.blocks)
        if (block.x == x && block.z == z) return &block;
    return nullptr;
}

int Sign(float v) { return (v > 0.5f) - (v < -0.5f); }

// The start's own points. The player starts at a sidewalk corner of its
// block, looking along the street across the crossing: the charger stands on
// that sidewalk behind, the ATM on the near face of the block across the
// crossing and the food stall down the street beyond it. Without blocks (a
// test's empty city) they stand in a row along the start's heading.
void StartPoints(const CityLayout& city) {
    const Vector3 start = city.playerStart;
    const Vector3 ahead = Quat::Euler(0, city.playerStartHeading, 0) * Vec3::forward;
    const CityBlock* home = nullptr;
    for (const CityBlock& block : city.blocks)
        if (!home || Vec3::Distance(block.centre, start) < Vec3::Distance(home->centre, start)) home = &block;
    if (!home) {
        EnergyCharger("EnergyCharger", {start - ahead * 7.0f, ahead});
        ATM("ATM", {start + ahead * 7.0f, -ahead});
        FoodStall("FoodStall", {start + ahead * 24.0f, -ahead});
        return;
    }
    // The face of the home block along which the start's sidewalk runs.
    const Vector3 offset = start - home->centre;
    const Vector3 side = std::abs(ahead.x) > 0.5f ? Vector3(0, 0, offset.z < 0 ? -1.0f : 1.0f)
                                                   : Vector3(offset.x < 0 ? -1.0f : 1.0f, 0, 0);
    EnergyCharger("EnergyCharger", OnLotEdge(*home, side, start - ahead * 7.0f));
    if (const CityBlock* across = BlockAt(city, home->x + Sign(ahead.x), home->z + Sign(ahead.z))) {
        ATM("ATM", OnLotEdge(*across, -ahead, start));
        FoodStall("FoodStall", OnLotEdge(*across, side, start + ahead * 24.0f));
    } else {  // the start's block is the last one that way
        ATM("ATM", OnLotEdge(*home, side, start - ahead * 14.0f));
        FoodStall("FoodStall", OnLotEdge(*home, side, start - ahead * 28.0f));
    }
}

// One more point of each kind on the blocks around, on a block's north face
// by its west corner, away from the start's own points.
void PointsAround(const CityLayout& city) {
    const PointBuilder kinds[] = {&ATM, &FoodStall, &EnergyCharger};
    const char* names[] = {"ATM", "FoodStall", "EnergyCharger"};
    int placed[3] = {0, 0, 0};
    int next = 0;
    for (const CityBlock& block : city.blocks) {
        const Spot spot = OnLotEdge(block, Vec3::forward, block.centre + Vec3::left * block.lotSize);
        if (Vec3::Distance(spot.at, city.playerStart) < 40) continue;
        kinds[next](names[next] + std::to_string(++placed[next] + 1), spot);
        if (++next == 3) break;
    }
}

// A figure of boxes for an animal drop, hidden until dropped.
GameObject& Animal(const std::string& name, Vector3 body, Vector3 head, Color color) {
    GameObject& o = GameObject::Create(name);
    Shape("Body", o.transform, PrimitiveShape::Box, {0, body.y * 0.5f + 0.3f, 0}, body, color);
    Shape("Head", o.transform, PrimitiveShape::Box, {0, body.y + 0.3f, body.z * 0.5f}, head, color);
    o.SetActive(false);
    return o;
}

GameObject& HealthPickUpObject() {
    GameObject& o = GameObject::Create("HealthPickUp");
    o.SetActive(false);
    Shape("CrossUp", o.transform, PrimitiveShape::Box, {0, 0.6f, 0}, {0.2f, 0.6f, 0.2f}, Color(0.9f, 0.1f, 0.1f, 1));
    Shape("CrossSide", o.transform, PrimitiveShape::Box, {0, 0.6f, 0}, {0.6f, 0.2f, 0.2f}, Color(0.9f, 0.1f, 0.1f, 1));
    formscene::AddTriggerBox(o, {2, 2, 2});
    auto& pickup = o.AddComponent<HealthPickUp>();
    pickup.HealthPoints = 25;
    pickup.AutoDestructTime = 15;
    return o;
}

GameObject& ReviveParticles(const std::string& name, Color color) {
    GameObject& o = GameObject::Create(name);
    ParticleBurst("Burst", o.transform, {0, 1, 0}, color).SetActive(true);
    o.AddComponent<DeactiveDelay>().LifeTime = 1.5f;
    o.SetActive(false);
    return o;
}
}  // namespace

void BuildCityEconomy(GameManager& hub, const CityLayout& city) {
    StartPoints(city);
    PointsAround(city);

    hub.HealthPickUpObject = &HealthPickUpObject();
    hub.HealthReviveParticles = &ReviveParticles("HealthReviveParticles", Color(1, 0.3f, 0.3f, 1));
    hub.GoatObject = &Animal("Goat", {0.5f, 0.6f, 1}, {0.3f, 0.3f, 0.4f}, Color(0.85f, 0.85f, 0.8f, 1));
    hub.SwanObject = &Animal("Swan", {0.4f, 0.4f, 0.7f}, {0.15f, 0.5f, 0.15f}, Color(1, 1, 1, 1));
    hub.DeerObject = &Animal("Deer", {0.6f, 0.8f, 1.4f}, {0.3f, 0.4f, 0.5f}, Color(0.6f, 0.4f, 0.2f, 1));
    hub.ChickenObject = &Animal("Chicken", {0.3f, 0.3f, 0.4f}, {0.15f, 0.2f, 0.15f}, Color(0.95f, 0.9f, 0.6f, 1));

    // The ammunition crate the counter drops serves its clip through its pickup.
    if (AmmoCounter* counter = hub.AmmoCounterWindow.get())
        if (GameObject* crate = counter->AmmoPickUpObject.get()) crate->AddComponent<AmmoPickUp>().AutoDestructTime = 15;
}

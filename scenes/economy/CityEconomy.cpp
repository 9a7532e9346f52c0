// The city's service points and pickups: an ATM ahead of the player's start
// and an energy charger behind it, a food stall down the street, one more
// point of each kind on the blocks around; the hub's health pickup, the
// four animals a victim may leave, and the ammunition crate's pickup.
#include <algorithm>
#include <cmath>

#include "combat/AmmoCounter.h"
#include "common/DeactiveDelay.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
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
constexpr Vector3 kPointVolume{2.5f, 3, 2.5f};
constexpr float kRestSeconds = 30;
constexpr int kFoodStallHealth = 50;
constexpr Color kATMColor{0.2f, 0.9f, 0.3f, 1};
constexpr Color kFoodColor{1.0f, 0.45f, 0.2f, 1};
constexpr Color kChargerColor{0.2f, 0.8f, 1.0f, 1};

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

GameObject& PointAt(const std::string& name, Vector3 at, float heading) {
    GameObject& o = GameObject::Create(name);
    o.SetActive(false);  // the component's values are set before it wakes
    o.transform.SetPositionAndRotation(at, Quat::Euler(0, heading, 0));
    formscene::AddTriggerBox(o, kPointVolume);
    return o;
}

void ATM(const std::string& name, Vector3 at, float heading) {
    GameObject& o = PointAt(name, at, heading);
    Shape("Cabinet", o.transform, PrimitiveShape::Box, {0, 1, 0}, {0.9f, 2, 0.6f}, Color(0.25f, 0.3f, 0.4f, 1));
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
    vendor.transform.SetLocalPosition({0, 0, -0.7f});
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

void FoodStall(const std::string& name, Vector3 at, float heading) {
    GameObject& o = PointAt(name, at, heading);
    Shape("Counter", o.transform, PrimitiveShape::Box, {0, 0.5f, 0}, {2, 1, 0.8f}, Color(0.6f, 0.4f, 0.25f, 1));
    Shape("Awning", o.transform, PrimitiveShape::Box, {0, 2.3f, 0}, {2.3f, 0.15f, 1.2f}, kFoodColor);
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

void EnergyCharger(const std::string& name, Vector3 at, float heading) {
    GameObject& o = PointAt(name, at, heading);
    Shape("Pillar", o.transform, PrimitiveShape::Cylinder, {0, 1, 0}, {0.5f, 1, 0.5f}, Color(0.3f, 0.3f, 0.35f, 1));
    Shape("Core", o.transform, PrimitiveShape::Cylinder, {0, 1.2f, 0}, {0.55f, 0.3f, 0.55f}, kChargerColor);
    auto& charger = o.AddComponent<EnergyChargerTrigger>();
    charger.EnergyRechargeTime = kRestSeconds;
    charger.Particles = &ReadyMarker(o.transform, kChargerColor);
    o.SetActive(true);
}

using PointBuilder = void (*)(const std::string&, Vector3, float);

// One more point of each kind on the sidewalks of the blocks around, at a
// block's first corner, away from the start's own points.
void PointsAround(const CityLayout& city) {
    const PointBuilder kinds[] = {&ATM, &FoodStall, &EnergyCharger};
    const char* names[] = {"ATM", "FoodStall", "EnergyCharger"};
    int placed[3] = {0, 0, 0};
    int next = 0;
    for (const WaypointChain& chain : city.sidewalkChains) {
        if (chain.points.size() < 2) continue;
        Vector3 at = chain.points[0];
        if (Vec3::Distance(at, city.playerStart) < 40) continue;
        Vector3 along = chain.points[1] - at;
        float heading = std::atan2(along.x, along.z) * Mathf::Rad2Deg;
        kinds[next](names[next] + std::to_string(++placed[next] + 1), at + Vec3::Normalized(along) * 4.0f, heading);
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
    const Quaternion facing = Quat::Euler(0, city.playerStartHeading, 0);
    const Vector3 ahead = facing * Vec3::forward;
    ATM("ATM", city.playerStart + ahead * 7.0f, city.playerStartHeading);
    EnergyCharger("EnergyCharger", city.playerStart - ahead * 7.0f, city.playerStartHeading);
    FoodStall("FoodStall", city.playerStart + ahead * 24.0f, city.playerStartHeading);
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

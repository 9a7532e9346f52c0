/*
 * Turns the running city scene into a plain CityView for the bot to decide on, and finds the
 * places and foes around a point. CityEyes keeps weak references to the hub and the path creator
 * between looks, so it searches for those components only when one of them is gone, and a newly
 * found hub also renews the list of places. NearestReady works from that list, so a Look that
 * found the hub has to come first. NearestFoe keeps nothing and searches by tag at each call.
 */
#include "app/bot/CityView.h"

#include <algorithm>

#include "app/bot/GameReader.h"
#include "app/bot/Steering.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace {
constexpr int kCityScene = 5;  // the gameplay scene's build index

// Each kind of place by the class on its object.
constexpr const char* kPlaceClasses[CityPlaces::Kinds] = {"ATMTrigger", "FoodStallTrigger", "EnergyChargerTrigger",
                                                          "BikeInstitate"};

struct FormFlag {
    const char* flag;
    Form form;
};
// With more than one flag set the last match in this table wins, as the loop in Look does not stop
// early.
constexpr FormFlag kForms[] = {{"PlayerCarMode", Form::Car},   {"PlayerFlightMode", Form::Flyer},
                               {"PlayerTigerMode", Form::Tiger}, {"PlayerBikeMode", Form::Bike},
                               {"PlayerRickshawMode", Form::Rickshaw}};

// A reference found once; looked up again only when its object has gone with its scene.
const Component* Keep(const World& world, Ref<const Component>& kept, const char* className) {
    // A failed search leaves the reference empty, so the next call searches again.
    if (!kept) kept = botread::Find(world, className);
    return kept.get();
}
}  // namespace

const char* FormName(Form f) {
    switch (f) {
        case Form::Robot:
            return "robot";
        case Form::Car:
            return "car";
        case Form::Flyer:
            return "flying car";
        case Form::Tiger:
            return "tiger";
        case Form::Bike:
            return "bike";
        case Form::Rickshaw:
            return "rickshaw";
    }
    return "?";
}

const char* CityPlaces::KindName(Kind k) {
    switch (k) {
        case ATM:
            return "ATM";
        case FoodStall:
            return "food stall";
        case Charger:
            return "energy charger";
        case BikeStand:
            return "bike stand";
        case Kinds:
            break;
    }
    return "?";
}

// The index k picks both the class name and the list, so kPlaceClasses has to keep the order of
// Kind.
void CityPlaces::Find(const World& world) {
    for (auto& list : places_) list.clear();
    for (const auto& o : world.Objects())
        for (int k = 0; k < Kinds; ++k)
            if (o->IsAlive() && botread::On(*o, kPlaceClasses[k])) places_[k].emplace_back(o.get());
}

// Whether a place is active and rested is read at each call, since the list itself is made only
// when a new hub is found.
GameObject* CityPlaces::NearestReady(Kind kind, Vector3 from) const {
    GameObject* best = nullptr;
    float bestDistance = Mathf::Infinity;
    for (const Ref<GameObject>& place : places_[kind]) {
        GameObject* o = place.get();
        if (!o || !o->ActiveInHierarchy()) continue;
        const Component* point = botread::On(*o, kPlaceClasses[kind]);
        if (!point || botread::Flag(*point, "Once")) continue;  // resting after a use
        float d = steering::FlatDistance(from, o->transform.Position());
        if (d < bestDistance) {
            bestDistance = d;
            best = o;
        }
    }
    return best;
}

CityView CityEyes::Look(const World& world) {
    CityView v;
    if (world.activeSceneIndex != kCityScene) return v;
    // Taken before Keep fills hub_, or a new hub would go unnoticed. While no hub is found it is
    // true again at the next look.
    const bool newScene = !hub_;
    const Component* hub = Keep(world, hub_, "GameManager");
    if (!hub) return v;
    if (newScene) places.Find(world);
    v.playing = true;
    // May be null while playing is true, so a caller has to check it.
    v.player = botread::Object(world, *hub, "ActivePlayer");
    v.form = Form::Robot;
    for (const FormFlag& f : kForms)
        if (botread::Flag(*hub, f.flag)) v.form = f.form;
    v.dead = botread::Flag(*hub, "Dead");
    v.busy = botread::Flag(*hub, "PlayerInvincible") || botread::Flag(*hub, "InteractableTutorialPlaying");
    v.onQuest = botread::Flag(*hub, "OnQuest");
    // The count times its unit gives the share of full: a Health of 40 with a HealthUnit of 0.01
    // reads as 0.4.
    v.health = botread::Int(*hub, "Health") * botread::Number(*hub, "HealthUnit");
    v.energy = botread::Int(*hub, "Energy") * botread::Number(*hub, "EnergyUnit");
    v.coins = botread::Int(*hub, "Coins");
    v.gun = botread::Int(*hub, "CurrentGun");
    v.quest = botread::Int(*hub, "CurrentQuest");
    // A wanted player has at least one star: a scale of 0 still gives 1.
    v.stars = botread::Flag(*hub, "IsWanted") ? std::max(1, botread::Int(*hub, "WantedLevelScale")) : 0;
    if (const Component* path = Keep(world, path_, "mapPathCreator")) {
        // Without an end object the corners are not read, so a path that is not empty comes with a
        // pathEnd.
        v.pathEnd = botread::Object(world, *path, "endTransform");
        if (v.pathEnd) v.path = botread::Points(*path, "wayPoint");
    }
    return v;
}

namespace {
// The body a tagged part belongs to: the nearest object up its parents that has health.
// Null for a tagged thing without any (a marker), and for a body that is down.
GameObject* Body(GameObject& part) {
    static constexpr const char* kHealth[] = {"EnemyHealth", "PoliceCarHealth", "FlyingTankHealth", "TrafficCarHealth"};
    // The climb ends at the first object with health even when it is down, so a dead body is not
    // mistaken for a living parent.
    for (Transform* t = &part.transform; t; t = t->Parent())
        for (const char* cls : kHealth)
            if (const Component* health = botread::On(*t->gameObject, cls))
                return botread::Flag(*health, "Dead") || botread::Flag(*health, "IsDead") ? nullptr : t->gameObject;
    return nullptr;
}
}  // namespace

GameObject* NearestFoe(const World& world, const char* tag, Vector3 from, float range) {
    GameObject* best = nullptr;
    // Only a living body narrows the search: with a range of 20, a wreck at 12 leaves it at 20,
    // and a foe at 15 is then taken.
    float bestDistance = range;
    for (GameObject* part : world.FindGameObjectsWithTag(tag)) {
        float d = Vec3::Distance(from, part->transform.Position());
        if (d >= bestDistance) continue;
        if (GameObject* body = Body(*part)) {
            bestDistance = d;
            best = body;
        }
    }
    return best;
}

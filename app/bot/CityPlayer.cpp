#include "app/bot/CityPlayer.h"

#include <cmath>

#include "app/devices/ButtonFinder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "platform/packages/thirdperson/ThirdPersonInput.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"

namespace {
constexpr double kThinkInterval = 0.25;
constexpr float kHurt = 0.35f;          // health below this fraction sends it to a food stall
constexpr float kWell = 0.7f;           // and eats until above this
constexpr float kHealthyEnough = 0.5f;  // above it the police are fought, below they are run from
constexpr float kLowEnergy = 0.3f;
constexpr float kReadyHealth = 0.8f;    // what a quest's fight is started with, where it can be had
constexpr float kReadyEnergy = 0.5f;
constexpr const char* kFightMarker = "QuestObject";  // where the path leads for a quest's fight
constexpr float kFoeRange = 25;         // a fight seen from here is taken up
constexpr float kQuestFightRange = 90;  // the quest's own enemies are sought this far
constexpr float kPoliceRange = 40;
constexpr float kFlightLeg = 160;       // a quest target farther than this is flown to
constexpr float kFlyToATM = 60;         // and an ATM farther than this, once a visit
constexpr double kQuestWrapUp = 5;      // a finished quest's next index is saved within this; home waits for it
}  // namespace

const char* CityPlayer::GoalName(Goal g) {
    switch (g) {
        case Goal::None:
            return "none";
        case Goal::Home:
            return "home";
        case Goal::Food:
            return "food";
        case Goal::Arm:
            return "arm";
        case Goal::Quest:
            return "quest";
        case Goal::Fight:
            return "fight";
        case Goal::Police:
            return "police";
        case Goal::Flee:
            return "flee";
        case Goal::Charger:
            return "charger";
        case Goal::ATM:
            return "ATM";
        case Goal::Bike:
            return "bike";
        case Goal::Ride:
            return "ride";
        case Goal::Fly:
            return "fly";
        case Goal::Roam:
            return "roam";
    }
    return "?";
}

bool CityPlayer::Tick(World& world, InputSystem& input, double now, int wantedPrice) {
    if (now >= nextThink_) {
        nextThink_ = now + kThinkInterval;
        Think(world, input, now, wantedPrice);
    }
    if (!playing_) return false;
    if (goal_ == Goal::Roam) return false;
    Act(world, input, now);
    return true;
}

void CityPlayer::Think(World& world, InputSystem& input, double now, int wantedPrice) {
    now_ = now;
    view_ = eyes_.Look(world);
    if (!view_.playing) {
        if (playing_) {
            LetGo(input);
            // A new visit: its own ride and flight.
            rodeBike_ = flown_ = troubleMade_ = troubling_ = false;
            homeStep_ = 0;
            goal_ = Goal::None;
            lastCoins_ = lastQuest_ = -1;
            wasOnQuest_ = false;
        }
        playing_ = false;
        return;
    }
    if (!playing_) Debug::Log("Bot: in the city");
    camera_ = nullptr;
    if (GameObject* body = view_.player.get())
        if (auto* input = body->GetComponent<ThirdPersonInput>()) camera_ = input->camera;
    shown_ = Camera::main();
    playing_ = true;
    moments_.Mark("city", now + 3);
    Report(view_);
    const Goal was = goal_;
    const GameObject* wasTarget = target_.get();
    Choose(world, view_, wantedPrice);
    if (goal_ != was || target_.get() != wasTarget) LetGo(input);
    (void)now;
}

// What happened since it last looked, as a player would notice it.
void CityPlayer::Report(const CityView& v) {
    if (lastCoins_ >= 0 && v.coins != lastCoins_)
        Debug::Log("Bot: coins " + std::to_string(lastCoins_) + " -> " + std::to_string(v.coins));
    lastCoins_ = v.coins;
    // The next quest's index is saved a moment after "Quest Completed!" shows.
    if (lastQuest_ >= 0 && v.quest != lastQuest_)
        Debug::Log("Bot: quest " + std::to_string(lastQuest_ + 1) + " completed; quest " + std::to_string(v.quest + 1) +
                   " comes next");
    lastQuest_ = v.quest;
    // A quest just over: its next index is saved a moment later, and leaving the city before that
    // would play the same quest again.
    if (wasOnQuest_ && !v.onQuest) {
        wrapUpUntil_ = now_ + kQuestWrapUp;
        questAtEnd_ = v.quest;
    }
    wasOnQuest_ = v.onQuest;
}

bool CityPlayer::WrappingUp(const CityView& v) const { return now_ < wrapUpUntil_ && v.quest == questAtEnd_; }

void CityPlayer::Begin(Goal goal, GameObject* target, const std::string& why) {
    if (goal == goal_ && target == target_.get()) return;
    goal_ = goal;
    target_ = target;
    targetName_ = target ? target->name : "";
    stuck_ = 0;
    nextProgressCheck_ = 0;
    route_.Reset();
    if (goal == Goal::Fly) {
        flightDone_ = false;
        tookOff_ = false;
    }
    if (!why.empty()) Debug::Log("Bot: " + why);
}

CityPlayer::Goal CityPlayer::Choose(World& world, const CityView& v, int wantedPrice) {
    if (v.dead || v.busy || !v.player) {
        Begin(Goal::None, nullptr, "");
        return goal_;
    }
    const Vector3 at = v.player->transform.Position();
    GameObject* pathEnd = v.pathEnd.get();
    // Errands under way finish first.
    if (goal_ == Goal::Home) return goal_;
    if (goal_ == Goal::Ride && v.form == Form::Bike) return goal_;
    if (goal_ == Goal::Fly && !flightDone_) return goal_;
    if (goal_ == Goal::Arm && !armDone_) return goal_;

    if (wantedPrice > 0 && v.coins >= wantedPrice && !v.onQuest && v.stars == 0 && !WrappingUp(v)) {
        Begin(Goal::Home, nullptr,
              "has " + std::to_string(v.coins) + " coins, enough for an item that costs " + std::to_string(wantedPrice) +
                  "; goes home to buy it");
        homeStep_ = 0;
        return goal_;
    }
    // Once hurt it eats until it is well again.
    if (v.health < kHurt || (goal_ == Goal::Food && v.health < kWell))
        if (GameObject* food = eyes_.places.NearestReady(CityPlaces::FoodStall, at)) {
            Begin(Goal::Food, food, "hurt (health " + std::to_string(static_cast<int>(v.health * 100)) +
                                        "%), heads for the food stall " + food->name);
            return goal_;
        }
    if (v.gun == 0 && v.form == Form::Robot && now_ >= armAgainAt_) {
        armDone_ = false;
        armStep_ = armTries_ = 0;
        Begin(Goal::Arm, nullptr, "takes a gun from the weapons");
        return goal_;
    }
    // On the way to a quest's fight: topped up first, where a point serves.
    if (v.onQuest && pathEnd && pathEnd->name == kFightMarker) {
        if (v.health < kReadyHealth || (goal_ == Goal::Food && v.health < kWell))
            if (GameObject* food = eyes_.places.NearestReady(CityPlaces::FoodStall, at)) {
                Begin(Goal::Food, food, "eats at " + food->name + " before the fight");
                return goal_;
            }
        if (v.energy < kReadyEnergy)
            if (GameObject* charger = eyes_.places.NearestReady(CityPlaces::Charger, at)) {
                Begin(Goal::Charger, charger, "charges at " + charger->name + " before the fight");
                return goal_;
            }
    }
    if (v.onQuest && pathEnd) {
        const float away = steering::FlatDistance(at, pathEnd->transform.Position());
        if (away > kFlightLeg && v.form == Form::Robot && goal_ != Goal::Quest) {
            Begin(Goal::Fly, pathEnd,
                  "the quest leads to " + pathEnd->name + ", " + std::to_string(static_cast<int>(away)) + " m away; flies there");
            return goal_;
        }
        Begin(Goal::Quest, pathEnd,
              "follows the path line to " + pathEnd->name + " (" + std::to_string(static_cast<int>(away)) + " m)");
        moments_.Mark("quest", now_ + 4);
        return goal_;
    }
    if (v.onQuest)
        if (GameObject* foe = NearestFoe(world, "Enemy", at, kQuestFightRange)) {
            Begin(Goal::Fight, foe, "fights the quest's enemy " + foe->name);
            moments_.Mark("fight", now_ + 3);
            return goal_;
        }
    if (v.stars > 0) {
        GameObject* police = NearestFoe(world, "Police", at, kPoliceRange);
        if (police) {
            if (v.health >= kHealthyEnough) {
                Begin(Goal::Police, police, "wanted (" + std::to_string(v.stars) + " stars); fights the police " +
                                                police->name);
            } else {
                Begin(Goal::Flee, police, "wanted (" + std::to_string(v.stars) + " stars) and hurt; runs from the police");
                point_ = at + Vec3::Normalized(at - police->transform.Position()) * 40.0f;
            }
            moments_.Mark("police", now_ + 2);
            return goal_;
        }
    }
    // A walk to the stand is seen through: an ATM ready again on the way waits.
    if (!v.onQuest && goal_ == Goal::Bike && target_ && !rodeBike_) return goal_;
    // Once a visit, with the ride and the flight done, it wrecks cars of the traffic until the
    // police come for it (fought or run from above); an ATM ready again on the way waits.
    if (v.stars > 0) troubleMade_ = true;
    if (!v.onQuest && !troubleMade_ && (troubling_ || (rodeBike_ && flown_ && v.form == Form::Robot))) {
        troubling_ = false;
        if (GameObject* car = NearestFoe(world, "TrafficCar", at, kFoeRange)) {
            troubling_ = true;
            Begin(Goal::Fight, car, "wrecks the traffic car " + car->name + "; the police will come");
            return goal_;
        }
    }
    if (!v.onQuest && v.energy < kLowEnergy)
        if (GameObject* charger = eyes_.places.NearestReady(CityPlaces::Charger, at)) {
            Begin(Goal::Charger, charger, "low on energy; heads for the energy charger " + charger->name);
            return goal_;
        }
    if (!v.onQuest) {
        GameObject* atm = eyes_.places.NearestReady(CityPlaces::ATM, at);
        GameObject* stand = rodeBike_ ? nullptr : eyes_.places.NearestReady(CityPlaces::BikeStand, at);
        const float toATM = atm ? steering::FlatDistance(at, atm->transform.Position()) : Mathf::Infinity;
        // The ride first when its stand is the nearer (the walk to a far ATM and back would waste it).
        if (stand && steering::FlatDistance(at, stand->transform.Position()) < toATM) {
            Begin(Goal::Bike, stand, "walks to the bike stand for a ride");
            return goal_;
        }
        if (atm && toATM > kFlyToATM && !flown_ && v.form == Form::Robot) {
            Begin(Goal::Fly, atm,
                  "the ATM " + atm->name + " is " + std::to_string(static_cast<int>(toATM)) + " m away; flies there");
            return goal_;
        }
        if (atm) {
            Begin(Goal::ATM, atm, "heads for the ATM " + atm->name);
            return goal_;
        }
    }
    if (!v.onQuest && !flown_ && v.form == Form::Robot) {
        std::uniform_real_distribution<float> angle(0, 2 * Mathf::PI);
        float a = angle(rng_);
        point_ = at + Vector3(std::sin(a), 0, std::cos(a)) * 120.0f;
        Begin(Goal::Fly, nullptr, "takes the flying car up for a flight");
        return goal_;
    }
    if (GameObject* foe = NearestFoe(world, "Enemy", at, kFoeRange)) {
        Begin(Goal::Fight, foe, "fights " + foe->name);
        moments_.Mark("fight", now_ + 3);
        return goal_;
    }
    Begin(Goal::Roam, nullptr, goal_ == Goal::Roam ? "" : "roams the city");
    return goal_;
}

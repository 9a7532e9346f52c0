// The bot in the city. Each time it thinks (a few times a second) it picks the
// errand that matters most, in this order: home to the menu when it has the
// coins for an item left locked; the food stall when hurt; a gun in hand;
// the quest, along
// the path line to its target, and its fight; the police when wanted (fought
// while healthy, run from while hurt); the energy charger when low; the
// ATMs; a bike ride and a flight once a visit, then a traffic car wrecked for
// the police to come; a fight with whoever is near.
// With nothing to do it leaves the controls to the bot's own roaming.
//
// It steers as a player's inputs would: the stick toward the next corner of
// a path over the navigation mesh (the path line's own corners on a quest),
// read against the camera on foot, turned like a wheel in a vehicle, and the
// flying car's keys in the air. Where it makes no way it steps aside and
// jumps, and after a few tries flies over, with a log line each time.
#pragma once
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/bot/CityView.h"
#include "app/bot/MeshRoute.h"
#include "app/bot/Moments.h"
#include "app/bot/Steering.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ray.h"
#include "platform/input/KeyCode.h"

class Camera;
class ThirdPersonCamera;
class InputSystem;
class World;

class CityPlayer {
public:
    enum class Goal { None, Home, Food, Arm, Quest, Fight, Police, Flee, Charger, ATM, Bike, Ride, Fly, Roam };
    static const char* GoalName(Goal g);

    CityPlayer(uint32_t seed, Moments& moments) : rng_(seed), moments_(moments) {}

    // Before each frame. False when no city plays, or when the bot is free to roam there.
    // `wantedPrice`: the price of the cheapest item left locked in the menu (0 for none).
    bool Tick(World& world, InputSystem& input, double now, int wantedPrice);
    Goal CurrentGoal() const { return goal_; }
    // On the way home through the pause screen: the bot does not resume it.
    bool GoingHome() const { return goal_ == Goal::Home; }

private:
    // Choosing (CityPlayer.cpp).
    void Think(World& world, InputSystem& input, double now, int wantedPrice);
    Goal Choose(World& world, const CityView& v, int wantedPrice);
    void Begin(Goal goal, GameObject* target, const std::string& why);
    void Report(const CityView& v);

    // Acting (CityMoves.cpp), every frame.
    void Act(World& world, InputSystem& input, double now);
    void WalkTo(InputSystem& input, Vector3 at, Vector3 to, bool sprint, double now);
    void DriveTo(InputSystem& input, const GameObject& body, Vector3 to, double now);
    void Flight(World& world, InputSystem& input, const GameObject& body, double now);
    void Fight(World& world, InputSystem& input, Vector3 at, Vector3 foe, double now);
    bool BecomeRobot(World& world, double now);
    // A button target (ButtonFinder.h) pressed with a log line; Click waits its turn after the last.
    bool Click(World& world, const std::string& target, const std::string& what, double now);
    bool Press(World& world, const std::string& target, const std::string& what);
    void CheckProgress(InputSystem& input, Vector3 at, double now);
    void Hold(InputSystem& input, const char* button, bool down);
    void Keys(InputSystem& input, const steering::Flight& f);
    void LetGo(InputSystem& input);
    Vector3 Corner(Vector3 at, Vector3 to, double now);
    // The camera the robot's controls are read against (its own third-person camera, whichever
    // camera shows): its heading for the stick, its ray for the gun's sight.
    Vector3 ControlsHeading() const;
    Ray ControlsRay() const;
    void HomeTrip(World& world, double now);
    void ArmGun(World& world, double now);

    std::mt19937 rng_;
    CityEyes eyes_;
    CityView view_;
    Ref<ThirdPersonCamera> camera_;  // the robot's own, looked up when it thinks
    Ref<Camera> shown_;              // the camera shown, for a body without its own
    Goal goal_ = Goal::None;
    Ref<GameObject> target_;
    Vector3 point_{0};          // where a flight or a flight from the police goes
    std::string targetName_;
    double nextThink_ = 0;
    double nextClick_ = 0;      // a button a moment after the last one
    bool playing_ = false;

    // The way made: checked every few seconds.
    double nextProgressCheck_ = 0;
    Vector3 lastPosition_{0};
    int stuck_ = 0;             // checks in a row without way made toward this target
    double sidestepUntil_ = 0;
    float sidestep_ = 1;
    double jumpUntil_ = 0;

    // Melee: the punch button held past the combo's hold time, then let go.
    double nextTap_ = 0;
    bool punching_ = false;
    double nextSpecial_ = 0;

    // This visit of the city.
    bool rodeBike_ = false, flown_ = false;
    bool troubleMade_ = false;  // wanted once this visit
    bool troubling_ = false;    // wrecking traffic for the police to come
    bool armDone_ = false;
    double armAgainAt_ = 0;
    int armStep_ = 0, armTries_ = 0;
    double rideUntil_ = 0, flightUntil_ = 0;
    bool tookOff_ = false, flightDone_ = false;
    float ground_ = 0;  // the height the flight took off from
    Vector3 landing_{0};  // where it comes down
    static Vector3 LandingSpot(const GameObject* target, Vector3 point);
    // The route to a target off the path line, over the navigation mesh.
    steering::MeshRoute route_;
    int homeStep_ = 0;
    std::vector<KeyCode> keysDown_;
    std::set<std::string> buttonsDown_;

    Moments& moments_;  // the pictures worth taking: "city", "quest", "fight", "police", "bike", "flying"
    double now_ = 0;
    int lastCoins_ = -1, lastQuest_ = -1;
    bool wasOnQuest_ = false;
    double wrapUpUntil_ = 0;  // a quest just finished: its next index is not saved yet
    int questAtEnd_ = -1;
    bool WrappingUp(const CityView& v) const;
};

// --pilot: plays one city session through a player's devices only (a game
// controller's sticks and buttons, the flying car's keys, the mouse on the
// on-screen buttons), deciding from what the city shows, so that --record in
// a window writes a session a player could have played, and re-recording it
// after the game changes is one command (scripts/record_session.sh).
//
// The session, in order: a gun taken from the weapons, a bike ride from the
// stand to the rickshaw stand, a rickshaw ride, a run as the tiger and a drive
// in the car (toward the quest's giver once the first call, answered whenever
// it rings, has given one); the quest: along the path line to its giver, the
// dialog, along the line to the fight, the fight won with the gun, the quest
// completed; a flight in the flying car; then the robot hits people until the
// police want it, waits for a police car to come and drives off from it. When
// hurt it eats at the nearest food stall first.
// Every step is a "Pilot: ..." line in the log.
#pragma once
#include <string>
#include <vector>

#include "app/bot/CityView.h"
#include "app/bot/MeshRoute.h"
#include "app/devices/DeviceEvent.h"
#include "app/pilot/PilotHands.h"
#include "platform/engine/Object.h"

class World;

class Pilot {
public:
    enum class Step { Arm, Bike, Rickshaw, Tiger, Car, Quest, Flyer, Chase, Escape, Done };
    static const char* StepName(Step s);

    // Before each frame, at the run's unscaled time: the device events of this frame.
    std::vector<DeviceEvent> Tick(const World& world, double now);
    Step CurrentStep() const { return step_; }
    // The session is played out.
    bool Done() const { return step_ == Step::Done; }

private:
    void Play(const World& world, double now);
    bool AnswerScreens(const World& world, double now);
    void Next(Step step, const std::string& why);
    // A step that makes no way within its time is given up, so a drifted game still ends its session.
    void GiveUpAfter(double seconds);
    bool Press(const World& world, const std::string& target, const std::string& what, double now);

    void Ride(const World& world, const char* stand, const char* rideIn, const char* getOff, Form form, double now);
    void Become(const World& world, const char* button, const char* back, Form form, double seconds, double now);
    void Fly(const World& world, double now);
    // Hurt: to the nearest food stall that serves, before anything else; true while on the way.
    bool Eat(const World& world, double now);
    void Arm(const World& world, double now);
    // Through the weapons panel; true once a gun is in hand.
    bool TakeGun(const World& world, double now);
    void CheckProgress(Vector3 at, double now);
    void Quest(const World& world, double now);
    void Chase(const World& world, double now);
    void Escape(const World& world, double now);

    Vector3 RideGoal(const World& world, const GameObject& body) const;
    void WalkTo(const World& world, Vector3 to, bool sprint, double now);
    void DriveTo(Vector3 to);
    void Fight(const World& world, Vector3 foe, double now);
    Vector3 CameraForward(const World& world) const;

    PilotHands hands_;
    CityEyes eyes_;
    CityView view_;
    Step step_ = Step::Arm;
    double stepSince_ = -1;   // when the current step began, or -1 before its first frame
    double nextClick_ = 0;    // a button a moment after the last one
    double formUntil_ = 0;    // a form held until then
    bool formTaken_ = false;  // the current step's form was reached
    Vector3 goal_{0};         // where a ride or a drive goes
    float ground_ = 0;        // the flight's take-off height
    int armStep_ = 0;
    double nextTap_ = 0;
    bool tapDown_ = false;
    steering::MeshRoute route_;
    Ref<GameObject> victim_;
    Ref<GameObject> stall_;
    int gunTries_ = 0;
    bool landing_ = false;
    float lowest_ = 0;        // the landing's lowest height yet, and since when
    double lowestSince_ = 0;
    bool started_ = false;
    Vector3 start_{0};  // where the session began
    double nextSpecial_ = 0;
    double nextProgressCheck_ = 0;
    Vector3 lastPosition_{0};
    double sidestepUntil_ = 0;
    float sidestep_ = 1;
    double nextVictimLook_ = 0;
    int questAtStart_ = -1;
    double now_ = 0;
};

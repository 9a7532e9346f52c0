/*
 * Plays a whole session by itself, answering what it sees with key, stick and button events. Tick
 * hands the time to Play, which looks at the world afresh, deals with popups, waiting and hunger
 * in that order, and only then runs the current step; the events gathered in `hands_` are
 * returned. A step ends through Next, which clears the state that steps share, or through a time
 * limit, so the session moves on even when something cannot be done. The steps choose goals, and
 * WalkTo, DriveTo, Fight and Press turn those into input.
 */
#include "app/pilot/Pilot.h"

#include <algorithm>
#include <cmath>

#include "app/bot/Bot.h"
#include "app/bot/GameReader.h"
#include "app/bot/Steering.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "platform/packages/thirdperson/ThirdPersonInput.h"
#include "platform/render/Camera.h"

namespace {
constexpr double kScreenCheck = 0.5;   // a popup is read before it is answered
constexpr double kClickPause = 0.6;    // between two buttons, as a hand finds the next
constexpr float kCornerReach = 1.5f;
// Beyond this distance a walk to a quest goal, or to a foe it means to punch, becomes a run.
constexpr float kSprintFrom = 12;
// A ride ends after this long even if its goal was not reached.
constexpr double kRideSeconds = 12;
constexpr double kFormSeconds = 6;
constexpr float kCruise = 20;          // metres over the take-off
constexpr float kTouchDown = 8;        // the flying car turns back into the robot this high
constexpr float kLanding = 12;         // this near the street it comes down
// When this runs out the flying car comes down wherever it is.
constexpr double kFlightSeconds = 25;
constexpr double kProgressEvery = 2;
constexpr float kProgress = 0.8f;      // metres a check must show, or the walk is stuck
// How long one sidestep lasts; the jump takes just its first 0.2 seconds.
constexpr double kSidestep = 1.2;
constexpr double kSpecialEvery = 4;    // a special move between shots and punches, while the energy lasts
constexpr float kPunchReach = 2.2f;
constexpr double kPunchHold = 1.0, kPunchRest = 0.3;
constexpr float kShotRange = 30, kShotFrom = 12;
constexpr float kAimed = 4;            // degrees off the sight within which it fires
constexpr float kChest = 1.2f;
constexpr float kNudge = 0.21f;        // the least push past the stick's dead zone
constexpr float kQuestFoeRange = 90;
constexpr float kPoliceNear = 60;
constexpr double kEscapeSeconds = 12;
constexpr double kStepTime = 90;       // a step given up after this long
constexpr double kQuestTime = 300;
constexpr float kHurt = 0.45f;         // health below this sends it to a food stall
constexpr float kWell = 0.9f;
constexpr float kRideArrived = 6;
// The ways back from the car, the flying car, the tiger and both rides in one target, for places
// that need the robot without asking which form it is in.
constexpr const char* kToRobot = "CarToRobot|FlyingCarToRobot|TigerToRobot|GetOffBike|GetOffRickshaw";

// A stick push that small corrections still move through the dead zone.
float Nudged(float v) {
    // Tiny corrections are dropped, since raising them to the least push would swing the aim back
    // and forth over its mark.
    if (std::fabs(v) < 0.02f) return 0;
    // The sign is kept and the size raised: 0.05 becomes 0.21, -0.1 becomes -0.21, and 0.5 stays.
    return std::copysign(std::max(std::fabs(v), kNudge), v);
}

// The civilian a tagged part belongs to, while it is up.
GameObject* Civilian(GameObject& part) {
    // Climbs from the tagged part to the first parent with a health component, and that one
    // decides: a dead civilian gives null without looking further up.
    for (Transform* t = &part.transform; t; t = t->Parent())
        if (const Component* health = botread::On(*t->gameObject, "CivilianHealth"))
            return botread::Flag(*health, "IsDead") ? nullptr : t->gameObject;
    return nullptr;
}
}  // namespace

// The names are worded to fit log lines such as "gives up on the bike after 90 s".
const char* Pilot::StepName(Step s) {
    switch (s) {
        case Step::Arm:
            return "gun";
        case Step::Bike:
            return "bike";
        case Step::Rickshaw:
            return "rickshaw";
        case Step::Tiger:
            return "tiger";
        case Step::Car:
            return "car";
        case Step::Flyer:
            return "flying car";
        case Step::Quest:
            return "quest";
        case Step::Chase:
            return "chase";
        case Step::Escape:
            return "escape";
        case Step::Done:
            return "end";
    }
    return "?";
}

std::vector<DeviceEvent> Pilot::Tick(const World& world, double now) {
    // Stored before anything else because Next and GiveUpAfter read the time from here.
    now_ = now;
    if (step_ != Step::Done) Play(world, now);
    return hands_.Take();
}

// Ends the current step and starts `step` with a fresh clock. Ride, Become, Fly and Escape all use
// `formTaken_` to tell "not yet changed" from "changed back", so it must be cleared here, or the
// new step would think its ride was already over. Letting go of the controls keeps a held key from
// leaking into the next step.
void Pilot::Next(Step step, const std::string& why) {
    Debug::Log("Pilot: " + why);
    step_ = step;
    stepSince_ = now_;
    formTaken_ = false;
    armStep_ = 0;
    route_.Reset();
    hands_.LetGo();
    if (step == Step::Done) Debug::Log("Pilot: the session is played out");
}

void Pilot::GiveUpAfter(double seconds) {
    if (now_ - stepSince_ < seconds) return;
    // Takes the value that follows in Step, so the order in which Step declares its values is part
    // of the session's plan.
    const Step next = static_cast<Step>(static_cast<int>(step_) + 1);
    Next(next, std::string("gives up on the ") + StepName(step_) + " after " + std::to_string(static_cast<int>(seconds)) +
                   " s; on to the " + StepName(next));
}

// Picks where to drive, the first that applies: the next stand, the quest's path end, the
// session's start, or a point 60 metres ahead. Ride and Become ask once, when the form is taken,
// and keep the answer in `goal_`.
Vector3 Pilot::RideGoal(const World& world, const GameObject& body) const {
    // The bike is ridden over to the rickshaw's stand; a quest's giver or fight is driven toward.
    if (step_ == Step::Bike)
        if (const GameObject* next = world.Find("RickshawStand")) return next->transform.Position();
    if (view_.onQuest && view_.pathEnd) return view_.pathEnd->transform.Position();
    // Back over the streets it knows: toward where the session began, else straight on.
    if (steering::FlatDistance(body.transform.Position(), start_) > 15) return start_;
    return body.transform.Position() + body.transform.Forward() * 60.0f;
}

bool Pilot::Eat(const World& world, double now) {
    if (step_ == Step::Flyer && view_.form == Form::Flyer) return false;  // landed first
    if (GameObject* stall = stall_.get()) {
        const Component* point = botread::On(*stall, "FoodStallTrigger");
        const bool served = point && botread::Flag(*point, "Once");
        if (!point || served || view_.health >= kWell) {
            Debug::Log("Pilot: " + std::string(served ? "ate at " + stall->name : "well again before " + stall->name) +
                       " (health " + std::to_string(static_cast<int>(view_.health * 100)) + "%)");
            stall_ = nullptr;
            route_.Drop();
            return false;
        }
    } else {
        if (view_.health >= kHurt) return false;
        GameObject* nearest = eyes_.places.NearestReady(CityPlaces::FoodStall, view_.player->transform.Position());
        // With no stall ready the step simply goes on, and the search is repeated next tick.
        if (!nearest) return false;
        stall_ = nearest;
        route_.Reset();
        Debug::Log("Pilot: hurt (health " + std::to_string(static_cast<int>(view_.health * 100)) + "%); heads for " +
                   nearest->name);
    }
    // A fight may have been cut short, so the punch key and the trigger are released before
    // walking off.
    hands_.Key(KeyCode::F, false);
    hands_.PadButton("rightshoulder", false);
    // It goes to the stall on foot, so another form is given up first; this repeats each tick
    // until the robot is back.
    if (view_.form != Form::Robot) {
        hands_.LetGo();
        Press(world, kToRobot, "turns back into the robot to eat", now);
        return true;
    }
    WalkTo(world, stall_->transform.Position(), true, now);
    return true;
}

// Returns true only when the click was made. A pause still running and a button that cannot be
// clicked both give false, so callers just try again on a later tick.
bool Pilot::Press(const World& world, const std::string& target, const std::string& what, double now) {
    if (now < nextClick_) return false;
    if (!hands_.Click(world, target)) return false;
    // The pause is shared with AnswerScreens, so a popup is not answered right on top of another
    // click.
    nextClick_ = now + kClickPause;
    Debug::Log("Pilot: " + what);
    return true;
}

// Clicks the first answer that can be clicked, so the order of the list decides between several.
// While the pause runs it returns false and Play goes on with the step.
bool Pilot::AnswerScreens(const World& world, double now) {
    if (now < nextClick_) return false;
    for (const std::string& target : Bot::ScreenAnswers())
        if (hands_.Click(world, target)) {
            nextClick_ = now + kScreenCheck;
            Debug::Log("Pilot: answers " + target);
            return true;
        }
    return false;
}

void Pilot::Play(const World& world, double now) {
    view_ = eyes_.Look(world);
    // A negative value means the clock has not started; the first tick starts it.
    if (stepSince_ < 0) stepSince_ = now;
    // Noted once, at the first sight of the player in play. RideGoal and Fly both lead back to
    // this point.
    if (!started_ && view_.playing && view_.player) {
        started_ = true;
        start_ = view_.player->transform.Position();
    }
    if (AnswerScreens(world, now)) {
        hands_.LetGo();
        return;
    }
    if (!view_.playing || !view_.player || view_.dead || view_.busy) {
        hands_.LetGo();
        // Keeps at least 45 seconds of a 90 second limit after a wait: a step begun at 100 whose
        // wait ends at 200 counts as begun at 155.
        if (view_.playing) stepSince_ = std::max(stepSince_, now - kStepTime / 2);  // waiting is not failing
        return;
    }
    if (Eat(world, now)) return;
    switch (step_) {
        case Step::Bike:
            return Ride(world, "BikeStand", "BikeRideIn", "GetOffBike", Form::Bike, now);
        case Step::Rickshaw:
            return Ride(world, "RickshawStand", "RickshawRideIn", "GetOffRickshaw", Form::Rickshaw, now);
        case Step::Tiger:
            return Become(world, "RobotToTiger", "TigerToRobot", Form::Tiger, kFormSeconds, now);
        case Step::Car:
            return Become(world, "RobotToCar", "CarToRobot", Form::Car, kFormSeconds, now);
        case Step::Flyer:
            return Fly(world, now);
        case Step::Arm:
            return Arm(world, now);
        case Step::Quest:
            return Quest(world, now);
        case Step::Chase:
            return Chase(world, now);
        case Step::Escape:
            return Escape(world, now);
        case Step::Done:
            return;
    }
}

Vector3 Pilot::CameraForward(const World& world) const {
    // On foot the stick is read against the robot's own camera, whichever camera shows.
    if (view_.form == Form::Robot && view_.player)
        if (const auto* input = view_.player->GetComponent<ThirdPersonInput>())
            if (const ThirdPersonCamera* cam = input->camera.get()) return cam->transform().Forward();
    (void)world;
    const Camera* main = Camera::main();
    return main ? main->transform().Forward() : Vec3::forward;
}

void Pilot::WalkTo(const World& world, Vector3 to, bool sprint, double now) {
    const Vector3 at = view_.player->transform.Position();
    Vector3 corner = to;
    // On a quest the game's own path is followed once it has two points. A trip to a food stall
    // leaves that path, so it uses the pilot's own route like the other steps.
    if (step_ == Step::Quest && !stall_ && view_.path.size() >= 2)
        corner = view_.path[steering::NextCorner(view_.path, at, kCornerReach)];
    else
        corner = route_.Corner(at, to, now, kCornerReach);
    steering::Sticks s = steering::OnFoot(at, CameraForward(world), corner);
    // Checked before the sidestep test, so a sidestep that starts now shapes this very tick.
    CheckProgress(at, now);
    if (now < sidestepUntil_) {
        // Stuck: a step to the side of the way, with a jump.
        std::swap(s.vertical, s.horizontal);
        // After the swap the old forward push is the sideways one. A plain push ahead of (1, 0)
        // thus becomes (0, 1) or (0, -1), with the side chosen by `sidestep_`, and the camera is
        // held still.
        s.vertical = -s.vertical * 0.3f;
        s.horizontal *= sidestep_;
        s.look = 0;
    }
    hands_.Move(s.vertical, s.horizontal);
    hands_.Look(Nudged(s.look), 0);
    hands_.PadButton("b", sprint && now >= sidestepUntil_);
    // True for the first 0.2 of the 1.2 seconds, so the button is tapped, not held.
    hands_.PadButton("a", now < sidestepUntil_ && now < sidestepUntil_ - kSidestep + 0.2);
}

// Compares positions two seconds apart while walking, and starts a sidestep when the robot has
// covered less than 0.8 metres.
void Pilot::CheckProgress(Vector3 at, double now) {
    if (now < nextProgressCheck_) return;
    // A check that comes more than two seconds late means the walk had paused, so the stored
    // position is stale and is only renewed. With a check due at 10, a call at 13 counts as a new
    // walk.
    const bool first = nextProgressCheck_ == 0 || now > nextProgressCheck_ + kProgressEvery;  // a walk begins
    nextProgressCheck_ = now + kProgressEvery;
    const float moved = steering::FlatDistance(at, lastPosition_);
    lastPosition_ = at;
    if (first || now < sidestepUntil_ || moved >= kProgress) return;
    // The side changes each time, so a second try goes round the other way.
    sidestep_ = -sidestep_;
    sidestepUntil_ = now + kSidestep;
    Debug::Log("Pilot: makes no way; steps aside and jumps");
}

// Steers straight at the point, with no route and no check for being stuck; the time limits of the
// steps cover that.
void Pilot::DriveTo(Vector3 to) {
    const GameObject& body = *view_.player;
    const steering::Sticks s = steering::Driving(body.transform.Position(), body.transform.Forward(), to);
    hands_.Move(s.vertical, s.horizontal);
    hands_.Look(0, 0);
}

// Chooses by distance. With a gun it walks and shoots from 30 metres down to 12, then stands and
// shoots until 2.2; within 2.2 it punches even when armed. Without a gun, or farther off, it
// closes in first. Callers pass the foe's position afresh each tick, so the aim follows a moving
// foe.
void Pilot::Fight(const World& world, Vector3 foe, double now) {
    const Vector3 at = view_.player->transform.Position();
    const float away = steering::FlatDistance(at, foe);
    if (away > kPunchReach && view_.gun > 0 && away < kShotRange) {
        // The gun fires along the camera's ray: the sight goes on the foe's chest.
        hands_.Key(KeyCode::F, false);
        const Camera* main = Camera::main();
        const Vector3 eye = main ? main->transform().Position() : at;
        const Vector3 forward = main ? main->transform().Forward() : Vec3::forward;
        const steering::Sight sight = steering::Aim(eye, forward, foe + Vector3(0, kChest, 0), kAimed);
        if (away > kShotFrom)
            WalkTo(world, foe, false, now);
        else
            hands_.Move(0, 0);
        // Must stay after WalkTo, which sets a look of its own toward the next corner.
        hands_.Look(Nudged(sight.look), Nudged(sight.tilt));
        // The trigger is held only while the sight is within four degrees of the chest.
        hands_.PadButton("rightshoulder", sight.on);
        // The wait starts only after a click that worked, so a button not ready now is tried again
        // next tick.
        if (now >= nextSpecial_ && Press(world, "BeamButton|BlastButton", "strikes with a special move", now))
            nextSpecial_ = now + kSpecialEvery;
        return;
    }
    hands_.PadButton("rightshoulder", false);
    // The trigger is already released at this point; the punch key is let go too, so the robot
    // does not swing while it runs.
    if (away > kPunchReach) {
        hands_.Key(KeyCode::F, false);
        WalkTo(world, foe, away > kSprintFrom, now);
        return;
    }
    // In reach: face the foe with a light push and punch, held past the combo's hold time.
    const steering::Sticks s = steering::OnFoot(at, CameraForward(world), foe);
    hands_.Move(s.vertical * 0.25f, s.horizontal * 0.25f);
    hands_.Look(Nudged(s.look), 0);
    hands_.PadButton("b", false);
    if (now >= nextSpecial_ && Press(world, "BlastButton|BeamButton|KickButton", "strikes with a special move", now))
        nextSpecial_ = now + kSpecialEvery;
    // Between changes the key keeps its last state; each change flips it and sets the time of the
    // next one.
    if (now < nextTap_) return;
    tapDown_ = !tapDown_;
    hands_.Key(KeyCode::F, tapDown_);
    nextTap_ = now + (tapDown_ ? kPunchHold : kPunchRest);
}

// Shared by the bike and the rickshaw. Where it stands is read from the current form and
// `formTaken_`: on foot with the flag clear it still has to reach the stand, in the form it rides,
// and out of the form with the flag set the ride is over.
void Pilot::Ride(const World& world, const char* stand, const char* rideIn, const char* getOff, Form form, double now) {
    GiveUpAfter(kStepTime);
    if (view_.form == form) {
        const GameObject& body = *view_.player;
        // Runs once per ride, fixing the end time and the goal so that they do not shift as the
        // vehicle moves.
        if (!formTaken_) {
            formTaken_ = true;
            formUntil_ = now + kRideSeconds;
            goal_ = RideGoal(world, body);
            Debug::Log(std::string("Pilot: rides the ") + FormName(form));
        }
        if (now < formUntil_ && steering::FlatDistance(body.transform.Position(), goal_) > kRideArrived)
            return DriveTo(goal_);
        hands_.Move(0, 0);
        Press(world, getOff, std::string("gets off the ") + FormName(form), now);
        return;
    }
    // Any change out of the form ends the step, even one the pilot did not ask for.
    if (formTaken_) {
        Next(static_cast<Step>(static_cast<int>(step_) + 1), std::string("off the ") + FormName(form) + " again");
        return;
    }
    if (view_.form != Form::Robot) {
        hands_.LetGo();
        Press(world, kToRobot, "turns back into the robot", now);
        return;
    }
    // Tried before walking, so the robot stops as soon as the button can be clicked and needs no
    // distance of its own to judge.
    if (Press(world, rideIn, std::string("takes the ") + FormName(form) + " from its stand", now)) {
        hands_.Move(0, 0);
        return;
    }
    const GameObject* place = world.Find(stand);
    if (!place) {
        Next(static_cast<Step>(static_cast<int>(step_) + 1), std::string("finds no ") + stand);
        return;
    }
    WalkTo(world, place->transform.Position(), false, now);
}

// Works like Ride without a stand: the form is taken by a button wherever the robot is, held for
// `seconds`, then given back.
void Pilot::Become(const World& world, const char* button, const char* back, Form form, double seconds, double now) {
    GiveUpAfter(kStepTime);
    if (view_.form == form) {
        const GameObject& body = *view_.player;
        if (!formTaken_) {
            formTaken_ = true;
            formUntil_ = now + seconds;
            goal_ = RideGoal(world, body);
        }
        // A quest's path end is read anew each tick, as it may change while driving; otherwise the
        // goal noted at the start holds. Reaching it does not end the drive, only the time does.
        if (now < formUntil_) return DriveTo(view_.onQuest && view_.pathEnd ? view_.pathEnd->transform.Position() : goal_);
        hands_.Move(0, 0);
        Press(world, back, std::string("turns from the ") + FormName(form) + " back into the robot", now);
        return;
    }
    if (formTaken_) {
        Next(static_cast<Step>(static_cast<int>(step_) + 1), std::string("was the ") + FormName(form));
        return;
    }
    if (view_.form != Form::Robot) {
        Press(world, kToRobot, "turns back into the robot", now);
        return;
    }
    Press(world, button, std::string("turns into the ") + FormName(form), now);
}

void Pilot::Fly(const World& world, double now) {
    GiveUpAfter(kStepTime);
    const GameObject& body = *view_.player;
    const Vector3 at = body.transform.Position();
    // Height is measured from the ground noted before take-off. With that ground at 5 metres, a
    // car at 14 is 9 metres up.
    const float height = at.y - ground_;
    if (view_.form == Form::Flyer) {
        if (!formTaken_) {
            formTaken_ = true;
            formUntil_ = now + kFlightSeconds;
            landing_ = false;
            Debug::Log("Pilot: flies back over the start street");
        }
        // Up over the roofs, over to where the session began, and down onto that street.
        if (!landing_ && (steering::FlatDistance(at, start_) < kLanding || now >= formUntil_)) {
            landing_ = true;
            lowest_ = at.y;
            lowestSince_ = now;
        }
        if (!landing_) {
            const steering::Flight f = steering::Flying(at, body.transform.Forward(), start_, ground_, kCruise);
            hands_.Key(KeyCode::I, f.up);
            hands_.Key(KeyCode::K, f.down);
            hands_.Key(KeyCode::J, f.turnLeft);
            hands_.Key(KeyCode::L, f.turnRight);
            hands_.Key(KeyCode::W, f.forward);
            return;
        }
        // Climbing, turning and going forward stop here, leaving only the key for down.
        for (KeyCode k : {KeyCode::I, KeyCode::J, KeyCode::L, KeyCode::W}) hands_.Key(k, false);
        // Only a drop of more than 0.2 metres counts as still sinking, so small bobbing on a roof
        // does not restart the 1.5 second wait.
        if (at.y < lowest_ - 0.2f) {
            lowest_ = at.y;
            lowestSince_ = now;
        }
        // Low enough, or held up by a roof: the robot again.
        const bool low = height < kTouchDown + 2 || now - lowestSince_ > 1.5;
        // Down is held until it is low, under 10 metres or stopped by something, and then released
        // while the change back is clicked.
        hands_.Key(KeyCode::K, !low);
        if (low) Press(world, "FlyingCarToRobot", "lands the flying car and turns back into the robot", now);
        return;
    }
    // The form can end in mid-flight, so the flight keys are released whenever it is not flying.
    for (KeyCode k : {KeyCode::I, KeyCode::J, KeyCode::L, KeyCode::W, KeyCode::K}) hands_.Key(k, false);
    if (formTaken_) {
        Next(Step::Chase, "flew the flying car");
        return;
    }
    if (view_.form != Form::Robot) {
        Press(world, kToRobot, "turns back into the robot", now);
        return;
    }
    // Noted again on each tick before the change, so the last value is the street it took off
    // from.
    ground_ = at.y;
    Press(world, "RobotToFlyingCar", "turns into the flying car", now);
}

// Works through the panel one click at a time over several ticks, with `armStep_` as the next
// button. It returns true once a gun is in hand, whether or not the clicks here brought it.
bool Pilot::TakeGun(const World& world, double now) {
    // The weapons panel: open it, on to the next gun, take it; the panel closes a moment after.
    static constexpr const char* kSteps[] = {"GunButton", "NextItemButton", "SelectGunButton"};
    static constexpr const char* kWhat[] = {"opens the weapons", "looks at the next gun", "takes the gun"};
    if (view_.gun > 0) {
        armStep_ = 0;
        return true;
    }
    hands_.LetGo();
    // The index is tested before the press, since both tables have three entries. It moves on only
    // after a click that worked.
    if (armStep_ < 3 && Press(world, kSteps[armStep_], kWhat[armStep_], now)) ++armStep_;
    // Two seconds after the click pause ends, 2.6 after the last click, the round starts again
    // from the first button.
    if (armStep_ >= 3 && now >= nextClick_ + 2) armStep_ = 0;  // the gun did not come: again
    return false;
}

void Pilot::Arm(const World& world, double now) {
    if (TakeGun(world, now)) {
        Next(Step::Bike, "has a gun in hand");
        return;
    }
    // A shorter limit than the other steps have, because the session can go on without a gun.
    if (now - stepSince_ > 15) Next(Step::Bike, "found no gun to take; fights with its fists");
}

void Pilot::Quest(const World& world, double now) {
    GiveUpAfter(kQuestTime);
    // Negative means not noted yet. The quest counts as completed when the number differs from the
    // one seen as the step began.
    if (questAtStart_ < 0) questAtStart_ = view_.quest;
    if (view_.quest != questAtStart_) {
        Next(Step::Flyer, "quest " + std::to_string(questAtStart_ + 1) + " is completed");
        return;
    }
    if (!view_.onQuest) {
        hands_.LetGo();  // the call comes
        return;
    }
    if (view_.form != Form::Robot) {
        hands_.LetGo();
        Press(world, kToRobot, "turns back into the robot for the quest", now);
        return;
    }
    // Three tries at most, after which the quest goes on with fists. A try is counted when TakeGun
    // is back at its first button at least a second after the click pause ran out.
    if (view_.gun == 0 && gunTries_ < 3) {
        if (!TakeGun(world, now) && armStep_ == 0 && now >= nextClick_ + 1) ++gunTries_;
        return;
    }
    const Vector3 at = view_.player->transform.Position();
    // A place to go to comes before any foe, so a fight starts only when the quest's path has no
    // end object.
    if (GameObject* end = view_.pathEnd.get()) {
        hands_.Key(KeyCode::F, false);
        hands_.PadButton("rightshoulder", false);
        const Vector3 to = end->transform.Position();
        WalkTo(world, to, steering::FlatDistance(at, to) > kSprintFrom, now);
        return;
    }
    if (GameObject* foe = NearestFoe(world, "Enemy", at, kQuestFoeRange)) {
        Fight(world, foe->transform.Position(), now);
        return;
    }
    // Neither a place nor a foe in range: it stands still until the quest shows one or time runs
    // out.
    hands_.LetGo();
}

// Attacks civilians one after another until the first wanted star shows, then leaves the rest to
// Escape.
void Pilot::Chase(const World& world, double now) {
    GiveUpAfter(kStepTime);
    if (view_.stars > 0) {
        Next(Step::Escape, "is wanted (" + std::to_string(view_.stars) + (view_.stars == 1 ? " star" : " stars") +
                               "); waits for the police");
        return;
    }
    if (view_.form != Form::Robot) {
        Press(world, kToRobot, "turns back into the robot", now);
        return;
    }
    const Vector3 at = view_.player->transform.Position();
    // The crowd is searched twice a second, or at once when the victim is gone or down, instead of
    // every tick.
    if (now >= nextVictimLook_ || !victim_ || !Civilian(*victim_)) {
        nextVictimLook_ = now + 0.5;
        GameObject* best = nullptr;
        float nearest = Mathf::Infinity;
        for (GameObject* part : world.FindGameObjectsWithTag("NPC")) {
            const float d = steering::FlatDistance(at, part->transform.Position());
            // The cheap distance test comes first, so the climb to a parent's health is made only
            // for parts nearer than the best so far.
            if (d >= nearest) continue;
            if (GameObject* body = Civilian(*part)) {
                nearest = d;
                best = body;
            }
        }
        if (best != victim_.get() && best) Debug::Log("Pilot: goes for " + best->name);
        // May become null when no live civilian is found; the robot then lets go and waits for the
        // next look.
        victim_ = best;
    }
    if (GameObject* victim = victim_.get()) {
        Fight(world, victim->transform.Position(), now);
        return;
    }
    hands_.LetGo();
}

// Has two phases told apart by `formTaken_`: waiting as the robot for police to come within 60
// metres, then driving off as the car.
void Pilot::Escape(const World& world, double now) {
    const Vector3 at = view_.player->transform.Position();
    GameObject* police = NearestFoe(world, "Police", at, kPoliceNear);
    if (!formTaken_) {
        hands_.LetGo();
        // Has its own limit instead of GiveUpAfter so that the log says why the session ended.
        if (now - stepSince_ > kStepTime) {
            Next(Step::Done, "saw no police come");
            return;
        }
        if (!police) return;
        // Reached once the click below has taken effect; only then do the twelve seconds of
        // driving begin.
        if (view_.form == Form::Car) {
            formTaken_ = true;
            formUntil_ = now + kEscapeSeconds;
            // Eighty metres straight away from the police: with them at (0, 0, 0) and the car at
            // (3, 0, 4), the goal is (51, 0, 68).
            goal_ = at + Vec3::Normalized(at - police->transform.Position()) * 80.0f;
            Debug::Log("Pilot: drives off from " + police->name);
            return;
        }
        Press(world, "RobotToCar", "the police come; turns into the car", now);
        return;
    }
    // Losing the car form ends the escape as well as the time does.
    if (now >= formUntil_ || view_.form != Form::Car) {
        Next(Step::Done, "drove off from the police");
        return;
    }
    // The goal is moved on before the car gets there, so it does not stop while time is left.
    if (steering::FlatDistance(at, goal_) < 10) goal_ = at + view_.player->transform.Forward() * 60.0f;
    DriveTo(goal_);
}

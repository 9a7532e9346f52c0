// The city bot's hands: every frame, the controls for the errand it chose.
#include <algorithm>
#include <cmath>

#include "app/bot/CityPlayer.h"
#include "app/devices/ButtonFinder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/navigation/NavMesh.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"

namespace {
constexpr double kClickPause = 0.6;    // between two buttons, as a player finds the next
constexpr float kCornerReach = 1.5f;   // a corner this near is passed
constexpr float kSprintFrom = 12;      // farther than this the robot sprints
constexpr float kPunchReach = 2.2f;
constexpr double kPunchHold = 1.0, kPunchRest = 0.3;  // held past the combo's hold time
constexpr double kSpecialInterval = 4;
constexpr float kShotRange = 30;       // the gun is fired at a foe this near
constexpr float kShotFrom = 12;        // and fired from this near, standing
constexpr float kAimed = 3;            // degrees off the camera's aim within which it fires
constexpr float kWalkingPitch = 8;     // degrees below the horizon the camera looks while walking
constexpr float kChest = 1.2f;         // metres above a foe's feet the sight is put
constexpr double kProgressInterval = 2.0;
constexpr float kProgress = 0.8f;      // metres a check must show, or the bot is stuck
constexpr int kStuckTries = 4;         // side steps before it flies over instead
constexpr double kSidestep = 1.2;
constexpr double kRideSeconds = 20;
constexpr double kArmAgain = 30;
constexpr double kFlightSeconds = 40;
constexpr float kCruise = 40;          // metres above the take-off, over the roofs
constexpr float kLanding = 5;          // within this of its landing spot the flying car comes down
constexpr float kLandInFront = 3;      // the landing spot is this far in front of the target
constexpr float kLandingSearch = 10;   // and the walkable ground nearest it, within this
constexpr float kTouchDown = 8;        // and turns back into the robot this high (lower, the flying
                                       // car coming down fast can pass through the street)

// The buttons that take any other form back to the robot.
constexpr const char* kToRobot = "CarToRobot|FlyingCarToRobot|TigerToRobot|GetOffBike|GetOffRickshaw";
constexpr const char* kHeldButtons[] = {"MeeleButton", "RobotGunFire", "Sprint", "Run", "Jump"};
}  // namespace

bool CityPlayer::Click(World& world, const std::string& target, const std::string& what, double now) {
    // A button a moment after the last one, as a player finds the next; and the buttons
    // are looked for no more often than that.
    if (now < nextClick_) return false;
    nextClick_ = now + kClickPause;
    return Press(world, target, what);
}

bool CityPlayer::Press(World& world, const std::string& target, const std::string& what) {
    Button* b = FindPressable(world, target);
    if (!b) return false;
    Debug::Log("Bot: " + what + " (" + b->gameObject->name + ")");
    b->Click();
    return true;
}

void CityPlayer::Hold(InputSystem& input, const char* button, bool down) {
    if (!input.ButtonExists(button)) return;
    const bool held = buttonsDown_.count(button) > 0;
    if (down && !held) {
        input.SetButtonDown(button);
        buttonsDown_.insert(button);
    } else if (!down && held) {
        input.SetButtonUp(button);
        buttonsDown_.erase(button);
    }
}

void CityPlayer::Keys(InputSystem& input, const steering::Flight& f) {
    const std::pair<KeyCode, bool> wanted[] = {{KeyCode::W, f.forward}, {KeyCode::J, f.turnLeft},
                                               {KeyCode::L, f.turnRight}, {KeyCode::I, f.up},
                                               {KeyCode::K, f.down}};
    for (auto [key, down] : wanted) {
        auto it = std::find(keysDown_.begin(), keysDown_.end(), key);
        if (down) {
            // Pressed again when the game let it go (the flying controls, hidden for a call, release their keys).
            if (!input.GetKey(key)) input.PressKey(key);
            if (it == keysDown_.end()) keysDown_.push_back(key);
        } else if (it != keysDown_.end()) {
            input.ReleaseKey(key);
            keysDown_.erase(it);
        }
    }
}

void CityPlayer::LetGo(InputSystem& input) {
    for (const char* axis : {"Vertical", "Horizontal", "Horizontal Camera", "Vertical Camera", "Mouse X"})
        input.SetAxis(axis, 0);
    for (const char* b : kHeldButtons) Hold(input, b, false);
    buttonsDown_.clear();
    Keys(input, steering::Flight{});
    punching_ = false;
}

Vector3 CityPlayer::ControlsHeading() const {
    if (const ThirdPersonCamera* own = camera_.get()) return own->FlatForward();
    return ControlsRay().direction;
}

Ray CityPlayer::ControlsRay() const {
    if (const ThirdPersonCamera* own = camera_.get()) return own->AimRay();
    if (const Camera* view = shown_.get()) return Ray(view->transform().Position(), view->transform().Forward());
    return Ray(Vec3::zero, Vec3::forward);
}

// Where a flight comes down: on the walkable ground a step in front of its target (a service
// point faces the street; the roof behind it is no place to land), else by the point flown to.
Vector3 CityPlayer::LandingSpot(const GameObject* target, Vector3 point) {
    Vector3 want = point;
    if (target) {
        Vector3 ahead = target->transform.Forward();
        ahead.y = 0;
        want = target->transform.Position() + (Vec3::SqrMagnitude(ahead) > 1e-6f ? Vec3::Normalized(ahead) * kLandInFront : Vec3::zero);
    }
    NavMeshHit hit;
    return NavMesh::SamplePosition(want, hit, kLandingSearch, NavMesh::AllAreas) ? hit.position : want;
}

bool CityPlayer::BecomeRobot(World& world, double now) { return Click(world, kToRobot, "turns back into the robot", now); }

// The next corner toward `to`: the path line's own on a quest, else a route over the mesh.
Vector3 CityPlayer::Corner(Vector3 at, Vector3 to, double now) {
    if (goal_ == Goal::Quest && view_.path.size() >= 2) return view_.path[steering::NextCorner(view_.path, at, kCornerReach)];
    return route_.Corner(at, to, now, kCornerReach);
}

void CityPlayer::WalkTo(InputSystem& input, Vector3 at, Vector3 to, bool sprint, double now) {
    steering::Sticks s = steering::OnFoot(at, ControlsHeading(), Corner(at, to, now));
    if (now < sidestepUntil_) {
        // Stuck: a step to the side of the way, with a jump.
        std::swap(s.vertical, s.horizontal);
        s.vertical = -s.vertical * 0.3f;
        s.horizontal *= sidestep_;
        s.look = 0;
    }
    input.SetAxis("Vertical", s.vertical);
    input.SetAxis("Horizontal", s.horizontal);
    input.SetAxis("Horizontal Camera", s.look);
    // The view level down the way again (a sight put on a foe below leaves it looking down).
    input.SetAxis("Vertical Camera", steering::Level(ControlsRay().direction, kWalkingPitch));
    Hold(input, "Sprint", sprint);
    Hold(input, "Run", sprint);
}

void CityPlayer::DriveTo(InputSystem& input, const GameObject& body, Vector3 to, double now) {
    const Vector3 at = body.transform.Position();
    steering::Sticks s = steering::Driving(at, body.transform.Forward(), Corner(at, to, now));
    input.SetAxis("Vertical", s.vertical);
    input.SetAxis("Horizontal", s.horizontal);
}

void CityPlayer::Fight(World& world, InputSystem& input, Vector3 at, Vector3 foe, double now) {
    const float away = steering::FlatDistance(at, foe);
    if (away > kPunchReach) {
        Hold(input, "MeeleButton", false);
        punching_ = false;
        if (view_.gun > 0 && away < kShotRange) {
            // In range of the gun: near enough to hit, then it stands and fires while the camera is on the foe.
            // The shot goes along the camera's own ray: its sight is put on the foe's chest.
            const Ray sightLine = ControlsRay();
            const steering::Sight sight =
                steering::Aim(sightLine.origin, sightLine.direction, foe + Vector3(0, kChest, 0), kAimed);
            if (away > kShotFrom) {
                WalkTo(input, at, foe, false, now);
            } else {
                input.SetAxis("Vertical", 0);
                input.SetAxis("Horizontal", 0);
                input.SetAxis("Horizontal Camera", sight.look);
            }
            input.SetAxis("Vertical Camera", sight.tilt);
            Hold(input, "RobotGunFire", sight.on);
            if (now >= nextSpecial_) {
                nextSpecial_ = now + kSpecialInterval;
                Press(world, "BeamButton|BlastButton", "strikes with a special move");
            }
            return;
        }
        Hold(input, "RobotGunFire", false);
        WalkTo(input, at, foe, away > kSprintFrom, now);
        return;
    }
    Hold(input, "RobotGunFire", false);
    // In reach: face the foe with a light push and punch.
    steering::Sticks s = steering::OnFoot(at, ControlsHeading(), foe);
    input.SetAxis("Vertical", s.vertical * 0.2f);
    input.SetAxis("Horizontal", s.horizontal * 0.2f);
    input.SetAxis("Horizontal Camera", s.look);
    Hold(input, "Sprint", false);
    Hold(input, "Run", false);
    if (now >= nextSpecial_) {
        nextSpecial_ = now + kSpecialInterval;
        Press(world, "BlastButton|BeamButton|KickButton", "strikes with a special move");
    }
    if (now < nextTap_) return;
    punching_ = !punching_;
    Hold(input, "MeeleButton", punching_);
    nextTap_ = now + (punching_ ? kPunchHold : kPunchRest);
}

void CityPlayer::CheckProgress(InputSystem& input, Vector3 at, double now) {
    if (now < nextProgressCheck_) return;
    const bool first = nextProgressCheck_ == 0;
    nextProgressCheck_ = now + kProgressInterval;
    const float moved = steering::FlatDistance(at, lastPosition_);
    lastPosition_ = at;
    if (first || now < sidestepUntil_) return;
    if (moved >= kProgress) {
        stuck_ = 0;
        return;
    }
    const std::string where = targetName_.empty() ? "its way" : "the way to " + targetName_;
    if (++stuck_ >= kStuckTries && view_.form == Form::Robot) {
        Debug::Log("Bot: still stuck on " + where + "; flies over instead");
        Begin(Goal::Fly, target_.get(), "");  // when it is down the errand is chosen again
        return;
    }
    Debug::Log("Bot: stuck on " + where + "; steps aside and jumps");
    sidestepUntil_ = now + kSidestep;
    sidestep_ = (stuck_ % 2) ? 1.0f : -1.0f;
    input.SetButtonDown("Jump");
    jumpUntil_ = now + 0.1;
}

void CityPlayer::HomeTrip(World& world, double now) {
    if (homeStep_ == 0 && Click(world, "PauseButton", "pauses", now)) homeStep_ = 1;
    else if (homeStep_ == 1 && Click(world, "PauseHomeButton", "goes home to the menu", now)) homeStep_ = 2;
}

void CityPlayer::ArmGun(World& world, double now) {
    if (now < nextClick_) return;
    const char* steps[] = {"GunButton", "NextItemButton", "SelectGunButton"};
    const char* what[] = {"opens the weapons", "looks at the next gun", "takes the gun"};
    if (Click(world, steps[armStep_], what[armStep_], now)) {
        if (++armStep_ < 3) return;
    } else if (++armTries_ <= 5) {
        return;
    } else {
        Debug::Log("Bot: finds no gun to take for now; fights with its fists");
    }
    armDone_ = true;
    armAgainAt_ = now + kArmAgain;  // a gun lost with a restart, or not yet offered, is taken later
}

void CityPlayer::Flight(World& world, InputSystem& input, const GameObject& body, double now) {
    const Vector3 at = body.transform.Position();
    if (view_.form != Form::Flyer) {
        if (tookOff_) {
            if (view_.form == Form::Robot && now >= nextClick_) {
                // Down again (or the form was changed under it): the flight is over.
                flightDone_ = true;
                flown_ = true;
            }
            return;
        }
        if (view_.form != Form::Robot) {
            BecomeRobot(world, now);
            return;
        }
        if (Click(world, "RobotToFlyingCar", "turns into the flying car", now)) {
            tookOff_ = true;
            ground_ = at.y;
            flightUntil_ = now + kFlightSeconds;
            landing_ = LandingSpot(target_.get(), point_);
        }
        return;
    }
    const Vector3 to = landing_;
    moments_.Mark("flying", now + 4);
    const bool near = steering::FlatDistance(at, to) < kLanding;
    if (near || now >= flightUntil_) {
        // Down onto the target, then the robot again.
        const float height = at.y - std::min(to.y, ground_);
        steering::Flight f = steering::Flying(at, body.transform.Forward(), to, to.y, 0);
        f.forward = false;
        if (!near) f.turnLeft = f.turnRight = false;
        // Low enough: it holds there until the robot is back, never on down through the street.
        if (height < kTouchDown + 2) f.down = false;
        Keys(input, f);
        if (height < kTouchDown || now >= flightUntil_ + 10) {
            if (Click(world, "FlyingCarToRobot", "lands and turns back into the robot", now)) Keys(input, steering::Flight{});
        }
        return;
    }
    Keys(input, steering::Flying(at, body.transform.Forward(), to, ground_, kCruise));
}

void CityPlayer::Act(World& world, InputSystem& input, double now) {
    GameObject* body = view_.player.get();
    if (now >= jumpUntil_ && jumpUntil_ > 0) {
        input.SetButtonUp("Jump");
        jumpUntil_ = 0;
    }
    if (!body) return;
    const Vector3 at = body->transform.Position();
    GameObject* target = target_.get();
    switch (goal_) {
        case Goal::None:
        case Goal::Roam:
            return;
        case Goal::Home:
            return HomeTrip(world, now);
        case Goal::Arm:
            return ArmGun(world, now);
        case Goal::Fly:
            return Flight(world, input, *body, now);
        case Goal::Ride:
            if (view_.form != Form::Bike) return;
            if (now >= rideUntil_) {
                if (Click(world, "GetOffBike", "gets off the bike", now)) {
                    LetGo(input);
                    goal_ = Goal::None;
                }
                return;
            }
            if (steering::FlatDistance(at, point_) < 8) point_ = at + body->transform.Forward() * 60.0f;
            return DriveTo(input, *body, point_, now);
        case Goal::Flee:
            if (view_.form != Form::Robot) {
                BecomeRobot(world, now);
                return;
            }
            WalkTo(input, at, point_, true, now);
            return CheckProgress(input, at, now);
        case Goal::Fight:
        case Goal::Police:
            if (!target) return;
            if (view_.form != Form::Robot) {
                BecomeRobot(world, now);
                return;
            }
            return Fight(world, input, at, target->transform.Position(), now);
        case Goal::Quest:
        case Goal::Food:
        case Goal::Charger:
        case Goal::ATM:
        case Goal::Bike:
            break;
    }
    if (!target) return;
    if (view_.form != Form::Robot) {
        BecomeRobot(world, now);
        return;
    }
    // At the stand the ride-in button shows; looked for now and then on the way.
    if (goal_ == Goal::Bike && Click(world, "BikeRideIn", "rides a bike from the stand", now)) {
        LetGo(input);
        rodeBike_ = true;
        goal_ = Goal::Ride;
        rideUntil_ = now + kRideSeconds;
        point_ = at + body->transform.Forward() * 60.0f;
        moments_.Mark("bike", now + 4);
        return;
    }
    const Vector3 to = target->transform.Position();
    WalkTo(input, at, to, steering::FlatDistance(at, to) > kSprintFrom, now);
    CheckProgress(input, at, now);
}

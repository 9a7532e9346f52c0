#include "app/bot/Bot.h"

#include <vector>

#include "app/devices/ButtonFinder.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"

namespace {
constexpr double kScreenCheckInterval = 0.5;  // a player needs a moment to read a popup, too
constexpr double kStuckInterval = 1.5;
constexpr float kStuckDistance = 0.3f;

// The buttons held by an activity; all go up when it ends.
const char* const kHeldButtons[] = {"MeeleButton", "RobotGunFire", "Fire", "MachineGunFire",
                                    "Jump",        "Sprint",       "Run"};

struct Weighted {
    Bot::Activity activity;
    int weight;
};
constexpr Weighted kChoices[] = {{Bot::Activity::Walk, 30},     {Bot::Activity::Turn, 10},
                                 {Bot::Activity::Fight, 15},    {Bot::Activity::Shoot, 15},
                                 {Bot::Activity::Jump, 8},      {Bot::Activity::Sprint, 10},
                                 {Bot::Activity::Transform, 12}};
}  // namespace

Bot::Bot(uint32_t seed) : rng_(seed), shopper_(moments_), city_(seed, moments_) {}

const char* Bot::ActivityName(Activity a) {
    switch (a) {
        case Activity::Idle:
            return "idle";
        case Activity::Walk:
            return "walk";
        case Activity::Turn:
            return "turn";
        case Activity::Fight:
            return "fight";
        case Activity::Shoot:
            return "shoot";
        case Activity::Jump:
            return "jump";
        case Activity::Sprint:
            return "sprint";
        case Activity::Transform:
            return "transform";
    }
    return "?";
}

const std::vector<std::string>& Bot::ScreenAnswers() {
    static const std::vector<std::string> answers = {
        "SkipButton",         // a fly-through or a cutscene: on to the play
        "HintCloseButton",    // a hint read
        "*GameStartPopup>1",  // the start-up popup
        "AcceptCallButton",                        // a ringing call: take it
        "ContinueButton|LiveCallContinueButton",  // the call's description or last line said: on to the quest
        "CallResumeButton",                        // the reminder after a declined call
        "ResumeButton",                                           // paused: play on
        "FailedRestartButton|RestartButton",                      // failed: start again
        "QuestGiverDialogNext",       // the quest giver has said it all
        "CutsceneSkipButton",         // a quest's cutscene seen before
        "InstructionContinueButton",  // a quest's instruction read
        "QuestEndDialogNext",         // the receiver's last words said
        // The main menu: play (the selection screens are the shopper's), then the story.
        "PlayButton", "StoryModeButton",
    };
    return answers;
}

float Bot::Uniform(float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(rng_);
}

void Bot::Tick(World& world, double now) {
    InputSystem& input = InputSystem::Current();
    if (now >= nextScreenCheck_) {
        nextScreenCheck_ = now + kScreenCheckInterval;
        // On its way home through the pause screen it does not resume.
        if (!city_.GoingHome() && AnswerScreens(world)) return;
    }
    if (shopper_.Tick(world, now)) {
        moments_.Mark("menu", now + 0.3);
        return;
    }
    const bool coached = coach_.Tick(world, input, now);
    if (coached) moments_.Mark("tutorial", now + 3);
    const bool errand = !coached && city_.Tick(world, input, now, shopper_.CheapestLocked());
    if ((coached && !coached_) || (errand && !errand_)) {
        // Nothing of the last activity goes on under the tutorial's steps or an errand.
        LetGo(input);
        activity_ = Activity::Idle;
        Act(input, now);
    }
    if (!errand && errand_) until_ = now;  // back to its own activities at once
    coached_ = coached;
    errand_ = errand;
    if (coached || errand) return;
    if (now >= until_) Choose(world, input, now);
    CheckStuck(now);
    Act(input, now);
}

bool Bot::AnswerScreens(World& world) {
    for (const std::string& target : ScreenAnswers())
        if (Button* b = FindPressable(world, target)) {
            Debug::Log("Bot: clicks " + b->gameObject->name);
            b->Click();
            return true;
        }
    return false;
}

void Bot::CheckStuck(double now) {
    if (now < nextStuckCheck_) return;
    nextStuckCheck_ = now + kStuckInterval;
    Camera* view = Camera::main();
    if (!view) return;
    Vector3 at = view->transform().Position();
    bool moving = activity_ == Activity::Walk || activity_ == Activity::Sprint;
    if (moving && wasMoving_ && Vec3::Distance(at, lastView_) < kStuckDistance) {
        Debug::Log("Bot: stuck, turns");
        activity_ = Activity::Turn;
        turn_ = Uniform(0, 1) < 0.5f ? -1.0f : 1.0f;
        steer_ = -steer_;
        until_ = now + kStuckInterval;
    }
    wasMoving_ = moving && activity_ != Activity::Turn;
    lastView_ = at;
}

void Bot::Choose(World& world, InputSystem& input, double now) {
    LetGo(input);
    int total = 0;
    for (const auto& c : kChoices) total += c.weight;
    int pick = std::uniform_int_distribution<int>(0, total - 1)(rng_);
    for (const auto& c : kChoices) {
        if (pick < c.weight) {
            activity_ = c.activity;
            break;
        }
        pick -= c.weight;
    }
    until_ = now + Uniform(1.0f, 4.0f);
    if (activity_ != Activity::Transform) Debug::Log(std::string("Bot: ") + ActivityName(activity_));
    steer_ = Uniform(-0.6f, 0.6f);
    turn_ = Uniform(-1.0f, 1.0f);
    nextTap_ = now;
    if (activity_ == Activity::Transform) {
        int buttons = 0;
        while (FindPressable(world, "*TransformationButtons>" + std::to_string(buttons + 1))) ++buttons;
        if (buttons > 0) {
            int k = std::uniform_int_distribution<int>(1, buttons)(rng_);
            Button* b = FindPressable(world, "*TransformationButtons>" + std::to_string(k));
            Debug::Log("Bot: transforms with " + b->gameObject->name);
            b->Click();
        }
        activity_ = Activity::Walk;  // then drives or walks off in the new form
    }
}

void Bot::Act(InputSystem& input, double now) {
    bool moving = activity_ != Activity::Idle && activity_ != Activity::Fight;
    input.SetAxis("Vertical", moving ? 1.0f : 0.0f);
    input.SetAxis("Horizontal", moving ? steer_ : 0.0f);
    float look = activity_ == Activity::Turn ? turn_ : 0.0f;
    input.SetAxis("Mouse X", look);
    input.SetAxis("Horizontal Camera", look);
    auto tap = [&](const char* button, double down, double up) {
        if (now < nextTap_) return;
        if (tapDown_)
            input.SetButtonUp(button);
        else
            input.SetButtonDown(button);
        tapDown_ = !tapDown_;
        nextTap_ = now + (tapDown_ ? down : up);
    };
    switch (activity_) {
        case Activity::Fight:
            tap("MeeleButton", 1.0, 0.3);
            break;  // held past the combo's hold time
        case Activity::Jump:
            tap("Jump", 0.1, 1.2);
            break;
        case Activity::Shoot:
            if (!holding_) {
                input.SetButtonDown("RobotGunFire");
                input.SetButtonDown("MachineGunFire");
                holding_ = true;
            }
            break;
        case Activity::Sprint:
            if (!holding_) {
                input.SetButtonDown("Sprint");
                input.SetButtonDown("Run");
                holding_ = true;
            }
            break;
        default:
            break;
    }
}

void Bot::LetGo(InputSystem& input) {
    for (const char* b : kHeldButtons)
        if (input.ButtonExists(b) && input.GetButton(b)) input.SetButtonUp(b);
    tapDown_ = false;
    holding_ = false;
}

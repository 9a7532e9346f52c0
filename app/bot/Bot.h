// The autopilot (--bot): plays the whole game through the named controls and
// UI buttons only, as a player would, and logs what it does ("Bot: ...").
// It answers what the screen asks (the start-up popup, ringing calls, the
// quest dialogs, a pause or a failed screen); in the menu's selection screens
// it buys what it can afford (MenuShopper); in the guided tutorial it does
// what each step asks (TutorialCoach); in the city it runs its errands
// (CityPlayer), and between them plays short activities picked from its own
// seeded generator (walk or drive, turn the camera, fight, shoot, jump,
// sprint, transform).
#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/bot/CityPlayer.h"
#include "app/bot/MenuShopper.h"
#include "app/bot/Moments.h"
#include "app/bot/TutorialCoach.h"
#include "platform/engine/Mathf.h"

class World;
class InputSystem;

class Bot {
public:
    explicit Bot(uint32_t seed);

    // Before each frame, at the run's unscaled time.
    void Tick(World& world, double now);

    enum class Activity { Idle, Walk, Turn, Fight, Shoot, Jump, Sprint, Transform };
    Activity CurrentActivity() const { return activity_; }
    static const char* ActivityName(Activity a);

    // The screens the bot answers, as button targets (ButtonFinder.h), in the order it tries them.
    static const std::vector<std::string>& ScreenAnswers();

    // A moment of the run worth a picture that is due by `now` ("menu", "tutorial", "city",
    // "quest", "fight", "police", "bike", "flying"), each once; empty when none is.
    std::string TakeMoment(double now) { return moments_.Take(now); }
    const CityPlayer& City() const { return city_; }

private:
    void Choose(World& world, InputSystem& input, double now);
    void Act(InputSystem& input, double now);
    void LetGo(InputSystem& input);
    bool AnswerScreens(World& world);
    // Walking into a wall: the view has hardly moved for a while, so it turns away.
    void CheckStuck(double now);
    float Uniform(float lo, float hi);

    std::mt19937 rng_;
    Activity activity_ = Activity::Idle;
    double until_ = 0;
    double nextTap_ = 0;
    double nextScreenCheck_ = 0;
    float steer_ = 0;
    float turn_ = 0;
    bool tapDown_ = false;
    bool holding_ = false;  // the buttons of shooting or sprinting are down
    double nextStuckCheck_ = 0;
    Vector3 lastView_{0};
    bool wasMoving_ = false;  // walking at the last check too
    Moments moments_;
    TutorialCoach coach_;
    MenuShopper shopper_;
    CityPlayer city_;
    bool coached_ = false;  // the tutorial coach had the controls last frame
    bool errand_ = false;   // the city player had the controls last frame
};

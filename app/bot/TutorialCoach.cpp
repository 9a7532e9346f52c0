#include "app/bot/TutorialCoach.h"

#include "app/bot/GameReader.h"
#include "app/devices/ButtonFinder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Joystick.h"
#include "platform/input/TouchButton.h"
#include "platform/ui/Button.h"

namespace {
constexpr double kPause = 0.8;   // between two actions, as a player reads the box
constexpr double kHold = 0.3;    // a tap on a key or the fire button
constexpr float kGlance = 0.3f;  // just past the pan the tutorial asks for
constexpr double kLookInterval = 0.5;
constexpr int kTutorialScene = 4;  // the guided tutorial's own scene: its manager is nowhere else

bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

using botread::Field;
using botread::Flag;

bool TutorialCoach::Tick(World& world, InputSystem& input, double now) {
    // The tutorial's manager is looked for now and then, and kept while it lasts.
    if (!manager_ && now >= nextLook_) {
        nextLook_ = now + kLookInterval;
        manager_ = world.activeSceneIndex == kTutorialScene ? world.Find("TutorialManager") : nullptr;
    }
    const GameObject* manager = manager_.get();
    const Component* tutorial = manager && manager->ActiveInHierarchy() ? botread::On(*manager, "Tutorial") : nullptr;
    if (!tutorial || Flag(*tutorial, "isTutorialEnding")) return false;
    if (now >= releaseAt_) {
        if (releaseKey_ >= 0) input.ReleaseKey(static_cast<KeyCode>(releaseKey_));
        if (!releaseButton_.empty()) input.SetButtonUp(releaseButton_);
        if (releaseLook_) input.SetAxis("Mouse X", 0);
        releaseKey_ = -1;
        releaseButton_.clear();
        releaseLook_ = false;
    }
    if (Flag(*tutorial, "isTutorialStart") && now >= nextAction_) Act(world, input, *tutorial, now);
    return true;
}

void TutorialCoach::Act(World& world, InputSystem& input, const Component& t, double now) {
    if (const GameObject* fade = world.Find("FadeImage"); fade && fade->ActiveInHierarchy()) return;  // between steps
    nextAction_ = now + kPause;
    releaseAt_ = now + kHold;
    auto hold = [&](KeyCode key, const std::string& what) {
        Debug::Log("Bot: " + what);
        input.PressKey(key);
        releaseKey_ = static_cast<int>(key);
    };
    // The flying lessons come one after another within their step.
    if (!Flag(t, "isFlyingJoystickMoved"))
        for (Joystick* stick : world.FindObjectsOfType<Joystick>())
            if (stick->reportAsKeys && stick->IsActiveAndEnabled()) return hold(KeyCode::W, "pushes the flying joystick");
    if (!Flag(t, "isFlyingAxisButtonPressed"))
        for (TouchButton* axis : world.FindObjectsOfType<TouchButton>())
            if (axis->key != KeyCode::None && axis->IsActiveAndEnabled())
                return hold(axis->key, "holds " + axis->gameObject->name);

    const int step = Field(t, "Counter").get<int>();
    if (actedStep_ == step) return;  // answered; the next step is on its way
    if (!Flag(t, "isCameraPanned") && !Flag(t, "isWeaponFired")) {
        actedStep_ = step;
        Debug::Log("Bot: looks around");
        input.SetAxis("Mouse X", kGlance);
        releaseLook_ = true;
        return;
    }
    if (!Flag(t, "isWeaponFired")) {
        actedStep_ = step;
        Debug::Log("Bot: fires");
        releaseButton_ = Field(t, "FireButton").get<std::string>();
        input.SetButtonDown(releaseButton_);
        return;
    }
    for (Button* button : PressableButtons(world)) {
        const std::string& name = button->gameObject->name;
        if (name.rfind("Tutorial", 0) != 0 || !EndsWith(name, "Button")) continue;
        actedStep_ = step;
        Debug::Log("Bot: clicks " + name);
        button->Click();
        return;
    }
}

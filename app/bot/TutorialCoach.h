// The bot's way through the guided tutorial: while a tutorial runs it does
// what the step on screen asks, and nothing else (a random shot before the
// look-around would leave that step waiting for ever): a glance sideways, a
// shot, the highlighted button ("Tutorial...Button"), a push on the flying
// joystick, then the key of each flying button shown. It reads the
// tutorial's shown fields as the state snapshot does, so the program needs
// no game code.
#pragma once
#include <string>

#include "platform/engine/GameObject.h"

class Component;
class InputSystem;
class World;

class TutorialCoach {
public:
    // Before each frame. False when no guided tutorial is running, so the bot plays on as it will.
    bool Tick(World& world, InputSystem& input, double now);

private:
    void Act(World& world, InputSystem& input, const Component& tutorial, double now);
    Ref<GameObject> manager_;  // the tutorial scene's manager, once found
    double nextLook_ = 0;
    double nextAction_ = 0;
    int actedStep_ = -1;   // the step whose ask was answered: one answer a step, then wait for the next
    int releaseKey_ = -1;  // a key held for a moment, let go at `releaseAt_`
    std::string releaseButton_;
    bool releaseLook_ = false;
    double releaseAt_ = 0;
};

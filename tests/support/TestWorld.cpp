/*
 * Drives the test world and forwards scripted input to the static input manager. Each way of
 * advancing here ends in World::Frame.
 */
#include "tests/support/TestWorld.h"

#include <cmath>

#include "platform/input/CrossPlatformInputManager.h"

// The comma expression silences the console before the services open; the world is initialised
// after them, in declaration order.
TestWorld::TestWorld(float frameStep, uint32_t seed)
    : services((Console::SetEcho(false), ServiceScope::InTemporaryDirectory())), world(frameStep, seed) {}

TestWorld::~TestWorld() { Console::SetEcho(true); }

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) world.Frame();
}

void TestWorld::StepSeconds(float seconds) {
    // Rounding absorbs float error: 1.5 s at 1/60 s must give 90 frames, not 89.
    Step(static_cast<int>(std::lround(seconds / world.frameStep)));
}

bool TestWorld::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        world.Frame();
    }
    // Checked again so that the last frame's effect counts.
    return condition();
}

void TestWorld::Press(const std::string& button) { CrossPlatformInputManager::SetButtonDown(button); }

void TestWorld::Release(const std::string& button) { CrossPlatformInputManager::SetButtonUp(button); }

void TestWorld::SetAxis(const std::string& axis, float value) { CrossPlatformInputManager::SetAxis(axis, value); }

void TestWorld::Hold(const std::string& button, float seconds) {
    Press(button);
    StepSeconds(seconds);
    Release(button);
    Step();
}

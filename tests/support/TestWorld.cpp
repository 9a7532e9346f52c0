#include "tests/support/TestWorld.h"

#include <cmath>

TestWorld::TestWorld(float frameStep, uint32_t seed) : world(frameStep, seed) { Console::SetEcho(false); }

TestWorld::~TestWorld() { Console::SetEcho(true); }

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) world.Frame();
}

void TestWorld::StepSeconds(float seconds) {
    Step(static_cast<int>(std::lround(seconds / world.frameStep)));
}

bool TestWorld::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        world.Frame();
    }
    return condition();
}

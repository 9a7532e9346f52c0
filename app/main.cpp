// robocity: the game in a window, or headless (robocity --help).
#include "app/run/GameRun.h"

#ifdef ROBOCITY_GAME_SCENES
#include "scenes/GameScenes.h"
#endif

int main(int argc, char** argv) {
#ifdef ROBOCITY_GAME_SCENES
    return RobocityMain(argc, argv, [] { RegisterGameScenes(); });
#else
    return RobocityMain(argc, argv, nullptr);
#endif
}

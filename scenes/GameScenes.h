// The game's scenes, registered by build index in the current world:
// 0 start, 1 splash, 2 intro, 3 main menu, 4 guided tutorial, 5 the city,
// and the secret mode (by name, "SecretMode").
#pragma once

namespace GameScenes {
constexpr int Start = 0;
constexpr int Splash = 1;
constexpr int Intro = 2;
constexpr int MainMenu = 3;
constexpr int Tutorial = 4;
constexpr int City = 5;
constexpr int SecretMode = 6;
constexpr const char* SecretModeName = "SecretMode";
}  // namespace GameScenes

void RegisterGameScenes();

// The city scene's size in blocks, across (x) and along (z); it is read each
// time the city scene builds, so set it before loading (benchmarks, tools).
struct CitySceneOptions {
    int blocksAcross = 4;
    int blocksAlong = 4;
    int civiliansPerDistrict = 8;  // a district a block
    int carsPerDistrict = 3;       // on the lane ringing each block
};
CitySceneOptions& CitySceneSettings();

// The builders, for tests and tools that build one scene into the current world.
void BuildStartScene();
void BuildSplashScene();
void BuildIntroScene();
void BuildCityScene();

// The pieces of the city scene (build index 5), each filling in the hub's
// references to what it builds.
#pragma once
#include "platform/engine/Mathf.h"

class GameManager;
class Transform;
struct CityLayout;

// The HUD: bars, counters, notices, the pause and sky buttons, the crosshair,
// the robot's on-screen controls and the map and indicator layers.
void BuildCityHud(GameManager& hub, Transform& canvas);
// The screens above the HUD: hurt flash, pause, death, failed and passed
// screens, the start popup, the power-up window, the call screen and the hint box.
void BuildCityScreens(GameManager& hub, Transform& canvas);
// The intro fly-through over the city: its cameras and its dialog box.
void BuildCityFlyThrough(GameManager& hub, const CityLayout& city);
// The sun, the skies, the weather layers, the road material and the skins.
void BuildCityEnvironment(GameManager& hub, const CityLayout& city);
// The sound manager with its music and effect sources.
void BuildCitySound(GameManager& hub);
// The robot form, its camera and its celebration props.
void BuildCityPlayer(GameManager& hub, const CityLayout& city);

// The pieces of the city scene (build index 5), each filling in the hub's
// references to what it builds.
#pragma once
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Mathf.h"

class GameManager;
class GameObject;
class Transform;
struct CityLayout;

// The core the city scene, the tutorial scene and the tests' hubs share: the
// hub object ("GameManager", with its tutorial voice), the intro fly-through
// when asked, the HUD and screens canvases with their pieces, and the
// environment. The caller sets the hub's values and adds the rest (the robot,
// the forms, the sound); everything wakes when the build returns.
struct CityCoreOptions {
    bool flyThrough = true;
};
struct CityCore {
    GameManager& hub;
    Transform& hud;
    Transform& screens;
};
CityCore BuildCityCore(const CityLayout& city, const CityCoreOptions& options = {});

// The HUD: bars, counters, notices, the pause and sky buttons, the crosshair,
// the robot's on-screen controls and the map and indicator layers.
void BuildCityHud(GameManager& hub, Transform& canvas);
// The screens above the HUD: hurt flash, pause, death, failed and passed
// screens, the start popup, the power-up window, the call screen and the hint box.
void BuildCityScreens(GameManager& hub, Transform& canvas);
// The quest giver, the fight location marker and the receiver, and the road
// path with its lines and the path-assist button (CityQuestActors.cpp).
void BuildCityQuestActors(GameManager& hub, Transform& hud, Transform& screens);
// The call screen with its answer and decline buttons, the agent and live call
// dialog panels, the quest banner, the kill counter and the item box (CityQuests.cpp).
void BuildCityCallScreens(GameManager& hub, Transform& canvas);
// The quest list from the game's data file, placed at the city's crossings,
// with the quest actors and each quest's enemies.
void BuildCityQuests(GameManager& hub, const CityLayout& city);
// The intro fly-through over the city: its cameras and its dialog box.
void BuildCityFlyThrough(GameManager& hub, const CityLayout& city);
// The sun, the skies, the weather layers, the road material and the skins.
void BuildCityEnvironment(GameManager& hub, const CityLayout& city);
// The skin materials and one texture per robot and vehicle of the selection screens (CitySkins.cpp).
void BuildCitySkins(GameManager& hub);
// The service points (ATMs, food stalls, energy chargers) and the reusable pickups (CityEconomy.cpp).
void BuildCityEconomy(GameManager& hub, const CityLayout& city);
// The ground spawner near the player with its droids, under the population
// root when the hub has one (scenes/enemies/CityDroids.cpp).
void BuildCityDroids(GameManager& hub, const CityLayout& city);
// The sound manager with its music and effect sources.
void BuildCitySound(GameManager& hub);
// The car's radio on the car's controls, with its songs (scenes/sound/CarRadio.cpp).
void BuildCarRadio(GameManager& hub);
// A street singer behind the player's start, whose song plays near him.
void BuildStreetSinger(const CityLayout& city);
// A particle fountain under `parent`, hidden.
GameObject& ParticleBurst(const std::string& name, Transform& parent, Vector3 offset, Color color);
// Cheering figures in an arc behind the form under `parent`, hidden.
GameObject& Crowd(const std::string& name, Transform& parent);
// The celebration props (front camera, confetti, crowd) of every form the hub
// holds that has none yet, and the robot's power-up burst.
void BuildCelebrations(GameManager& hub);
// The robot form, its camera and its celebration props.
void BuildCityPlayer(GameManager& hub, const CityLayout& city);
// The robot's movement add-ons: the sprint with its trails and warp, the
// speed lines, the dive, and the big map's halt on swipe turning (scenes/robot/RobotAddOns.cpp).
void BuildRobotAddOns(GameManager& hub, GameObject& robot);

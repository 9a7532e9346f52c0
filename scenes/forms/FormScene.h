// The player's forms in a gameplay scene: the car, the flying car, the tiger,
// the bike and the rickshaw beside the robot, with their cameras, control
// sets and transformation buttons; the transformation burst, the minimap, the
// off-screen target indicator and the random point; and the stands.
#pragma once
#include "platform/engine/Mathf.h"

class GameManager;
struct CityLayout;

// Everything but the stands. Needs the robot, its camera and the HUD
// (AllControls, NavigationInterface, IndicatorCanvas, MiniMap, BigMap) built.
void BuildPlayerForms(GameManager& hub);
// A bike stand and a rickshaw stand on the sidewalks near the player's start,
// the parked bike and rickshaw, the ride-in buttons and the bike's introduction.
void BuildFormStands(GameManager& hub, const CityLayout& city);
// Both, for the city.
void BuildCityForms(GameManager& hub, const CityLayout& city);

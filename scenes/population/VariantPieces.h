// The pedestrian variants of the city: navigation-mesh walkers that fall as
// ragdolls when the player runs into them, and bystanders driven by the
// creature brain that flee or fight back when hurt.
#pragma once
#include <vector>

#include "platform/engine/World.h"

class GameManager;
class GameObject;
class Transform;
struct CityLayout;

// A navigation-mesh pedestrian in a colour scheme, with its ragdoll hidden.
GameObject& MakeNavCivilian(int scheme, float height = 1);
// The ragdoll under `owner`: the civilian body's joints, each a body of its
// own with a collider from its look, hung from its parent joint's body.
// Returns its "Model" child (hidden).
GameObject& BuildRagdoll(GameObject& owner, int scheme);
// A bystander with the creature brain: hurt, it closes in (attackType 0),
// draws on the player (1) or runs (2). `player`: what it turns on.
GameObject& MakeBystander(int attackType, int scheme, GameObject* player);
// Near the player's start: four navigation-mesh pedestrians on the districts'
// waypoints (built before this) and three bystanders, one of each kind.
void BuildCityStreetLife(GameManager& hub, const CityLayout& city);

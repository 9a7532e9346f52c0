// The police of the city: the wanted HUD, the spawn points at the road
// crossings, and the pooled units of each wanted level (patrol cars,
// transformer cars, tanks, helicopters and robots) with the officers the cars let out.
#pragma once
#include <string>

#include "platform/engine/World.h"

class GameManager;
struct CityLayout;

// What a car does when it reaches the player.
enum class PatrolCrew { One, Two, Transformer };

// A pooled police car of wanted level `pool`, hidden until a dispatch.
GameObject& PatrolCar(const std::string& name, int pool, PatrolCrew crew);
// A pooled police helicopter of wanted level `pool`, hidden: it hunts high over
// the streets and fires missiles.
GameObject& PoliceHelicopter(const std::string& name, int pool);
// A pooled police tank of wanted level `pool`, hidden: direct shots, and a
// missile after a run of hits.
GameObject& PoliceTank(const std::string& name, int pool);
// A police robot of the top level's pool, hidden: a gunman that frees its
// dispatch slot at its death and is back in the pool 3.1 s later.
GameObject& PoliceRobotUnit(const std::string& name);
// An officer in uniform, or the robot a transformer car turns into.
Template PoliceOfficer(bool robot);

// The stars and the title flash under the hub's player interface.
void BuildWantedHud(GameManager& hub);
// Everything above, with the hub's references to it.
void BuildCityPolice(GameManager& hub, const CityLayout& city);

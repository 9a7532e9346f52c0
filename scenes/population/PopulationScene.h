// The city's walking population: the civilian template in its looks, and
// the districts, one a block, whose spawners walk them round the block's
// sidewalk.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Mathf.h"
#include "platform/engine/World.h"

class AnimatorController;
class GameObject;
class LifeSpawner;
class Transform;
struct CityLayout;

struct CivilianLook {
    int scheme = 0;        // colour scheme of the civilian body
    float height = 1;      // scale of the whole body
    bool female = false;
    bool hostile = false;  // draws a gun when bumped
    float walkSpeed = 1.4f;
    bool againstTheLoop = false;  // walks the block the other way round
};

// The civilians' state machine: Idle, Walk (following "Speed"), FallFront,
// FallBack, GetUp, Kicked, Aggressive and Shoot.
std::shared_ptr<AnimatorController> MakeCivilianAnimatorController();
// One civilian, ready to walk once a navigator's waypoint is set.
GameObject& MakeCivilian(const CivilianLook& look, const std::string& name = "Civilian");
// The civilian looks the districts draw from.
std::vector<Template> CivilianTemplates();

// A district spawner under `parent` at `centre`: its children are the
// waypoints of the closed loop `points` (each facing the next, linked both
// ways round, `width` wide), named `waypointName` and their index, and last
// the members' container `containerName`, hidden until the player comes near.
struct LoopDistrict {
    std::string name;
    Vector3 centre{0};
    std::vector<Vector3> points;
    float width = 1;
    std::string waypointName = "WayPoint";
    std::string containerName = "Members";
    int members = 0;
    float spawnerDistance = 100;
};
LifeSpawner& BuildLoopDistrict(const LoopDistrict& district, Transform& parent, const std::vector<Template>& templates);

struct PopulationOptions {
    int membersPerDistrict = 8;
    float spawnerDistance = 100;  // metres from a district's centre at which it shows
};
// A district spawner for every block's sidewalk loop, under `parent`.
std::vector<LifeSpawner*> BuildCityPopulation(const CityLayout& city, Transform& parent,
                                              const PopulationOptions& options = {});

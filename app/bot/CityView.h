// What the bot sees of the city when it thinks: the hub's shown fields (the
// form, health and energy, coins, the quest and the wanted level), the path
// line's corners and the object it leads to, and around the player the
// service points, the bike stand and whoever can be fought. All of it is read
// by published names (GameReader), as the state snapshot reads it.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Mathf.h"
#include "platform/engine/Object.h"

class Component;
class GameObject;
class World;

enum class Form { Robot, Car, Flyer, Tiger, Bike, Rickshaw };
const char* FormName(Form f);

struct CityView {
    bool playing = false;  // a city hub runs (the city scene, not the tutorial's)
    Ref<GameObject> player;
    Form form = Form::Robot;
    bool dead = false;
    bool busy = false;     // talking to a quest actor or watching a scene: the player's controls are away
    bool onQuest = false;
    float health = 1;      // of full
    float energy = 1;
    int coins = 0;
    int stars = 0;
    int gun = 0;           // the gun slot in hand, 0 for the fists
    int quest = 0;         // the current quest's index
    std::vector<Vector3> path;  // the path line's corners; empty when no line shows
    Ref<GameObject> pathEnd;
};

// The city's fixed places the bot visits: found once a scene, kept by weak reference.
class CityPlaces {
public:
    enum Kind { ATM, FoodStall, Charger, BikeStand, Kinds };
    static const char* KindName(Kind k);
    // Finds the places of the scene that has just loaded.
    void Find(const World& world);
    // The nearest place of a kind that serves now (its rest is over), or null.
    GameObject* NearestReady(Kind kind, Vector3 from) const;

private:
    std::vector<Ref<GameObject>> places_[Kinds];
};

class CityEyes {
public:
    CityView Look(const World& world);
    CityPlaces places;

private:
    Ref<const Component> hub_, path_;
};

// The nearest object with that tag within `range` that is not down (a dead enemy's
// body or a wreck), or null.
GameObject* NearestFoe(const World& world, const char* tag, Vector3 from, float range);

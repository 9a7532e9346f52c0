// Which object the player points at: the nearest visible shape whose box the
// ray from the main camera through a screen point crosses.
#pragma once
#include "platform/engine/Mathf.h"

class World;
class GameObject;
struct Ray;
struct Bounds;

// The distance along the ray to where it enters the box, or a negative number when it misses.
float RayHitsBox(const Ray& ray, const Bounds& box);

// Null when there is no camera or nothing under the point. `screenPoint` in pixels, y up.
GameObject* PickObject(const World& world, Vector2 screenPoint);

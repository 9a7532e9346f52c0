// What a shot that struck the player leaves, the same for every armed enemy
// (gunmen, tanks, fliers): the impact effect, gone once it has played, the
// damage to the player, and the tracer drawn from its own place to the hit.
#pragma once
#include "platform/engine/Mathf.h"
#include "platform/engine/World.h"

class LineRenderer;

void ShotStrikesPlayer(const Template& impact, float impactSeconds, Vector3 hitPoint, int damage,
                       LineRenderer* tracer);

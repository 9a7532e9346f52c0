// Keeping a following camera out of walls: how far it may stand from the
// point it follows, and how it moves to that distance (in at once, so it
// never shows the inside of a wall; back out smoothly).
#pragma once
#include "platform/engine/Mathf.h"

// How far along `direction` (unit) from `from` a sphere of `radius` travels
// before it meets a collider of `layerMask`, up to `wanted`; never below `nearest`.
float ClearDistance(Vector3 from, Vector3 direction, float wanted, float radius, int layerMask, float nearest = 0);

// The distance a camera keeps this frame: `clear` when that is nearer than
// `current`, else `current` moved out towards it at `outSpeed` units a second.
float FollowDistance(float current, float clear, float outSpeed, float step);

// Keeping a following camera out of walls: how far it may stand from the
// point it follows, and how it moves to that distance (in at once, so it
// never shows the inside of a wall; back out smoothly).
#pragma once
#include <span>

#include "platform/engine/Mathf.h"
#include "platform/physics/Layers.h"

// What stops a camera: the city's scenery, not the player, the people, the
// vehicles or the shots about it.
inline constexpr int kCameraBlockers =
    ~(LayerMask::Of(Layers::Player) | LayerMask::Of(Layers::IgnoreRaycast) | LayerMask::Of(Layers::NPC) |
      LayerMask::Of(Layers::Enemy) | LayerMask::Of(Layers::Vehicle) | LayerMask::Of(Layers::CarSensor) |
      LayerMask::Of(Layers::Projectile));

// How far along `direction` (unit) from `from` a sphere of `radius` travels
// before it meets a collider of `layerMask`, up to `wanted`; never below `nearest`.
float ClearDistance(Vector3 from, Vector3 direction, float wanted, float radius, int layerMask, float nearest = 0);

// The distance a camera keeps this frame: `clear` when that is nearer than
// `current`, else `current` moved out towards it at `outSpeed` units a second.
float FollowDistance(float current, float clear, float outSpeed, float step);

// Where a camera looking at `focus` stands, given the offsets from it that it may
// take, in the order preferred: the first whose whole length is clear, else the
// one that keeps farthest out, pulled in to where it meets a collider.
Vector3 ClearestView(Vector3 focus, std::span<const Vector3> offsets, float radius, int layerMask, float nearest = 0);

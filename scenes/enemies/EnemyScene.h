// The city's creature droids (CityDroids.cpp); BuildCityDroids (CityBuilders.h)
// places their spawner.
#pragma once
#include <string>

class GameObject;
class Transform;

namespace droids {
inline constexpr int kHeadCount = 5;          // droids kept around the player
inline constexpr int kDroidHealth = 60;
inline constexpr int kStrikeDamage = 1;
inline constexpr float kPiecesLifeTime = 6;   // seconds a cut-apart droid lies in pieces

// A creature droid under `parent` (its pieces ride with it, hidden), in colour scheme `scheme`:
// a CreatureAI chasing the player, a CutMeshOnDeath with its health bar and cut-apart body,
// retargeting, a strike, and the despawn when left behind.
GameObject& MakeDroid(const std::string& name, Transform* parent, int scheme, bool isDroid = true);
}  // namespace droids

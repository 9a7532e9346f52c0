// The gangster mobs of the city: the gangster gunman (a gangster body with a
// gun, its health, temper and gunman behaviour, calm at its post) and the mob
// around a few of them (the area trigger, the posts, the pairs, the minimap
// marker and the area effect).
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Mathf.h"

class GameManager;
class GameObject;
class MobInteractable;
class Transform;
struct CityLayout;
enum class BodyKind;

namespace mobs {
inline constexpr int kGangsterHealth = 120;
inline constexpr int kShotDamage = 2;        // a gangster's shot at the player
inline constexpr float kSenseRadius = 14;    // it stands and shoots within this of the player
inline constexpr float kAreaRadius = 12;     // the mob's area, from its centre

struct Post {
    Vector3 position{0};
    float heading = 0;  // yaw, degrees
};

// A calm gangster under `parent`, in colour scheme `scheme`.
GameObject& MakeGangster(const std::string& name, Transform* parent, int scheme);
// The same gunman in another body (a police officer, a police robot).
GameObject& MakeGunman(const std::string& name, Transform* parent, BodyKind kind, int scheme);
// A mob at `centre`: one gangster a post, paired in order (the first with the
// second, the third with the fourth, a last odd one with itself).
MobInteractable& MakeMob(const std::string& name, Vector3 centre, const std::vector<Post>& posts, int scheme);
// The mobs of the city: one in each of a few districts, on park lots away from the start.
void BuildCityMobs(GameManager& hub, const CityLayout& city);
}  // namespace mobs

// The gangster mobs of the city: the gangster gunman (a gangster body with a
// gun, its health, temper and gunman behaviour, calm at its post) and the mob
// around a few of them (the area trigger, the posts, the pairs, the minimap
// marker and the area effect).
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Mathf.h"

class GameObject;
class LifeSpawner;
class MobInteractable;
class Transform;
struct CityLayout;
enum class BodyKind;

namespace mobs {
inline constexpr int kGangsterHealth = 120;
inline constexpr int kShotDamage = 2;      // a gangster's shot at the player
inline constexpr float kSenseRadius = 14;  // it stands and shoots within this of the player
inline constexpr float kAreaRadius = 12;   // the mob's area, from its centre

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
// A civilian that no district owns, standing at `at` beside `mob` and facing it.
GameObject& MakeOnlooker(MobInteractable& mob, Vector3 at, int scheme);
// The mobs of the city: one on a sidewalk corner of a few blocks, away from
// the start, each with an onlooker.
std::vector<MobInteractable*> BuildCityMobs(const CityLayout& city);
// Each mob joins the district nearest to it: the district shows it while the
// player is near and re-arms it, once wiped out, while the player is away.
void JoinDistricts(const std::vector<MobInteractable*>& gangs, const std::vector<LifeSpawner*>& districts);
}  // namespace mobs

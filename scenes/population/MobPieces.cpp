#include "scenes/population/MobPieces.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "population/AggressiveHitDetector.h"
#include "population/CharacterNavigationController.h"
#include "population/CivilianHealth.h"
#include "population/LifeSpawner.h"
#include "population/MobInteractable.h"
#include "population/MobTrigger.h"
#include "population/ParentPool.h"
#include "scenes/city/CityGenerator.h"
#include "scenes/population/PopulationScene.h"

namespace mobs {
namespace {
const Color kMobColour{0.9f, 0.1f, 0.35f, 1};

// Embers drifting up over the mob's corner, so its area reads from down the street.
GameObject& AreaEffect(Transform& mob) {
    GameObject& o = GameObject::Create("Particles", &mob);
    o.transform.SetLocalPosition({0, 0.1f, 0});
    auto& particles = o.AddComponent<ParticleSystem>();
    particles.main.startColor = kMobColour;
    particles.main.startSize = 0.12f;
    particles.main.startSpeed = 0.6f;
    particles.main.startLifetime = 1.8f;
    particles.main.gravityModifier = -0.1f;
    particles.emission.rateOverTime = 40;
    particles.shape.radius = 3;
    return o;
}

GameObject& Blip(Transform& mob) {
    GameObject& o = GameObject::Create("MobBlip", &mob);
    o.layer = Layers::MiniMap;
    o.transform.SetLocalPosition({0, 6, 0});
    o.transform.SetLocalScale({7, 0.5f, 7});
    auto& look = o.AddComponent<Renderer>();
    look.shape = PrimitiveShape::Sphere;
    look.color = kMobColour;
    look.castShadows = false;
    return o;
}
}  // namespace

MobInteractable& MakeMob(const std::string& name, Vector3 centre, const std::vector<Post>& posts, int scheme) {
    GameObject& mob = GameObject::Create(name);
    mob.transform.SetPosition(centre);
    mob.layer = Layers::IgnoreRaycast;
    auto& area = mob.AddComponent<SphereCollider>();
    area.isTrigger = true;
    area.radius = kAreaRadius;

    auto& gang = mob.AddComponent<MobInteractable>();
    gang.PoolSize = static_cast<int>(posts.size());
    auto& trigger = mob.AddComponent<MobTrigger>();
    trigger.Particles = &AreaEffect(mob.transform);
    trigger.MobBlip = &Blip(mob.transform);

    std::vector<AggressiveHitDetector*> tempers;
    for (size_t i = 0; i < posts.size(); ++i) {
        GameObject& post = GameObject::Create("Post" + std::to_string(i), &mob.transform);
        post.transform.SetPosition(posts[i].position);
        post.transform.SetEulerAngles({0, posts[i].heading, 0});
        GameObject& gangster = MakeGangster("Gangster" + std::to_string(i), &mob.transform, scheme + static_cast<int>(i));
        gangster.transform.SetPositionAndRotation(post.transform.Position(), post.transform.Rotation());
        gangster.GetComponent<ParentPool>()->MobTriggerPool = &gang;
        gang.GangsterPositions.push_back(&post);
        gang.Gangsters.push_back(&gangster);
        tempers.push_back(gangster.GetComponent<AggressiveHitDetector>());
    }
    for (size_t i = 0; i < tempers.size(); ++i) {
        size_t partner = (i % 2 == 0) ? i + 1 : i - 1;
        if (partner >= tempers.size()) partner = i;  // the odd one out stands alone
        tempers[i]->PairGangster = tempers[partner]->gameObject;
    }
    return gang;
}

GameObject& MakeOnlooker(MobInteractable& mob, Vector3 at, int scheme) {
    CivilianLook look;
    look.scheme = scheme;
    GameObject& onlooker = MakeCivilian(look, "Onlooker");
    onlooker.transform.SetParent(&mob.transform(), false);
    Vector3 toGang = mob.transform().Position() - at;
    toGang.y = 0;
    onlooker.transform.SetPositionAndRotation(at, Quat::LookRotation(Vec3::Normalized(toGang)));
    onlooker.GetComponent<CivilianHealth>()->isDummy = true;  // no district owns it
    // No route: it stands where it has stopped, greets the player and looks about.
    onlooker.GetComponent<CharacterNavigationController>()->Destination = at;
    return onlooker;
}

void JoinDistricts(const std::vector<MobInteractable*>& gangs, const std::vector<LifeSpawner*>& districts) {
    for (MobInteractable* gang : gangs) {
        LifeSpawner* home = nullptr;
        float nearest = Mathf::Infinity;
        for (LifeSpawner* district : districts) {
            float d = Vec3::SqrMagnitude(district->transform().Position() - gang->transform().Position());
            if (d < nearest) nearest = d, home = district;
        }
        if (home) home->GangMobObject = gang->gameObject;
    }
}

namespace {
// A mob on the sidewalk corner of `block` toward (sx, sz) (each ±1), its
// gangsters along both kerbs of the corner, facing out over the crossing,
// and a passer-by who has stopped beside them, on the lot's side of the corner.
MobInteractable& CornerMob(const std::string& name, const CityBlock& block, float sx, float sz, int size,
                           int scheme) {
    float ring = block.lotSize * 0.5f + 2.0f;  // the middle of the sidewalk
    Vector3 corner = block.centre + Vector3(sx * ring, 0, sz * ring);
    float heading = Mathf::Rad2Deg * std::atan2(sx, sz);
    const Vector3 along[] = {{-sx * 2.5f, 0, 0}, {-sx * 5.0f, 0, 0}, {0, 0, -sz * 2.5f}, {0, 0, -sz * 5.0f}};
    std::vector<Post> posts;
    for (int i = 0; i < size && i < 4; ++i) posts.push_back({corner + along[i], heading});
    MobInteractable& mob = MakeMob(name, corner, posts, scheme);
    MakeOnlooker(mob, corner + Vector3(-sx * 1.3f, 0, -sz * 1.3f), scheme);
    return mob;
}
}  // namespace

std::vector<MobInteractable*> BuildCityMobs(const CityLayout& city) {
    std::vector<MobInteractable*> gangs;
    if (city.blocks.empty()) return gangs;
    auto place = [&](const CityBlock& block, float sx, float sz, int size) {
        const int made = static_cast<int>(gangs.size()) + 1;
        gangs.push_back(&CornerMob("GangsterMob" + std::to_string(made), block, sx, sz, size, made));
    };

    // The first mob stands at the next corner down the street the player
    // starts on, across the road: in sight, out of reach, and clear of the
    // line straight ahead.
    const float h = city.playerStartHeading * Mathf::Deg2Rad;
    const Vector3 ahead{std::sin(h), 0, std::cos(h)};
    const CityBlock* nearBlock = nullptr;
    float nearSx = 1, nearSz = 1, nearAlong = Mathf::Infinity;
    for (const CityBlock& b : city.blocks)
        for (float sx : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) {
                float ring = b.lotSize * 0.5f + 2.0f;
                Vector3 d = b.centre + Vector3(sx * ring, 0, sz * ring) - city.playerStart;
                float along = d.x * ahead.x + d.z * ahead.z;
                float across = Vec3::Magnitude(d - ahead * along);
                if (along < 25 || across < 6 || across > 20 || along >= nearAlong) continue;
                nearBlock = &b, nearSx = sx, nearSz = sz, nearAlong = along;
            }
    if (nearBlock) place(*nearBlock, nearSx, nearSz, 2);

    // Then one on the outer corner of each corner block of the grid, each a
    // district of its own, but the one nearest the start.
    int maxX = 0, maxZ = 0;
    for (const CityBlock& b : city.blocks) {
        maxX = std::max(maxX, b.x);
        maxZ = std::max(maxZ, b.z);
    }
    std::vector<const CityBlock*> corners;
    for (const CityBlock& b : city.blocks)
        if ((b.x == 0 || b.x == maxX) && (b.z == 0 || b.z == maxZ) && &b != nearBlock) corners.push_back(&b);
    const CityBlock* quiet = nullptr;
    for (const CityBlock* b : corners)
        if (!quiet || Vec3::SqrMagnitude(b->centre - city.playerStart) < Vec3::SqrMagnitude(quiet->centre - city.playerStart))
            quiet = b;
    const int sizes[] = {4, 3, 4};
    int outer = 0;
    for (const CityBlock* b : corners) {
        if (b == quiet && corners.size() > 1) continue;
        Vector3 out = b->centre - city.root->transform.Position();
        place(*b, out.x >= 0 ? 1.0f : -1.0f, out.z >= 0 ? 1.0f : -1.0f, sizes[outer++ % 3]);
    }
    return gangs;
}
}  // namespace mobs

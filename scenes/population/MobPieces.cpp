#include "scenes/population/MobPieces.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "population/AggressiveHitDetector.h"
#include "population/MobInteractable.h"
#include "population/MobTrigger.h"
#include "population/ParentPool.h"
#include "scenes/city/CityGenerator.h"
#include "session/GameManager.h"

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
    particles.main.startSpeed = 0.8f;
    particles.main.gravityModifier = -0.1f;
    particles.emission.rateOverTime = 25;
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

void BuildCityMobs(GameManager& hub, const CityLayout& city) {
    if (!hub.MobActive || city.blocks.empty()) return;
    // The corner blocks of the grid, each a district of its own; the one
    // nearest the player's start is left quiet.
    int maxX = 0, maxZ = 0;
    for (const CityBlock& b : city.blocks) {
        maxX = std::max(maxX, b.x);
        maxZ = std::max(maxZ, b.z);
    }
    std::vector<const CityBlock*> corners;
    for (const CityBlock& b : city.blocks)
        if ((b.x == 0 || b.x == maxX) && (b.z == 0 || b.z == maxZ))
            corners.push_back(&b);
    const CityBlock* quiet = nullptr;
    for (const CityBlock* b : corners)
        if (!quiet || Vec3::SqrMagnitude(b->centre - city.playerStart) < Vec3::SqrMagnitude(quiet->centre - city.playerStart))
            quiet = b;

    const int sizes[] = {4, 2, 3, 4};
    int made = 0;
    for (const CityBlock* b : corners) {
        if (b == quiet && corners.size() > 1) continue;
        // On the sidewalk at the block's outer corner, facing the street.
        Vector3 out = b->centre - city.root->transform.Position();
        float sx = out.x >= 0 ? 1.0f : -1.0f, sz = out.z >= 0 ? 1.0f : -1.0f;
        float ring = b->lotSize * 0.5f + 2.0f;  // the middle of the sidewalk
        Vector3 corner = b->centre + Vector3(sx * ring, 0, sz * ring);
        float heading = Mathf::Rad2Deg * std::atan2(sx, sz);
        std::vector<Post> posts;
        const Vector3 along[] = {{-sx * 2.5f, 0, 0}, {-sx * 5.0f, 0, 0}, {0, 0, -sz * 2.5f}, {0, 0, -sz * 5.0f}};
        for (int i = 0; i < sizes[made % 4]; ++i) posts.push_back({corner + along[i], heading});
        MakeMob("GangsterMob" + std::to_string(made + 1), corner, posts, made);
        ++made;
    }
}
}  // namespace mobs

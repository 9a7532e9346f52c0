// Props along the streets: young trees at the kerb that fall when the player
// crashes into them, and signs spinning on the rooftops.
#include <cmath>
#include <string>

#include "environment/Spinners.h"
#include "environment/TreePhysics.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "scenes/city/CityGenerator.h"
#include "scenes/environment/EnvironmentPieces.h"
#include "scenes/forms/FormPieces.h"

namespace {
// Serves both as the divisor for the spacing and as the cap on the count, so a block never gets
// more than this many trees.
constexpr int kTreesPerBlock = 4;
constexpr float kKerbOffset = 1.4f;  // from the middle of the sidewalk toward the road

void Tree(const std::string& name, Transform& parent, Vector3 at, float heading) {
    GameObject& tree = GameObject::Create(name, &parent);
    tree.layer = Layers::Default;
    tree.transform.SetPositionAndRotation(at, Quat::Euler(0, heading, 0));
    auto& body = tree.AddComponent<Rigidbody>();
    body.mass = 60;
    body.angularDrag = 0.5f;
    auto& box = tree.AddComponent<BoxCollider>();
    box.size = {0.5f, 3.4f, 0.5f};
    // The tree's origin is at its foot. Half of the 3.4 height lifts the box to stand on the
    // ground; the trunk likewise spans 0 to 2.2, and the crown, from 1.9 to 3.5, overlaps its top.
    box.center = {0, 1.7f, 0};
    tree.AddComponent<TreePhysics>().CullDistance = 99;
    formscene::Shape("Trunk", tree.transform, PrimitiveShape::Cylinder, {0, 1.1f, 0}, {0.18f, 1.1f, 0.18f},
                     Color(0.36f, 0.25f, 0.16f, 1));
    formscene::Shape("Crown", tree.transform, PrimitiveShape::Sphere, {0, 2.7f, 0}, {1.5f, 1.6f, 1.5f},
                     Color(0.2f, 0.5f, 0.22f, 1));
}
}  // namespace

void BuildCityProps(const CityLayout& city) {
    Transform* home = city.root ? &city.root->transform : nullptr;
    GameObject& props = GameObject::Create("StreetProps", home);
    // Chain b belongs to block b, so the loop ends with the shorter of the two lists.
    for (size_t b = 0; b < city.sidewalkChains.size() && b < city.blocks.size(); ++b) {
        const WaypointChain& chain = city.sidewalkChains[b];
        if (chain.points.empty()) continue;
        const Vector3 centre = city.blocks[b].centre;
        // Ten points give a step of 2 and trees at points 1, 3, 5 and 7, where the cap stops it.
        // Three points would give a step of 0 and an endless stride, so it is raised to 1.
        const size_t step = std::max<size_t>(1, chain.points.size() / kTreesPerBlock);
        for (size_t i = step / 2, n = 0; i < chain.points.size() && n < kTreesPerBlock; i += step, ++n) {
            Vector3 point = chain.points[i];
            Vector3 out = point - centre;
            out.y = 0;
            // A point on the block's centre has no outward direction to normalize. Its number is
            // still used up, which leaves a gap in the tree names.
            if (Vec3::Magnitude(out) < 0.01f) continue;
            out = Vec3::Normalized(out);
            // With x before z the angle is measured from +z, as a turn about y expects: outward
            // along +z gives 0, along +x gives 90.
            float heading = std::atan2(out.x, out.z) * Mathf::Rad2Deg;
            Tree("Tree" + std::to_string(b) + "_" + std::to_string(n), props.transform, point + out * kKerbOffset,
                 heading);
        }
    }
}

void BuildCitySpinners(const CityLayout& city) {
    Transform* home = city.root ? &city.root->transform : nullptr;
    GameObject& signs = GameObject::Create("SpinningSigns", home);
    // A sign on every fourth block's corner, on a pole above the lot.
    for (size_t b = 0; b < city.blocks.size(); b += 4) {
        const CityBlock& block = city.blocks[b];
        // Three metres in from the lot's edge on both axes: a lot of 40 puts the pole 17 from the
        // centre in x and z.
        Vector3 corner = block.centre + Vector3(block.lotSize * 0.5f - 3, 0, block.lotSize * 0.5f - 3);
        GameObject& pole = GameObject::Create("SignPole" + std::to_string(b), &signs.transform);
        pole.transform.SetPosition(corner);
        formscene::Shape("Pole", pole.transform, PrimitiveShape::Cylinder, {0, 3, 0}, {0.15f, 3, 0.15f},
                         Color(0.5f, 0.5f, 0.55f, 1));
        GameObject& sign = GameObject::Create("Sign", &pole.transform);
        sign.transform.SetLocalPosition({0, 7, 0});
        // The spin is on the sign, not the pole, so the board and band turn together while the
        // pole stands still.
        sign.AddComponent<Rotator>().Speed = 45;
        formscene::Shape("Board", sign.transform, PrimitiveShape::Box, Vec3::zero, {2.4f, 1.2f, 0.12f},
                         Color(0.95f, 0.55f, 0.1f, 1));
        // The board's face is at z = 0.06 and the band spans 0.06 to 0.08, so it lies on that face
        // without flickering through it.
        formscene::Shape("Band", sign.transform, PrimitiveShape::Box, {0, 0, 0.07f}, {2.0f, 0.3f, 0.02f},
                         Color(1, 0.95f, 0.85f, 1));
    }
}

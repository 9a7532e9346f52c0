// Collider shapes as Bullet builds them: sizes with the object's scale applied.
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/internal/PhysicsWorldImpl.h"

using namespace physics;

namespace {
// Builds Bullet shapes from collider components in two stages. KeyOf reduces a collider to its
// kind, trigger flag and scaled sizes, and MakeShape builds from the key already stored in the
// entry, so that key must be set first. CheckCollider compares a fresh key with the stored one to
// decide whether a new shape is needed. The centre stays out of the shape: WorldPoseOf adds it to
// the pose.
constexpr float kMinExtent = 1e-3f;
constexpr float kBoxMargin = 0.04f;

float MaxOf(Vector3 v) { return std::max({v.x, v.y, v.z}); }
}  // namespace

ShapeKey PhysicsWorld::Impl::KeyOf(const Collider& c) const {
    ShapeKey k;
    k.scale = glm::abs(c.transform().LossyScale());
    k.kind = static_cast<int>(c.Kind());
    k.trigger = c.isTrigger;
    if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        k.dims = glm::abs(box->size * 0.5f * k.scale);
        k.offset = box->center * k.scale;
    } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
        // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 2, 3) gives
        // 1.5.
        k.dims = Vector3(std::abs(sphere->radius) * MaxOf(k.scale), 0, 0);
        k.offset = sphere->center * k.scale;
    } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) {
        int axis = std::clamp(capsule->direction, 0, 2);
        Vector3 across = k.scale;
        // Zeroing the capsule's own axis keeps its length scale out of the radius. Direction 1,
        // radius 0.5, height 2 and scale (2, 5, 3) give radius 1.5 and height 10.
        across[axis] = 0;
        k.dims = Vector3(std::abs(capsule->radius) * MaxOf(across), std::abs(capsule->height) * k.scale[axis],
                         static_cast<float>(axis));
        k.offset = capsule->center * k.scale;
    } else if (auto* mesh = dynamic_cast<const MeshCollider*>(&c)) {
        k.meshVersion = mesh->meshVersion();
    }
    return k;
}

std::unique_ptr<btCollisionShape> PhysicsWorld::Impl::MakeShape(ColliderEntry& e) {
    const ShapeKey& k = e.key;
    switch (static_cast<Collider::ShapeKind>(k.kind)) {
        case Collider::ShapeKind::Box: {
            // A flat or zero-sized box still gets some thickness on each axis.
            Vector3 half = glm::max(k.dims, Vector3(kMinExtent));
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            // Bullet rounds a box's corners by its margin, taken from inside: keep it within thin boxes.
            float thinnest = std::min({half.x, half.y, half.z});
            // A half size of 0.05 is under 0.08, so the margin becomes 0.025.
            if (thinnest < 2 * kBoxMargin) box->setMargin(thinnest * 0.5f);
            return box;
        }
        case Collider::ShapeKind::Sphere: return std::make_unique<InBlocks<btSphereShape>>(std::max(k.dims.x, kMinExtent));
        case Collider::ShapeKind::Capsule: {
            float radius = std::max(k.dims.x, kMinExtent);
            // Height counts both caps: 10 with radius 1.5 leaves 7, while a height below 3 leaves
            // 0, a plain sphere.
            float between = std::max(k.dims.y - 2 * radius, 0.0f);  // the straight part between the caps
            switch (static_cast<int>(k.dims.z)) {
                case 0: return std::make_unique<InBlocks<btCapsuleShapeX>>(radius, between);
                case 2: return std::make_unique<InBlocks<btCapsuleShapeZ>>(radius, between);
                default: return std::make_unique<InBlocks<btCapsuleShape>>(radius, between);
            }
        }
        case Collider::ShapeKind::Mesh: {
            auto& mesh = static_cast<MeshCollider&>(*e.collider);
            const auto& verts = mesh.vertices();
            const auto& tris = mesh.triangles();
            // Bullet reads vertices through these indices unchecked, so one out of range would
            // read past the array.
            bool valid = !verts.empty() && !tris.empty() && tris.size() % 3 == 0 &&
                         std::all_of(tris.begin(), tris.end(),
                                     [&](int i) { return i >= 0 && i < static_cast<int>(verts.size()); });
            if (!valid) {
                if (!tris.empty() || !verts.empty())
                    Debug::LogError("MeshCollider on '" + e.collider->gameObject->name +
                                    "' has a broken triangle list; it collides with nothing");
                return std::make_unique<btEmptyShape>();
            }
            e.meshVertices.clear();
            // Scale is baked into the vertices, so a new scale needs a new shape.
            for (Vector3 v : verts) e.meshVertices.push_back(ToBt(v * k.scale));
            e.meshIndices = tris;
            // Bullet keeps pointers into these arrays, not copies; the entry must hold them
            // unchanged while the shape is in use.
            e.meshArray = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(tris.size() / 3), e.meshIndices.data(), 3 * static_cast<int>(sizeof(int)),
                static_cast<int>(e.meshVertices.size()), &e.meshVertices[0][0], static_cast<int>(sizeof(btVector3)));
            return std::make_unique<btBvhTriangleMeshShape>(e.meshArray.get(), true);
        }
    }
    return std::make_unique<btEmptyShape>();
}

btTransform PhysicsWorld::Impl::WorldPoseOf(const ColliderEntry& e) const {
    const Transform& t = e.collider->transform();
    Quaternion rotation = t.Rotation();
    // The offset is already scaled, so it is only turned and added to the position.
    return ToBt(t.Position() + rotation * e.key.offset, rotation);
}

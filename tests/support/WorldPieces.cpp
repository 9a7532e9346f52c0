#include "tests/support/WorldPieces.h"

#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

GameObject& MakeGround(TestWorld& w, const GroundOptions& options) {
    GameObject& ground = w.Create("Ground");
    ground.layer = options.layer;
    if (!options.tag.empty()) ground.tag = options.tag;
    const float h = options.side / 2;
    if (options.flatMesh) {
        // Both triangles are wound so that the cross product of their first two edges points up,
        // along +y.
        ground.AddComponent<MeshCollider>().SetMesh({{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}}, {0, 2, 1, 0, 3, 2});
    } else {
        // The box is 1 m thick about its object's position, so lowering it by half of that puts
        // its top at y = 0.
        ground.transform.SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().size = {options.side, 1, options.side};
    }
    if (options.navMesh) w.Create("NavMesh").AddComponent<NavMeshSurface>();
    return ground;
}

GameObject& MakeStandInPlayer(TestWorld& w, const StandInOptions& options) {
    GameObject& player = w.Create(options.name);
    player.tag = "Player";
    player.layer = options.layer;
    player.transform.SetPosition(options.at);
    using Body = StandInOptions::Body;
    if (options.body != Body::None) {
        auto& body = player.AddComponent<Rigidbody>();
        body.isKinematic = options.body == Body::Kinematic;
        if (options.body == Body::Upright) {
            body.constraints = RigidbodyConstraints::FreezeRotation;
            body.useGravity = options.gravity;
        }
    }
    if (options.collider) {
        auto& capsule = player.AddComponent<CapsuleCollider>();
        capsule.height = options.height;
        capsule.radius = options.radius;
        // Raised by half the height so that the capsule's lowest point is the object's origin: 1.8
        // m high puts the centre at 0.9.
        capsule.center = {0, options.height / 2, 0};
    }
    return player;
}

GameObject& MakePoliceSpawnPoints(TestWorld& w, const std::vector<float>& xs) {
    GameObject& spawns = w.Create("PoliceSpawnPoints");
    // The name drops the fraction of x, so 10.2 and 10.7 would both be "Spawn10".
    for (float x : xs)
        w.Create("Spawn" + std::to_string(static_cast<int>(x)), &spawns.transform).transform.SetPosition({x, 0, 0});
    return spawns;
}

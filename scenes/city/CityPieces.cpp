/*
 * Holds the grid arithmetic and the makers that the build steps share. The grid works out
 * positions from the options on each call and stores nothing else. Groups and materials are made
 * on first request and then looked up by name, while decoration pieces are created anew on every
 * call.
 */
#include "platform/engine/World.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/render/Renderer.h"
#include "scenes/city/CityBuild.h"

// Binds a reference, so the options must outlive the grid.
CityGrid::CityGrid(const CityOptions& options) : o(options) {}

// Cells are centred on the origin: with 4 blocks of 60 metres, x = 0 lies at (0 - 1.5) * 60 = -90
// and x = 3 at 90.
Vector3 CityGrid::CellCentre(int x, int z) const {
    return o.origin +
           Vector3((x - (o.blocksX - 1) * 0.5f) * o.blockSize, 0, (z - (o.blocksZ - 1) * 0.5f) * o.blockSize);
}
// One more road than blocks, half a block off the cell centres: 4 blocks of 60 metres put roads 0
// to 4 at -120 to 120 from the origin.
float CityGrid::RoadX(int i) const {
    return o.origin.x + (i - o.blocksX * 0.5f) * o.blockSize;
}
float CityGrid::RoadZ(int j) const {
    return o.origin.z + (j - o.blocksZ * 0.5f) * o.blockSize;
}
float CityGrid::BlockHalf() const {
    return (o.blockSize - o.roadWidth) * 0.5f;
}
float CityGrid::LotHalf() const {
    return BlockHalf() - o.sidewalkWidth;
}
float CityGrid::HalfX() const {
    return (o.blocksX * o.blockSize + o.roadWidth) * 0.5f;
}
float CityGrid::HalfZ() const {
    return (o.blocksZ * o.blockSize + o.roadWidth) * 0.5f;
}

CityBuild::CityBuild(const CityOptions& o, GameObject& r) : options(o), grid(o), random(o.seed), root(r) {}

// The area counts only on the first call for a name; later calls return the existing group and
// ignore it.
GameObject& CityBuild::Group(const std::string& name, int navArea) {
    if (auto it = groups_.find(name); it != groups_.end()) return *it->second;
    GameObject& g = World::Current()->CreateObject(name, &root.transform);
    if (navArea != NavMeshAreas::Walkable) {
        auto& modifier = g.AddComponent<NavMeshModifier>();
        modifier.overrideArea = true;
        modifier.area = navArea;
    }
    groups_[name] = &g;
    return g;
}

std::shared_ptr<Material> CityBuild::Paint(const std::string& name, Color color) {
    auto& paint = paints_[name];
    // The reference points into the map, so filling it here also stores the material. A later
    // call's colour is ignored.
    if (!paint) {
        paint = Material::Create("Standard", name);
        paint->SetColor(color);
    }
    return paint;
}

GameObject& CityBuild::Decor(const std::string& name, GameObject& parent, PrimitiveShape shape,
                             Vector3 center, Vector3 scale, const std::shared_ptr<Material>& paint) {
    GameObject& o = World::Current()->CreateObject(name, &parent.transform);
    // Taken from the parent as a default; Solid overwrites it afterwards with its own layer.
    o.layer = parent.layer;
    o.transform.SetPosition(center);
    // A local scale, so sizes are in metres only while the parents are unscaled.
    o.transform.SetLocalScale(scale);
    auto& look = o.AddComponent<MeshRenderer>();
    look.shape = shape;
    look.SetSharedMaterial(paint);
    return o;
}

GameObject& CityBuild::Slab(const std::string& name, GameObject& parent, Vector3 center, Vector3 size,
                            const std::shared_ptr<Material>& paint) {
    return Decor(name, parent, PrimitiveShape::Box, center, size, paint);
}

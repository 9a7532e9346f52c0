#include "scenes/city/CityGenerator.h"

#include "platform/engine/World.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/Layers.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "scenes/city/CityParts.h"

namespace {
constexpr float kFenceHeight = 2.5f;
constexpr float kFenceThickness = 0.5f;
constexpr float kGroundDepth = 1.0f;
constexpr Color kGrass{0.36f, 0.56f, 0.26f};
constexpr Color kFence{0.45f, 0.42f, 0.38f};
}  // namespace

void BuildGround(CityBuild& b) {
    const CityGrid& g = b.grid;
    const CityOptions& o = b.options;
    float top = g.RoadTop();
    float outerX = g.HalfX() + o.margin, outerZ = g.HalfZ() + o.margin;
    Vector3 c = o.origin;

    // Grass all round the city, in four strips, so no two walkable tops lie on one another.
    GameObject& ground = b.Group("Ground", NavMeshAreas::Walkable);
    auto grass = b.Paint("Grass", kGrass);
    float y = top - kGroundDepth * 0.5f;
    b.Solid("GroundNorth", ground, {c.x, y, c.z + (g.HalfZ() + outerZ) * 0.5f}, {outerX * 2, kGroundDepth, o.margin}, grass,
            CityTags::Ground, Layers::Ground);
    b.Solid("GroundSouth", ground, {c.x, y, c.z - (g.HalfZ() + outerZ) * 0.5f}, {outerX * 2, kGroundDepth, o.margin}, grass,
            CityTags::Ground, Layers::Ground);
    b.Solid("GroundEast", ground, {c.x + (g.HalfX() + outerX) * 0.5f, y, c.z}, {o.margin, kGroundDepth, g.HalfZ() * 2}, grass,
            CityTags::Ground, Layers::Ground);
    b.Solid("GroundWest", ground, {c.x - (g.HalfX() + outerX) * 0.5f, y, c.z}, {o.margin, kGroundDepth, g.HalfZ() * 2}, grass,
            CityTags::Ground, Layers::Ground);

    // A fence at the edge keeps walkers on the map.
    GameObject& fences = b.Group("Fence", NavMeshAreas::NotWalkable);
    auto fence = b.Paint("Fence", kFence);
    float fy = top + kFenceHeight * 0.5f;
    b.Solid("FenceNorth", fences, {c.x, fy, c.z + outerZ}, {outerX * 2, kFenceHeight, kFenceThickness}, fence,
            CityTags::Building, Layers::Building);
    b.Solid("FenceSouth", fences, {c.x, fy, c.z - outerZ}, {outerX * 2, kFenceHeight, kFenceThickness}, fence,
            CityTags::Building, Layers::Building);
    b.Solid("FenceEast", fences, {c.x + outerX, fy, c.z}, {kFenceThickness, kFenceHeight, outerZ * 2}, fence,
            CityTags::Building, Layers::Building);
    b.Solid("FenceWest", fences, {c.x - outerX, fy, c.z}, {kFenceThickness, kFenceHeight, outerZ * 2}, fence,
            CityTags::Building, Layers::Building);

    GameObject& sun = World::Current()->CreateObject("Sun", &b.root.transform);
    sun.transform.SetEulerAngles({50, -35, 0});
    auto& light = sun.AddComponent<Light>();
    light.type = LightType::Directional;
    light.color = {1.0f, 0.96f, 0.88f};
    light.intensity = 1.1f;
    light.shadows = LightShadows::Soft;
}

CityLayout BuildCity(const CityOptions& options) {
    GameObject& root = World::Current()->CreateObject("City");
    root.transform.SetPosition(options.origin);
    CityBuild b(options, root);
    b.layout.root = root;
    b.layout.size = {b.grid.HalfX() * 2, 0, b.grid.HalfZ() * 2};

    BuildGround(b);
    BuildStreets(b);
    BuildBlocks(b);

    if (options.buildNavMesh) {
        auto& surface = root.AddComponent<NavMeshSurface>();
        surface.layerMask = LayerMask::Of(Layers::Ground) | LayerMask::Of(Layers::Building);
        surface.settings.cellSize = options.navCellSize;
    }
    return b.layout;
}

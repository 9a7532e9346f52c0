/*
 * Turns a set of options into a finished city. The options are mended first, then a root object
 * and one CityBuild are made, and the ground, street and block steps work on that build in turn.
 * The ground step, defined here, lays grass, fence, surrounding country and sun around the grid. A
 * navigation surface is added to the root if asked for, and the layout held by the build is
 * returned.
 */
#include "scenes/city/CityGenerator.h"

#include <algorithm>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/Layers.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "scenes/city/CityBuild.h"

namespace {
constexpr float kFenceHeight = 2.5f;
constexpr float kFenceThickness = 0.5f;
constexpr float kGroundDepth = 1.0f;
constexpr Color kGrass{0.36f, 0.56f, 0.26f};
constexpr Color kFence{0.45f, 0.42f, 0.38f};
constexpr Color kCountry{0.4f, 0.5f, 0.3f};
constexpr float kCountryReach = 1500;  // metres of country past the fence, each way
constexpr float kMinLot = 6;  // the smallest lot a block may keep inside its sidewalk

// Options that cannot make a city are mended, each with a log line.
CityOptions Mended(CityOptions o) {
    // Takes the value by reference and overwrites it, so the checks further down work with mended
    // numbers.
    auto mend = [](auto& value, auto fixed, const char* what) {
        Debug::LogError(std::string("City options: ") + what + "; using " + std::to_string(fixed));
        value = fixed;
    };
    if (o.blocksX < 1) mend(o.blocksX, 1, "blocksX below 1");
    if (o.blocksZ < 1) mend(o.blocksZ, 1, "blocksZ below 1");
    // Written as a negated comparison so that NaN, which fails every comparison, is mended too.
    if (!(o.roadWidth > 0)) mend(o.roadWidth, CityOptions{}.roadWidth, "roadWidth not above 0");
    if (!(o.sidewalkWidth > 0))
        mend(o.sidewalkWidth, CityOptions{}.sidewalkWidth, "sidewalkWidth not above 0");
    // Must follow the road and sidewalk checks, as it adds up their mended widths: the defaults
    // give 10 + 2 * 4 + 6 = 24 metres.
    float smallest = o.roadWidth + 2 * o.sidewalkWidth + kMinLot;
    if (!(o.blockSize >= smallest))
        mend(o.blockSize, smallest, "blockSize leaves no lot inside the sidewalks");
    if (!(o.kerbHeight >= 0)) mend(o.kerbHeight, 0.0f, "kerbHeight below 0");
    if (!(o.minBuildingHeight > 0))
        mend(o.minBuildingHeight, CityOptions{}.minBuildingHeight, "minBuildingHeight not above 0");
    // Compared after the minimum is mended, so the height range can never be reversed.
    if (!(o.maxBuildingHeight >= o.minBuildingHeight))
        mend(o.maxBuildingHeight, o.minBuildingHeight, "maxBuildingHeight below minBuildingHeight");
    if (!(o.parkChance >= 0 && o.parkChance <= 1))
        mend(o.parkChance, Mathf::Clamp01(o.parkChance), "parkChance outside 0..1");
    if (!(o.waypointSpacing > 0))
        mend(o.waypointSpacing, CityOptions{}.waypointSpacing, "waypointSpacing not above 0");
    if (!(o.margin >= 0)) mend(o.margin, 0.0f, "margin below 0");
    if (!(o.navCellSize > 0)) mend(o.navCellSize, CityOptions{}.navCellSize, "navCellSize not above 0");
    return o;
}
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
    // Half the depth below road level, which puts the top face level with the roads.
    float y = top - kGroundDepth * 0.5f;
    // The north and south strips run the full outer width and take the corners; the east and west
    // ones span only the city's own depth. With the defaults HalfZ is 125 and outerZ 150, so this
    // strip is 300 by 25 metres, centred 137.5 north of the origin.
    b.Solid("GroundNorth", ground, {c.x, y, c.z + (g.HalfZ() + outerZ) * 0.5f},
            {outerX * 2, kGroundDepth, o.margin}, grass, CityTags::Ground, Layers::Ground);
    b.Solid("GroundSouth", ground, {c.x, y, c.z - (g.HalfZ() + outerZ) * 0.5f},
            {outerX * 2, kGroundDepth, o.margin}, grass, CityTags::Ground, Layers::Ground);
    b.Solid("GroundEast", ground, {c.x + (g.HalfX() + outerX) * 0.5f, y, c.z},
            {o.margin, kGroundDepth, g.HalfZ() * 2}, grass, CityTags::Ground, Layers::Ground);
    b.Solid("GroundWest", ground, {c.x - (g.HalfX() + outerX) * 0.5f, y, c.z},
            {o.margin, kGroundDepth, g.HalfZ() * 2}, grass, CityTags::Ground, Layers::Ground);

    // A fence at the edge keeps walkers on the map.
    GameObject& fences = b.Group("Fence", NavMeshAreas::NotWalkable);
    auto fence = b.Paint("Fence", kFence);
    float fy = top + kFenceHeight * 0.5f;
    // Each fence is centred on the grass's outer edge, so half its thickness stands on the grass.
    b.Solid("FenceNorth", fences, {c.x, fy, c.z + outerZ}, {outerX * 2, kFenceHeight, kFenceThickness}, fence,
            CityTags::Building, Layers::Building);
    b.Solid("FenceSouth", fences, {c.x, fy, c.z - outerZ}, {outerX * 2, kFenceHeight, kFenceThickness}, fence,
            CityTags::Building, Layers::Building);
    b.Solid("FenceEast", fences, {c.x + outerX, fy, c.z}, {kFenceThickness, kFenceHeight, outerZ * 2}, fence,
            CityTags::Building, Layers::Building);
    b.Solid("FenceWest", fences, {c.x - outerX, fy, c.z}, {kFenceThickness, kFenceHeight, outerZ * 2}, fence,
            CityTags::Building, Layers::Building);

    // Beyond the fence the country runs on to the horizon (no collider: nothing goes there).
    float reach = std::max(outerX, outerZ) * 2 + kCountryReach;
    // Set slightly below road level so that its face does not coincide with the tops of the grass
    // and roads.
    b.Decor("Countryside", ground, PrimitiveShape::Plane, {c.x, top - 0.08f, c.z}, {reach / 5, 1, reach / 5},
            b.Paint("Countryside", kCountry));

    GameObject& sun = World::Current()->CreateObject("Sun", &b.root.transform);
    sun.transform.SetEulerAngles({50, -35, 0});
    auto& light = sun.AddComponent<Light>();
    light.type = LightType::Directional;
    light.color = {1.0f, 0.96f, 0.88f};
    light.intensity = 1.1f;
    light.shadows = LightShadows::Soft;
}

CityLayout BuildCity(const CityOptions& asked) {
    // The build and its grid keep references to this copy, so it has to be declared before them
    // and outlive them.
    const CityOptions options = Mended(asked);
    GameObject& root = World::Current()->CreateObject("City");
    root.transform.SetPosition(options.origin);
    CityBuild b(options, root);
    b.layout.root = root;
    // Measured between the far edges of the outer roads, without the margin: 4 * 60 + 10 = 250
    // metres each way by default.
    b.layout.size = {b.grid.HalfX() * 2, 0, b.grid.HalfZ() * 2};

    // Neither the ground nor the street step draws from b.random, so the block step starts at the
    // seed's first value. A draw added to either would change what later draws give for the same
    // seed.
    BuildGround(b);
    BuildStreets(b);
    BuildBlocks(b);

    if (options.buildNavMesh) {
        auto& surface = root.AddComponent<NavMeshSurface>();
        // Only these two layers are collected; a piece on another layer has no part in the mesh.
        surface.layerMask = LayerMask::Of(Layers::Ground) | LayerMask::Of(Layers::Building);
        surface.settings.cellSize = options.navCellSize;
    }
    return b.layout;
}

// The blocks: a raised sidewalk ring round each lot, the lot paved and built
// up (taller toward the centre, shops on the ground floor) or left as a park
// with trees and a pond, street lamps, benches and bins along the kerbs,
// traffic lights on the corners, a walking loop on every sidewalk, and the
// player's start on the sidewalk nearest the centre. The lamps, the lit
// windows and the shop signs glow at night.
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/navigation/NavMeshAreas.h"
#include "platform/physics/Layers.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "scenes/city/CityChains.h"
#include "scenes/city/CityBuild.h"

namespace {
constexpr float kSlabDepth = 0.5f;  // sidewalks and lots reach this far below their top
constexpr float kLampSpacing = 18, kLampHeight = 5, kLampInset = 0.6f;
constexpr float kMinFootprint = 6;
constexpr float kPodiumHeight = 6, kTowerShare = 0.7f, kPodiumFrom = 30;
constexpr float kFloorHeight = 3.5f, kWindowHeight = 1.3f,
                kWindowDepth = 0.08f;       // ribbon windows, a band a floor
constexpr float kSinglePlotChance = 0.15f;  // lots taken by one big building
constexpr Color kPavement{0.64f, 0.63f, 0.6f};
constexpr Color kPlaza{0.52f, 0.5f, 0.47f};
constexpr Color kParkGrass{0.3f, 0.6f, 0.27f};
constexpr Color kTrunk{0.4f, 0.28f, 0.16f};
constexpr Color kLeaves{0.17f, 0.45f, 0.16f};
constexpr Color kWater{0.25f, 0.45f, 0.7f};
constexpr Color kRoof{0.3f, 0.3f, 0.32f};
constexpr Color kLampPole{0.2f, 0.2f, 0.22f};
constexpr Color kLampGlow{1.0f, 0.95f, 0.7f};
constexpr Color kWindows{0.16f, 0.22f, 0.3f};
constexpr Color kWindowGlow{0.78f, 0.62f, 0.36f};
constexpr float kLitWindowShare = 0.45f;  // floors with their lights on at night
constexpr Color kLampLight{1.0f, 0.85f, 0.6f};
constexpr float kLampReach = 16, kLampBrightness = 1.6f;
constexpr Color kShopGlass{0.3f, 0.38f, 0.42f}, kShopGlow{0.7f, 0.64f, 0.5f}, kDoor{0.25f, 0.18f, 0.12f};
constexpr float kShopHeight = 2.6f, kAwningDepth = 1.2f;
constexpr Color kBench{0.45f, 0.3f, 0.18f}, kIron{0.16f, 0.17f, 0.18f}, kBin{0.2f, 0.35f, 0.25f};
constexpr Color kSignalOff{0.12f, 0.12f, 0.12f}, kSignalRed{1, 0.15f, 0.1f}, kSignalGreen{0.2f, 1, 0.4f};

// Shop awnings and signs: a colour each, picked per building.
constexpr std::array<Color, 6> kShopColors{{{0.8f, 0.15f, 0.15f},
                                            {0.15f, 0.45f, 0.8f},
                                            {0.95f, 0.7f, 0.1f},
                                            {0.2f, 0.6f, 0.3f},
                                            {0.6f, 0.25f, 0.6f},
                                            {0.95f, 0.45f, 0.15f}}};

struct Facade {
    const char* name;
    Color color;
};
constexpr std::array<Facade, 10> kFacades{{
    {"Beige", {0.82f, 0.75f, 0.6f}},
    {"Terracotta", {0.72f, 0.42f, 0.3f}},
    {"SkyGlass", {0.55f, 0.68f, 0.8f}},
    {"Concrete", {0.6f, 0.6f, 0.62f}},
    {"Whitewash", {0.9f, 0.9f, 0.87f}},
    {"Brick", {0.6f, 0.3f, 0.25f}},
    {"Sand", {0.85f, 0.7f, 0.45f}},
    {"Teal", {0.35f, 0.6f, 0.6f}},
    {"DarkGlass", {0.25f, 0.32f, 0.4f}},
    {"Rose", {0.85f, 0.65f, 0.65f}},
}};

std::string Cell(int x, int z) {
    return std::to_string(x) + "_" + std::to_string(z);
}

// A choice from a piece's name, so the look takes nothing from the layout's random stream.
uint32_t Pick(const std::string& name, uint32_t salt = 0) {
    uint32_t h = 2166136261U ^ salt;
    for (char ch : name) h = (h ^ static_cast<uint8_t>(ch)) * 16777619U;
    return h;
}
bool Chance(const std::string& name, float share, uint32_t salt = 0) {
    return static_cast<float>(Pick(name, salt) % 1000U) < share * 1000;
}

// A material that also glows at night.
std::shared_ptr<Material> Glowing(CityBuild& b, const std::string& name, Color color, Color glow) {
    auto paint = b.Paint(name, color);
    paint->SetColor("_EmissionColor", glow);
    return paint;
}

void Sidewalks(CityBuild& b, const std::string& id, Vector3 c) {
    const CityGrid& g = b.grid;
    float w = b.options.sidewalkWidth, outer = g.BlockHalf(), lot = g.LotHalf();
    float depth = b.options.kerbHeight + kSlabDepth;
    float y = g.KerbTop() - depth * 0.5f;
    GameObject& group = b.Group("Sidewalks", NavMeshAreas::Sidewalk);
    auto paint = b.Paint("Pavement", kPavement);
    auto strip = [&](const char* side, Vector3 at, Vector3 size) {
        b.Solid("Sidewalk_" + id + "_" + side, group, {at.x, y, at.z}, size, paint, CityTags::Sidewalk,
                Layers::Ground);
    };
    strip("N", c + Vector3(0, 0, outer - w * 0.5f), {outer * 2, depth, w});
    strip("S", c - Vector3(0, 0, outer - w * 0.5f), {outer * 2, depth, w});
    strip("E", c + Vector3(outer - w * 0.5f, 0, 0), {w, depth, lot * 2});
    strip("W", c - Vector3(outer - w * 0.5f, 0, 0), {w, depth, lot * 2});
}

// A bench facing the road with a bin beside it, on the sidewalk at `at`
// (`normal` points out to the road, `along` along the kerb); not every gap between lamps has one.
void StreetFurniture(CityBuild& b, const std::string& name, GameObject& props, Vector3 at, Vector3 normal,
                     Vector3 along) {
    if (!Chance(name, 0.6f, 7)) return;
    float top = b.grid.KerbTop();
    Vector3 seat = at - normal * 0.9f;
    bool alongX = std::abs(along.x) > 0.5f;
    auto wood = b.Paint("Bench", kBench), iron = b.Paint("Iron", kIron);
    Vector3 length = alongX ? Vector3(1.8f, 0.08f, 0.45f) : Vector3(0.45f, 0.08f, 1.8f);
    b.Decor(name + "_Bench", props, PrimitiveShape::Box, {seat.x, top + 0.45f, seat.z}, length, wood);
    Vector3 back = seat - normal * 0.22f;
    Vector3 backSize = alongX ? Vector3(1.8f, 0.4f, 0.06f) : Vector3(0.06f, 0.4f, 1.8f);
    b.Decor(name + "_BenchBack", props, PrimitiveShape::Box, {back.x, top + 0.72f, back.z}, backSize, wood);
    for (float side : {-0.75f, 0.75f}) {
        Vector3 leg = seat + along * side;
        b.Decor(name + "_BenchLeg" + (side < 0 ? "A" : "B"), props, PrimitiveShape::Box, {leg.x, top + 0.21f, leg.z},
                {0.08f, 0.42f, 0.4f}, iron);
    }
    Vector3 bin = seat + along * 1.5f;
    b.Decor(name + "_Bin", props, PrimitiveShape::Cylinder, {bin.x, top + 0.4f, bin.z}, {0.45f, 0.4f, 0.45f},
            b.Paint("Bin", kBin));
}

// Traffic lights on two opposite corners of a block, one showing red, the other green.
void TrafficLights(CityBuild& b, const std::string& id, Vector3 c) {
    const CityGrid& g = b.grid;
    GameObject& props = b.Group("Props", NavMeshAreas::NotWalkable);
    float corner = g.BlockHalf() - 0.5f, top = g.KerbTop();
    auto iron = b.Paint("Iron", kIron), off = b.Paint("SignalOff", kSignalOff);
    auto red = Glowing(b, "SignalRed", kSignalRed, kSignalRed), green = Glowing(b, "SignalGreen", kSignalGreen, kSignalGreen);
    for (int k = 0; k < 2; ++k) {
        Vector3 out = k == 0 ? Vector3(1, 0, 1) : Vector3(-1, 0, -1);
        // Back from the very corner, where people wait to cross (and the robot starts).
        Vector3 at = c + out * corner - Vector3(out.x * 4, 0, 0);
        std::string name = "TrafficLight_" + id + "_" + std::to_string(k);
        b.Decor(name, props, PrimitiveShape::Cylinder, {at.x, top + 1.6f, at.z}, {0.14f, 1.6f, 0.14f}, iron);
        b.Decor(name + "_Box", props, PrimitiveShape::Box, {at.x, top + 3.5f, at.z}, {0.34f, 0.95f, 0.34f}, iron);
        bool stop = (Pick(id) + static_cast<uint32_t>(k)) % 2 == 0;
        // Lamps on the side that faces the crossing's traffic.
        Vector3 face = at + out * 0.18f;
        const float heights[] = {3.8f, 3.5f, 3.2f};
        for (int lamp = 0; lamp < 3; ++lamp) {
            bool on = stop ? lamp == 0 : lamp == 2;
            b.Decor(name + "_Lamp" + std::to_string(lamp), props, PrimitiveShape::Sphere,
                    {face.x, top + heights[lamp], face.z}, Vector3(0.22f), on ? (stop ? red : green) : off);
        }
    }
}

// The ground floor of a building as shops: a lit glass front all round, and
// on each face a door, an awning and a sign in the shop's colour.
void Shopfront(CityBuild& b, const std::string& building, GameObject& group, Vector3 foot, Vector3 size) {
    // "Shop_..." beside "Building_...": the shop stands out past the building's walls.
    std::string name = "Shop" + building.substr(std::string("Building").size());
    Color shop = kShopColors[Pick(name) % kShopColors.size()];
    auto glass = Glowing(b, "ShopGlass", kShopGlass, kShopGlow);
    auto door = b.Paint("Door", kDoor);
    auto awning = b.Paint("Awning" + std::to_string(Pick(name) % kShopColors.size()), shop);
    auto sign = Glowing(b, "Sign" + std::to_string(Pick(name) % kShopColors.size()), shop, shop);
    b.Decor(name + "_Shopfront", group, PrimitiveShape::Box, {foot.x, foot.y + 0.3f + kShopHeight * 0.5f, foot.z},
            {size.x + 0.3f, kShopHeight, size.z + 0.3f}, glass);
    for (int side = 0; side < 4; ++side) {
        Vector3 normal = side == 0 ? Vec3::forward : side == 1 ? Vec3::right : side == 2 ? Vec3::back : Vec3::left;
        bool alongX = side % 2 == 0;
        float half = alongX ? size.z * 0.5f : size.x * 0.5f, width = alongX ? size.x : size.z;
        Vector3 face = foot + normal * half;
        std::string n = name + "_Face" + std::to_string(side);
        auto across = [&](float w, float h, float d) { return alongX ? Vector3(w, h, d) : Vector3(d, h, w); };
        Vector3 d = face + normal * 0.2f;
        b.Decor(n + "_Door", group, PrimitiveShape::Box, {d.x, foot.y + 1.1f, d.z}, across(1.3f, 2.2f, 0.1f), door);
        Vector3 a = face + normal * (kAwningDepth * 0.5f + 0.15f);
        b.Decor(n + "_Awning", group, PrimitiveShape::Box, {a.x, foot.y + kShopHeight + 0.45f, a.z},
                across(width * 0.8f, 0.12f, kAwningDepth), awning);
        Vector3 s = face + normal * 0.25f;
        b.Decor(n + "_Sign", group, PrimitiveShape::Box, {s.x, foot.y + kShopHeight + 1.05f, s.z},
                across(std::min(width * 0.5f, 6.0f), 0.6f, 0.12f), sign);
    }
}

void Lamps(CityBuild& b, const std::string& id, Vector3 c) {
    const CityGrid& g = b.grid;
    GameObject& props = b.Group("Props", NavMeshAreas::NotWalkable);
    float inset = g.BlockHalf() - kLampInset;
    int perSide = std::max(1, static_cast<int>(2 * inset / kLampSpacing));
    auto pole = b.Paint("LampPole", kLampPole), glow = Glowing(b, "LampGlow", kLampGlow, kLampGlow);
    int n = 0;
    for (int side = 0; side < 4; ++side) {
        Vector3 normal = side == 0   ? Vec3::forward
                         : side == 1 ? Vec3::right
                         : side == 2 ? Vec3::back
                                     : Vec3::left;
        Vector3 along{normal.z, 0, -normal.x};
        for (int k = 0; k < perSide; ++k) {
            float t = (k + 0.5f) / perSide * 2 - 1;  // -1..1 along the side, away from the corners
            Vector3 base = c + normal * inset + along * (t * inset);
            std::string name = "Lamp_" + id + "_" + std::to_string(n++);
            b.Solid(name, props, {base.x, g.KerbTop() + kLampHeight * 0.5f, base.z},
                    {0.15f, kLampHeight, 0.15f}, pole, "Untagged", Layers::Building);
            Vector3 head = base + normal * 0.4f;  // the lamp hangs over the road
            GameObject& lamp = b.Decor(name + "_Light", props, PrimitiveShape::Box,
                                       {head.x, g.KerbTop() + kLampHeight, head.z}, {0.5f, 0.18f, 0.5f}, glow);
            auto& light = lamp.AddComponent<Light>();
            light.type = LightType::Point;
            light.color = kLampLight;
            light.intensity = kLampBrightness;
            light.range = kLampReach;
            light.nightOnly = true;
            StreetFurniture(b, name, props, base - along * (kLampSpacing * 0.5f), normal, along);
        }
    }
}

void Park(CityBuild& b, const std::string& id, Vector3 c) {
    const CityGrid& g = b.grid;
    float lot = g.LotHalf();
    GameObject& props = b.Group("Props", NavMeshAreas::NotWalkable);
    auto trunk = b.Paint("Trunk", kTrunk), leaves = b.Paint("Leaves", kLeaves);
    b.Decor("Pond_" + id, props, PrimitiveShape::Cylinder, {c.x, g.KerbTop() + 0.01f, c.z},
            {lot * 0.5f, 0.01f, lot * 0.35f}, b.Paint("Water", kWater));
    int trees = b.random.Range(8, 15);
    for (int t = 0; t < trees; ++t) {
        // Round the pond: a ring between its edge and the lot's.
        float angle = b.random.Range(0.0f, 2 * Mathf::PI);
        float reach = b.random.Range(lot * 0.45f, lot - 2.5f);
        Vector3 p = c + Vector3(std::cos(angle) * reach, 0, std::sin(angle) * reach);
        float height = b.random.Range(2.5f, 4.5f), crown = b.random.Range(2.5f, 4.5f);
        std::string name = "Tree_" + id + "_" + std::to_string(t);
        b.Solid(name, props, {p.x, g.KerbTop() + height * 0.5f, p.z}, {0.5f, height, 0.5f}, trunk, "Untagged",
                Layers::Building);
        b.Decor(name + "_Crown", props, PrimitiveShape::Sphere,
                {p.x, g.KerbTop() + height + crown * 0.35f, p.z}, Vector3(crown), leaves);
    }
}

// A dark band round the building at every floor: a box standing a little proud of each face.
void Windows(CityBuild& b, const std::string& name, GameObject& group, Vector3 foot, Vector3 size) {
    auto glass = b.Paint("Windows", kWindows), lit = Glowing(b, "WindowsLit", kWindows, kWindowGlow);
    int floors = static_cast<int>(size.y / kFloorHeight);
    for (int f = 0; f < floors; ++f) {
        float y = foot.y + f * kFloorHeight + kFloorHeight * 0.55f;
        std::string band = name + "_Windows" + std::to_string(f);
        b.Decor(band, group, PrimitiveShape::Box, {foot.x, y, foot.z},
                {size.x + 2 * kWindowDepth, kWindowHeight, size.z + 2 * kWindowDepth},
                Chance(band, kLitWindowShare) ? lit : glass);
    }
}

// Buildings on a grid of plots; downtown (near the centre) builds higher.
void Buildings(CityBuild& b, const std::string& id, Vector3 c, float& tallest) {
    const CityOptions& o = b.options;
    const CityGrid& g = b.grid;
    float lot = g.LotHalf() * 2;
    GameObject& group = b.Group("Buildings", NavMeshAreas::NotWalkable);
    float reach = std::max(g.HalfX(), g.HalfZ());
    float downtown = 1 - Mathf::Clamp01(Vec3::Distance(c, o.origin) / reach);
    bool single = b.random.Chance(kSinglePlotChance);
    int nx = single ? 1 : b.random.Range(2, 4), nz = single ? 1 : b.random.Range(2, 4);
    float plotX = lot / nx, plotZ = lot / nz;
    int n = 0;
    for (int px = 0; px < nx; ++px)
        for (int pz = 0; pz < nz; ++pz) {
            float w = std::max(kMinFootprint, plotX - 2 * b.random.Range(1.0f, 3.0f));
            float d = std::max(kMinFootprint, plotZ - 2 * b.random.Range(1.0f, 3.0f));
            float h = o.minBuildingHeight + b.random.Range(0.3f, 1.0f) *
                                                (o.maxBuildingHeight - o.minBuildingHeight) *
                                                (0.2f + 0.8f * downtown);
            const Facade& facade = kFacades[b.random.Range(0, static_cast<int>(kFacades.size()))];
            auto paint = b.Paint(facade.name, facade.color);
            Vector3 at = c + Vector3(-lot * 0.5f + plotX * (px + 0.5f), 0, -lot * 0.5f + plotZ * (pz + 0.5f));
            std::string name = "Building_" + id + "_" + std::to_string(n++);
            float base = g.KerbTop();
            Shopfront(b, name, group, {at.x, base, at.z}, {w, h, d});
            if (h > kPodiumFrom && b.random.Chance(0.5f)) {
                b.Solid(name + "_Podium", group, {at.x, base + kPodiumHeight * 0.5f, at.z},
                        {w, kPodiumHeight, d}, paint, CityTags::Building, Layers::Building);
                base += kPodiumHeight;
                w *= kTowerShare;
                d *= kTowerShare;
                h -= kPodiumHeight;
            }
            b.Solid(name, group, {at.x, base + h * 0.5f, at.z}, {w, h, d}, paint, CityTags::Building,
                    Layers::Building);
            Windows(b, name, group, {at.x, base, at.z}, {w, h, d});
            float cap = b.random.Range(1.0f, 3.0f);
            b.Solid(name + "_Roof", group, {at.x, base + h + cap * 0.5f, at.z}, {w * 0.5f, cap, d * 0.5f},
                    b.Paint("Roof", kRoof), CityTags::Building, Layers::Building);
            tallest = std::max(tallest, base + h + cap - o.origin.y);
        }
}

void Lot(CityBuild& b, const std::string& id, Vector3 c, bool park) {
    const CityGrid& g = b.grid;
    float depth = b.options.kerbHeight + kSlabDepth;
    float side = g.LotHalf() * 2;
    b.Solid((park ? "Park_" : "Lot_") + id, b.Group(park ? "Parks" : "Lots", NavMeshAreas::Walkable),
            {c.x, g.KerbTop() - depth * 0.5f, c.z}, {side, depth, side},
            park ? b.Paint("ParkGrass", kParkGrass) : b.Paint("Plaza", kPlaza), CityTags::Ground,
            Layers::Ground);
}
}  // namespace

void BuildBlocks(CityBuild& b) {
    const CityOptions& o = b.options;
    const CityGrid& g = b.grid;
    CityLayout& layout = b.layout;
    float tallest = 0;
    const CityBlock* nearest = nullptr;
    for (int z = 0; z < o.blocksZ; ++z)
        for (int x = 0; x < o.blocksX; ++x) {
            std::string id = Cell(x, z);
            Vector3 cell = g.CellCentre(x, z);
            bool park = b.random.Chance(o.parkChance);
            Sidewalks(b, id, cell);
            Lot(b, id, cell, park);
            if (park)
                Park(b, id, cell);
            else
                Buildings(b, id, cell, tallest);
            Lamps(b, id, cell);
            TrafficLights(b, id, cell);

            Vector3 top{cell.x, g.KerbTop(), cell.z};
            layout.blocks.push_back({x, z, top, g.LotHalf() * 2, park});
            layout.blockCentres.push_back(top);
            WaypointChain walk{SquareLoop(top, g.BlockHalf() - o.sidewalkWidth * 0.5f, o.waypointSpacing),
                               o.sidewalkWidth * 0.5f};
            layout.sidewalkWaypoints.insert(layout.sidewalkWaypoints.end(), walk.points.begin(),
                                            walk.points.end());
            layout.sidewalkChains.push_back(std::move(walk));
        }
    layout.size.y = tallest;

    // The player starts at the sidewalk corner of the most central block that
    // faces the centre, looking along the sidewalk across the crossing and down
    // the street beyond (not across it, at the corner of the block opposite).
    for (const CityBlock& block : layout.blocks)
        if (!nearest ||
            Vec3::Distance(block.centre, o.origin) < Vec3::Distance(nearest->centre, o.origin) - 0.01f)
            nearest = &block;
    if (!nearest) return;
    float corner = g.BlockHalf() - o.sidewalkWidth * 0.5f;
    Vector3 toward = o.origin - nearest->centre;
    Vector3 diagonal{toward.x < 0 ? -1.0f : 1.0f, 0, toward.z < 0 ? -1.0f : 1.0f};
    layout.playerStart = nearest->centre + diagonal * corner;
    layout.playerStartHeading = Quat::ToEuler(Quat::LookRotation({diagonal.x, 0, 0})).y;
}

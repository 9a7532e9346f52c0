// The roads: one strip per road along x, and segments between them along z so
// no two road tops overlap; dashed centre lines and zebra crossings; a lane
// loop round every block and a spawn point on every crossing.
#include <cmath>

#include "platform/navigation/NavMeshAreas.h"
#include "platform/physics/Layers.h"
#include "platform/render/Renderer.h"
#include "scenes/city/CityChains.h"
#include "scenes/city/CityBuild.h"

namespace {
constexpr float kRoadDepth = 0.3f;
constexpr float kDashLength = 3, kDashGap = 3, kLineWidth = 0.15f;
constexpr float kPaintThickness = 0.02f;
constexpr float kStripeLength = 2.5f, kStripeWidth = 0.5f, kStripePitch = 1.2f;
constexpr Color kAsphalt{0.23f, 0.23f, 0.25f};
constexpr Color kPaintWhite{0.92f, 0.92f, 0.86f};

// A road piece centred at (x, z), `along` metres long on the axis named by alongX, `across` wide.
void RoadPiece(CityBuild& b, const std::string& name, float x, float z, float along, float across,
               bool alongX) {
    float y = b.grid.RoadTop() - kRoadDepth * 0.5f;
    Vector3 size = alongX ? Vector3(along, kRoadDepth, across) : Vector3(across, kRoadDepth, along);
    b.Solid(name, b.Group("Roads", NavMeshAreas::Road), {x, y, z}, size, b.Paint("Asphalt", kAsphalt),
            CityTags::Road, Layers::Ground);
}

// Paint on the road between two crossings: the dashed centre line and a zebra at each end.
void SegmentPaint(CityBuild& b, const std::string& name, Vector3 from, Vector3 to) {
    GameObject& marks = b.Group("RoadMarkings", NavMeshAreas::Walkable);
    auto white = b.Paint("RoadPaint", kPaintWhite);
    float y = b.grid.RoadTop() + kPaintThickness * 0.5f;
    Vector3 dir = Vec3::Normalized(to - from);
    Vector3 across{dir.z, 0, -dir.x};
    bool alongX = std::abs(dir.x) > 0.5f;
    float length = Vec3::Distance(from, to);
    float road = b.options.roadWidth;

    // Zebras take the first and last few metres; the dashes run between them.
    float zebraDepth = kStripeLength + 1.0f;
    float dashed = length - 2 * zebraDepth;
    int dashes = static_cast<int>((dashed + kDashGap) / (kDashLength + kDashGap));
    float used = dashes * kDashLength + (dashes - 1) * kDashGap;
    Vector3 dashScale = alongX ? Vector3(kDashLength, kPaintThickness, kLineWidth)
                               : Vector3(kLineWidth, kPaintThickness, kDashLength);
    for (int d = 0; d < dashes; ++d) {
        float at = (length - used) * 0.5f + d * (kDashLength + kDashGap) + kDashLength * 0.5f;
        Vector3 p = from + dir * at;
        b.Decor(name + "_Dash" + std::to_string(d), marks, PrimitiveShape::Box, {p.x, y, p.z}, dashScale,
                white);
    }

    int stripes = static_cast<int>((road - 1.0f) / kStripePitch);
    Vector3 stripeScale = alongX ? Vector3(kStripeLength, kPaintThickness, kStripeWidth)
                                 : Vector3(kStripeWidth, kPaintThickness, kStripeLength);
    for (int end = 0; end < 2; ++end) {
        Vector3 mid =
            end == 0 ? from + dir * (kStripeLength * 0.5f + 0.5f) : to - dir * (kStripeLength * 0.5f + 0.5f);
        for (int s = 0; s < stripes; ++s) {
            Vector3 p = mid + across * ((s - (stripes - 1) * 0.5f) * kStripePitch);
            b.Decor(name + "_Zebra" + std::to_string(end) + "_" + std::to_string(s), marks,
                    PrimitiveShape::Box, {p.x, y, p.z}, stripeScale, white);
        }
    }
}
}  // namespace

void BuildStreets(CityBuild& b) {
    const CityOptions& o = b.options;
    const CityGrid& g = b.grid;
    float half = o.roadWidth * 0.5f;
    float top = g.RoadTop();

    for (int j = 0; j <= o.blocksZ; ++j)
        RoadPiece(b, "RoadX_" + std::to_string(j), o.origin.x, g.RoadZ(j), g.HalfX() * 2, o.roadWidth, true);
    for (int i = 0; i <= o.blocksX; ++i)
        for (int j = 0; j < o.blocksZ; ++j)
            RoadPiece(b, "RoadZ_" + std::to_string(i) + "_" + std::to_string(j), g.RoadX(i),
                      (g.RoadZ(j) + g.RoadZ(j + 1)) * 0.5f, o.blockSize - o.roadWidth, o.roadWidth, false);

    for (int j = 0; j <= o.blocksZ; ++j)
        for (int i = 0; i < o.blocksX; ++i)
            SegmentPaint(b, "PaintX_" + std::to_string(i) + "_" + std::to_string(j),
                         {g.RoadX(i) + half, top, g.RoadZ(j)}, {g.RoadX(i + 1) - half, top, g.RoadZ(j)});
    for (int i = 0; i <= o.blocksX; ++i)
        for (int j = 0; j < o.blocksZ; ++j)
            SegmentPaint(b, "PaintZ_" + std::to_string(i) + "_" + std::to_string(j),
                         {g.RoadX(i), top, g.RoadZ(j) + half}, {g.RoadX(i), top, g.RoadZ(j + 1) - half});

    // Each block's lane loop runs a quarter of the road out from its kerb.
    for (int z = 0; z < o.blocksZ; ++z)
        for (int x = 0; x < o.blocksX; ++x) {
            WaypointChain lane{
                SquareLoop(g.CellCentre(x, z), g.BlockHalf() + o.roadWidth * 0.25f, o.waypointSpacing),
                o.roadWidth * 0.25f};
            b.layout.roadWaypoints.insert(b.layout.roadWaypoints.end(), lane.points.begin(),
                                          lane.points.end());
            b.layout.roadChains.push_back(std::move(lane));
        }

    for (int j = 0; j <= o.blocksZ; ++j)
        for (int i = 0; i <= o.blocksX; ++i) b.layout.spawnPoints.push_back({g.RoadX(i), top, g.RoadZ(j)});
}

// The navigation mesh of a city about 1 km across: the time to build it, and
// one shortest-path query across it (the map's path assist makes one a frame).
//
// The city: a 10 x 10 grid of 100 m blocks; 12 m roads between them, a 4 m
// sidewalk round each block, and four buildings a block with 6 m alleys between.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshWorld.h"

namespace {
// Lengths are in metres. The pitch runs from one road's centre line to the next, so a block
// between its roads is 100 - 12 = 88 wide.
constexpr int kBlocks = 10;
constexpr float kPitch = 100, kRoad = 12, kSidewalk = 4, kAlley = 6;

// A flat rectangle at height 0, split along the diagonal from corner 0 to corner 2. It expects x0
// < x1 and z0 < z1: both triangles are then wound alike, and swapping one pair of bounds would
// turn them over.
NavMeshBuildSource Quad(float x0, float z0, float x1, float z1, int area) {
    NavMeshBuildSource s;
    s.vertices = {{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}};
    s.triangles = {0, 2, 1, 0, 3, 2};
    s.area = area;
    return s;
}

// Returns 823 sources: one ground quad, 22 roads, and four sidewalk strips and four buildings for
// each of 100 blocks. Roads and sidewalks lie on the ground quad at the same height and differ
// from it only in area.
std::vector<NavMeshBuildSource> City() {
    std::vector<NavMeshBuildSource> out;
    float size = kBlocks * kPitch;
    // Centres the city on the origin: 1000 across, so it runs from -500 to 500.
    float o = -size / 2;
    out.push_back(Quad(o, o, o + size, o + size, NavMeshAreas::Walkable));
    // Ten blocks need eleven road lines each way, hence the <=. The outermost are centred on the
    // city's edge and reach 6 beyond it.
    for (int i = 0; i <= kBlocks; ++i) {
        float c = o + i * kPitch;
        out.push_back(Quad(c - kRoad / 2, o, c + kRoad / 2, o + size, NavMeshAreas::Road));
        out.push_back(Quad(o, c - kRoad / 2, o + size, c + kRoad / 2, NavMeshAreas::Road));
    }
    // A fixed seed gives both benchmarks the same building heights.
    Random::InitState(11);
    for (int bx = 0; bx < kBlocks; ++bx)
        for (int bz = 0; bz < kBlocks; ++bz) {
            // Half a road in from the grid lines: block 0 spans -494 to -406.
            float x0 = o + bx * kPitch + kRoad / 2, z0 = o + bz * kPitch + kRoad / 2;
            float x1 = x0 + kPitch - kRoad, z1 = z0 + kPitch - kRoad;
            out.push_back(Quad(x0, z0, x1, z0 + kSidewalk, NavMeshAreas::Sidewalk));
            out.push_back(Quad(x0, z1 - kSidewalk, x1, z1, NavMeshAreas::Sidewalk));
            out.push_back(Quad(x0, z0, x0 + kSidewalk, z1, NavMeshAreas::Sidewalk));
            out.push_back(Quad(x1 - kSidewalk, z0, x1, z1, NavMeshAreas::Sidewalk));
            float ix0 = x0 + kSidewalk, iz0 = z0 + kSidewalk, ix1 = x1 - kSidewalk, iz1 = z1 - kSidewalk;
            // What the sidewalks and the alley leave is halved: 88 - 8 = 80 inside, so each
            // building is (80 - 6) / 2 = 37 wide.
            float w = (ix1 - ix0 - kAlley) / 2, d = (iz1 - iz0 - kAlley) / 2;
            for (int k = 0; k < 4; ++k) {
                // k % 2 picks the column and k / 2, an integer division, the row; k = 3 is the far
                // building on both axes.
                float cx = ix0 + (k % 2) * (w + kAlley) + w / 2, cz = iz0 + (k / 2) * (d + kAlley) + d / 2;
                float h = Random::Range(15.0f, 60.0f);
                // Centred at half its height, so the base stands on the ground.
                out.push_back(NavMeshBuildSource::Box({cx, h / 2, cz}, {w, h, d}, Quat::identity, NavMeshAreas::Walkable));
            }
        }
    return out;
}

void BM_NavMeshBuildCity(benchmark::State& state) {
    Console::SetEcho(false);
    World world;
    // Made before the timed loop, so the figure covers Build alone.
    auto sources = City();
    auto& nav = world.GetModule<NavMeshWorld>();
    NavMeshBuildReport report;
    for (auto _ : state) report = nav.Build(sources, {});
    state.counters["tiles"] = report.tiles;
    state.counters["polygons"] = report.polygons;
}
BENCHMARK(BM_NavMeshBuildCity)->Unit(benchmark::kMillisecond)->Iterations(3);

// Corner to corner and side to side, a kilometre or more each.
void BM_NavMeshShortestPathAcrossCity(benchmark::State& state) {
    Console::SetEcho(false);
    World world;
    auto& nav = world.GetModule<NavMeshWorld>();
    nav.Build(City(), {});
    // The ends sit at 494, the inner edge of the outermost roads. The two diagonals are about 1397
    // long in a straight line, the two side-to-side routes 988.
    const Vector3 ends[][2] = {{{-494, 0, -494}, {494, 0, 494}}, {{494, 0, -494}, {-494, 0, 494}},
                               {{-494, 0, 0}, {494, 0, 0}},       {{0, 0, -494}, {0, 0, 494}}};
    NavMeshPath path;
    size_t i = 0, corners = 0;
    for (auto _ : state) {
        auto& e = ends[i++ % 4];
        if (!NavMesh::CalculatePath(e[0], e[1], NavMesh::AllAreas, path)) state.SkipWithError("no path across the city");
        corners += path.corners.size();
    }
    // Divides the sum by the number of iterations, giving the mean corners of a path.
    state.counters["corners"] = benchmark::Counter(static_cast<double>(corners), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NavMeshShortestPathAcrossCity)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();

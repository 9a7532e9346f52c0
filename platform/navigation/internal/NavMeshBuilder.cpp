// The tiled build: triangles are sorted into square tiles, each tile is built
// by Recast on its own (in parallel), and the tiles join one Detour mesh in tile order.
// The last mesh made is given again, from copies of its tiles, to a build of the same input.
#include "platform/navigation/internal/NavMeshBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "platform/engine/Log.h"

namespace navigation {

void NavMeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

namespace {

struct Triangle {
    Vector3 v[3];
    unsigned char area;  // Detour area, or RC_NULL_AREA
};

// A solid volume's footprint (convex, xz) and height range.
struct Volume {
    std::vector<float> footprint;  // x, y, z per point
    float bottom, top;
    Vector2 min, max;
};

// The buffer comes from dtCreateNavMeshData and has no owner of its own: the merge loop in
// BuildTiledMesh either hands it to the mesh or frees it. Null data means the tile gave no
// polygons or a step failed.
struct TileData {
    unsigned char* data = nullptr;
    int size = 0;
};

// Frees a Recast object on every way out of BuildTile, which returns early after most steps.
// Copying is deleted because two holders would free the same pointer twice.
template <class T, void (*Free)(T*)>
struct RecastPtr {
    T* p;
    explicit RecastPtr(T* t) : p(t) {}
    ~RecastPtr() { Free(p); }
    RecastPtr(const RecastPtr&) = delete;
    RecastPtr& operator=(const RecastPtr&) = delete;
    T& operator*() const { return *p; }
    T* operator->() const { return p; }
};

// Positive when o, a, b turn from the first axis toward the second, zero when they lie on one
// line: (0,0), (1,0), (1,1) gives 1.
float Cross2(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The convex hull of points in the xz plane (monotone chain).
std::vector<Vector2> Hull(std::vector<Vector2> pts) {
    // The chain needs points ordered along x. The tie on y also puts equal points side by side, so
    // that unique removes every duplicate.
    std::sort(pts.begin(), pts.end(), [](Vector2 a, Vector2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
    if (pts.size() < 3) return pts;
    std::vector<Vector2> h(2 * pts.size());
    size_t k = 0;
    // First pass, left to right: a point that makes no strict left turn is dropped, so points in
    // the middle of a straight side do not survive.
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && Cross2(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    // Second pass, right to left. It starts at the last point but one, since the last is already
    // in h, and t keeps it from popping points of the first pass.
    for (size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && Cross2(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    // The second pass ends on the starting point again, so the repeat is cut. Points all on one
    // line, such as (0,0), (1,0), (2,0), leave just the two ends, which Gather then rejects as a
    // footprint.
    h.resize(k - 1);
    return h;
}

struct Input {
    std::vector<Triangle> triangles;
    std::vector<Volume> volumes;
    // Inside out at first, so that the first triangle sets both bounds.
    Vector3 min{Mathf::Infinity}, max{-Mathf::Infinity};
    bool walkable = false;
};

// Turns the sources into one triangle list with areas, bounds and solid footprints. Triangles that
// cannot be walked on are kept with RC_NULL_AREA, because they still block headroom and cover what
// is below.
Input Gather(const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& s) {
    Input in;
    // The least upward part of a unit normal that still counts as walkable: a slope of 45 degrees
    // gives about 0.707. Clamping below 90 keeps it above zero, so vertical and downward faces of
    // a solid fail.
    float minUp = std::cos(std::clamp(s.agentSlope, 0.0f, 89.9f) * Mathf::Deg2Rad);
    for (const NavMeshBuildSource& src : sources) {
        int n = static_cast<int>(src.vertices.size());
        bool walkableArea = src.area >= 0 && src.area < NavMeshAreas::Count && src.area != NavMeshAreas::NotWalkable;
        // Adding to t rather than subtracting from the size keeps an empty list from wrapping
        // round, and a last group of fewer than three indices is ignored.
        for (size_t t = 0; t + 2 < src.triangles.size(); t += 3) {
            int a = src.triangles[t], b = src.triangles[t + 1], c = src.triangles[t + 2];
            if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
            Triangle tri{{src.vertices[a], src.vertices[b], src.vertices[c]}, RC_NULL_AREA};
            Vector3 normal = glm::cross(tri.v[1] - tri.v[0], tri.v[2] - tri.v[0]);
            float len = glm::length(normal);
            // A triangle without area has no normal, and dividing by its length would give no
            // usable slope.
            if (len <= 0) continue;
            // A volume's faces count only facing up; loose surfaces either way up.
            float up = normal.y / len;
            if (!src.solid) up = std::abs(up);
            if (walkableArea && up >= minUp) {
                tri.area = DetourArea(src.area);
                in.walkable = true;
            }
            for (Vector3 v : tri.v) in.min = glm::min(in.min, v), in.max = glm::max(in.max, v);
            in.triangles.push_back(tri);
        }
        if (src.solid && !src.vertices.empty()) {
            std::vector<Vector2> flat;
            Volume vol{{}, Mathf::Infinity, -Mathf::Infinity, Vector2(Mathf::Infinity), Vector2(-Mathf::Infinity)};
            for (Vector3 v : src.vertices) {
                flat.emplace_back(v.x, v.z);
                vol.bottom = std::min(vol.bottom, v.y);
                vol.top = std::max(vol.top, v.y);
                vol.min = glm::min(vol.min, Vector2(v.x, v.z));
                vol.max = glm::max(vol.max, Vector2(v.x, v.z));
            }
            for (Vector2 p : Hull(flat)) vol.footprint.insert(vol.footprint.end(), {p.x, 0, p.y});
            // Nine floats are three points, the fewest that enclose an area.
            if (vol.footprint.size() >= 9) in.volumes.push_back(std::move(vol));
        }
    }
    return in;
}

// Tiles are numbered row by row along x, tz * tilesX + tx. The buckets, the results and the
// workers all rely on this numbering.
struct Grid {
    rcConfig cfg{};  // shared settings; each tile sets its own bounds
    Vector3 min, max;
    int tilesX = 0, tilesZ = 0;
    float tileWidth = 0;
    std::vector<std::vector<int>> buckets;  // triangle indices by tile
};

// Runs on several threads at once: it only reads the shared input and grid, and keeps its Recast
// objects local. A failed step and an empty tile both return null data, so one bad tile does not
// stop the others.
TileData BuildTile(const Input& in, const Grid& g, const NavMeshBuildSettings& s, int tx, int tz) {
    const std::vector<int>& tris = g.buckets[tz * g.tilesX + tx];
    if (tris.empty()) return {};
    rcContext ctx(false);
    rcConfig cfg = g.cfg;
    // The border lets the tile see geometry past its edges. Without it, erosion would treat each
    // tile edge as a wall and open gaps between neighbours.
    float pad = cfg.borderSize * cfg.cs;
    cfg.bmin[0] = g.min.x + tx * g.tileWidth - pad;
    cfg.bmin[1] = g.min.y;
    cfg.bmin[2] = g.min.z + tz * g.tileWidth - pad;
    cfg.bmax[0] = g.min.x + (tx + 1) * g.tileWidth + pad;
    cfg.bmax[1] = g.max.y;
    cfg.bmax[2] = g.min.z + (tz + 1) * g.tileWidth + pad;

    RecastPtr<rcHeightfield, rcFreeHeightField> hf(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return {};
    for (int t : tris) {
        const Triangle& tri = in.triangles[t];
        rcRasterizeTriangle(&ctx, &tri.v[0].x, &tri.v[1].x, &tri.v[2].x, tri.area, *hf, cfg.walkableClimb);
    }
    // This filter runs before the other two because it can make spans walkable again, which would
    // undo their work on ledges and low ceilings.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

    RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf)) return {};
    // Volumes are marked before the erosion, so the agent's radius is kept clear of their sides
    // too. With bottom 0, top 2 and a cell height of 0.2, the marked band is -0.2 to 1.8, which
    // leaves the roof alone.
    for (const Volume& v : in.volumes) {
        // The y of a volume's Vector2 bounds is world z, hence the comparison with index 2 of the
        // tile bounds.
        if (v.max.x < cfg.bmin[0] || v.min.x > cfg.bmax[0] || v.max.y < cfg.bmin[2] || v.min.y > cfg.bmax[2]) continue;
        // The inside of a volume, up to just under its top, is not walkable.
        rcMarkConvexPolyArea(&ctx, v.footprint.data(), static_cast<int>(v.footprint.size() / 3), v.bottom - cfg.ch,
                             v.top - cfg.ch, RC_NULL_AREA, *chf);
    }
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return {};
    if (!rcBuildDistanceField(&ctx, *chf)) return {};
    if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return {};

    RecastPtr<rcContourSet, rcFreeContourSet> cset(rcAllocContourSet());
    if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset) || cset->nconts == 0) return {};
    RecastPtr<rcPolyMesh, rcFreePolyMesh> pmesh(rcAllocPolyMesh());
    if (!rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh) || pmesh->npolys == 0) return {};
    RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) return {};
    // Vertex indices are 16 bits wide and 0xffff means no vertex, so a larger tile cannot be
    // stored.
    if (pmesh->nverts >= 0xffff) return {};
    // Recast leaves the flags at zero, and a search that tests flags against an area mask would
    // then pass over every polygon.
    for (int i = 0; i < pmesh->npolys; ++i)
        pmesh->flags[i] = static_cast<unsigned short>(NavMeshAreas::MaskOf(AreaOf(pmesh->areas[i])));

    dtNavMeshCreateParams p{};
    p.verts = pmesh->verts;
    p.vertCount = pmesh->nverts;
    p.polys = pmesh->polys;
    p.polyAreas = pmesh->areas;
    p.polyFlags = pmesh->flags;
    p.polyCount = pmesh->npolys;
    p.nvp = pmesh->nvp;
    p.detailMeshes = dmesh->meshes;
    p.detailVerts = dmesh->verts;
    p.detailVertsCount = dmesh->nverts;
    p.detailTris = dmesh->tris;
    p.detailTriCount = dmesh->ntris;
    // Detour takes these in world units, unlike the cell counts in cfg.
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentClimb;
    p.tileX = tx;
    p.tileY = tz;
    p.tileLayer = 0;
    // Recast has already taken the border off these bounds, so neighbouring tiles meet at their
    // shared edge; cfg.bmin and cfg.bmax would overlap.
    rcVcopy(p.bmin, pmesh->bmin);
    rcVcopy(p.bmax, pmesh->bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    TileData out;
    if (!dtCreateNavMeshData(&p, &out.data, &out.size)) return {};
    return out;
}

// The bits needed to number v things: 5 gives 3, 8 gives 3, and 1 gives 0.
int Log2Ceil(int v) {
    int bits = 0;
    while ((1 << bits) < v) ++bits;
    return bits;
}

// The last mesh built, kept for the process with what it was built from: the
// city is built again from the same seed at each of its loads, and the same
// sources and settings make the same tiles. The tiles are kept as they were
// made, before a mesh links them.
struct LastBuild {
    std::vector<NavMeshBuildSource> sources;
    NavMeshBuildSettings settings;
    dtNavMeshParams params{};
    std::vector<std::vector<unsigned char>> tiles;  // in the order they joined the mesh
    NavMeshBuildReport report;
    bool kept = false;

    // The cheap tests come first, so the full comparison of the geometry runs only when a build is
    // kept and the settings agree.
    bool Matches(const std::vector<NavMeshBuildSource>& s, const NavMeshBuildSettings& st) const {
        return kept && settings == st && sources == s;
    }

    // A fresh mesh of copies of the kept tiles, added in the same order: the same mesh as the build made.
    NavMeshPtr Assemble() const {
        NavMeshPtr mesh(dtAllocNavMesh());
        if (!dtStatusSucceed(mesh->init(&params))) return nullptr;
        for (const auto& tile : tiles) {
            // Must come from dtAlloc, since the mesh releases its tiles with Detour's own free.
            // The mesh owns the buffer only once addTile succeeds; until then it has to be freed
            // here.
            auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
            std::copy(tile.begin(), tile.end(), data);
            if (!dtStatusSucceed(mesh->addTile(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
                dtFree(data);
                return nullptr;
            }
        }
        return mesh;
    }
};

LastBuild& Last() {
    static LastBuild last;
    return last;
}
}  // namespace

// Tries the kept build first, then gathers, sizes the grid, builds the tiles on threads and joins
// them on the calling thread. The kept build is shared without a lock, so calls must not overlap.
NavMeshPtr BuildTiledMesh(const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& s,
                          NavMeshBuildReport& report) {
    report = {};
    LastBuild& last = Last();
    // If the copies cannot be assembled, control falls through to a full build.
    if (last.Matches(sources, s))
        if (NavMeshPtr mesh = last.Assemble()) {
            report = last.report;
            return mesh;
        }
    // Cleared before the work starts, so a build that returns early leaves nothing that a later
    // call could match.
    last.kept = false;
    Input in = Gather(sources, s);
    // Also stops an empty scene here, before its infinite bounds reach the tile count.
    if (!in.walkable) {
        Debug::LogWarning("Navigation mesh not built: the scene has no walkable surface");
        return nullptr;
    }
    Grid g;
    rcConfig& cfg = g.cfg;
    cfg.cs = std::max(s.cellSize, 0.05f);
    cfg.ch = std::max(s.cellHeight, 0.05f);
    cfg.walkableSlopeAngle = s.agentSlope;
    // Rounding favours caution: height and radius go up, climb goes down. With cells 0.2 wide and
    // 0.3 high, height 2 becomes 7 cells, climb 0.4 becomes 1 and radius 0.5 becomes 3.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = 0;  // long straight borders stay whole: fewer polygons for the path search
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.tileSize = std::clamp(s.tileSize, 16, 1024);
    cfg.borderSize = cfg.walkableRadius + 3;
    // Both sides carry the border: 64 cells with a border of 6 make a field 76 cells wide.
    cfg.width = cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;

    // One cell below and an agent's height above keep a perfectly flat scene from having a field
    // of no height.
    g.min = in.min - Vector3(0, cfg.ch, 0);
    g.max = in.max + Vector3(0, s.agentHeight, 0);
    g.tileWidth = cfg.tileSize * cfg.cs;
    g.tilesX = std::max(1, static_cast<int>(std::ceil((g.max.x - g.min.x) / g.tileWidth)));
    g.tilesZ = std::max(1, static_cast<int>(std::ceil((g.max.z - g.min.z) / g.tileWidth)));
    // Tile and polygon numbers share 22 bits of a 32-bit reference, leaving Detour the 10 salt
    // bits it requires. 100 tiles take 7 bits and leave 15, or 32768 polygons a tile; the limit of
    // 14 tile bits still leaves 256.
    int tileBits = Log2Ceil(g.tilesX * g.tilesZ);
    if (tileBits > 14) {
        Debug::LogError("Navigation mesh not built: " + std::to_string(g.tilesX * g.tilesZ) +
                        " tiles are too many; raise the tile size or the cell size");
        return nullptr;
    }
    int polyBits = std::min(22 - tileBits, 16);

    // Each triangle goes to every tile its box (with the tile border) reaches.
    g.buckets.resize(static_cast<size_t>(g.tilesX) * g.tilesZ);
    // Must equal the pad in BuildTile, or a tile would miss triangles that lie in its border.
    float pad = cfg.borderSize * cfg.cs;
    for (size_t i = 0; i < in.triangles.size(); ++i) {
        const Triangle& t = in.triangles[i];
        Vector3 lo = glm::min(glm::min(t.v[0], t.v[1]), t.v[2]), hi = glm::max(glm::max(t.v[0], t.v[1]), t.v[2]);
        // With tiles 10 wide, a pad of 1 and the grid starting at 0, a triangle from x 8 to 9.5
        // reaches 0.7 to 1.05 tiles and goes to tiles 0 and 1. The clamp holds the pad inside the
        // grid at its rim.
        int x0 = std::clamp(static_cast<int>(std::floor((lo.x - pad - g.min.x) / g.tileWidth)), 0, g.tilesX - 1);
        int x1 = std::clamp(static_cast<int>(std::floor((hi.x + pad - g.min.x) / g.tileWidth)), 0, g.tilesX - 1);
        int z0 = std::clamp(static_cast<int>(std::floor((lo.z - pad - g.min.z) / g.tileWidth)), 0, g.tilesZ - 1);
        int z1 = std::clamp(static_cast<int>(std::floor((hi.z + pad - g.min.z) / g.tileWidth)), 0, g.tilesZ - 1);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) g.buckets[z * g.tilesX + x].push_back(static_cast<int>(i));
    }

    // Sized before the threads start, so each worker writes to its own slot and no lock is needed.
    std::vector<TileData> tiles(g.buckets.size());
    std::atomic<int> next{0};
    auto work = [&] {
        // The atomic step gives each index to one worker, and a worker that drew a quick tile
        // simply takes the next.
        for (int i; (i = next++) < static_cast<int>(tiles.size());)
            tiles[i] = BuildTile(in, g, s, i % g.tilesX, i / g.tilesX);
    };
    // hardware_concurrency may return 0 when the count is unknown, so at least one thread is
    // assumed.
    int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    threads = std::min(threads, static_cast<int>(tiles.size()));
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread does a share of the work itself.
    for (int i = 1; i < threads; ++i) pool.emplace_back(work);
    work();
    // The workers refer to locals of this function, and the tiles may be read only after all have
    // finished.
    for (auto& t : pool) t.join();

    NavMeshPtr mesh(dtAllocNavMesh());
    dtNavMeshParams params{};
    // Tile coordinates count from this corner, so it must be the one BuildTile measured from.
    rcVcopy(params.orig, &g.min.x);
    params.tileWidth = params.tileHeight = g.tileWidth;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << polyBits;
    bool ok = dtStatusSucceed(mesh->init(&params));
    std::vector<std::vector<unsigned char>> made;
    // Grid order, not the order in which threads finished, so the same input gives the same tile
    // slots. The loop runs even when init failed, to free the buffers.
    for (TileData& t : tiles) {
        if (!t.data) continue;
        std::vector<unsigned char> copy(t.data, t.data + t.size);  // the mesh writes its links into the tile
        if (ok && dtStatusSucceed(mesh->addTile(t.data, t.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            made.push_back(std::move(copy));
            ++report.tiles;
            // Still valid after the handover: the mesh keeps this same buffer rather than a copy.
            const dtMeshHeader* header = reinterpret_cast<const dtMeshHeader*>(t.data);
            report.polygons += header->polyCount;
        } else {
            dtFree(t.data);
        }
    }
    if (!ok || report.tiles == 0) {
        Debug::LogWarning("Navigation mesh not built: no tile held a walkable area wide enough for an agent");
        return nullptr;
    }
    report.ok = true;
    report.boundsMin = g.min;
    report.boundsMax = g.max;
    // Kept only after success and with report.ok already set, since a later match returns this
    // report as it stands.
    last = {sources, s, params, std::move(made), report, true};
    return mesh;
}

}  // namespace navigation

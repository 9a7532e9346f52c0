// The navigation world: the mesh, its queries and its builds.
#include "platform/navigation/NavMeshWorld.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/navigation/internal/NavMeshWorldImpl.h"

using namespace navigation;

namespace {
constexpr int kMaxCorners = 1024;
constexpr int kQueryNodes = 8192;

const float* Ptr(const Vector3& v) { return &v.x; }
}  // namespace

// Areas cost 1 per metre and jumps 2, so a 3 m jump weighs as much as 6 m of walking.
NavMeshWorld::NavMeshWorld() : impl_(std::make_unique<Impl>()) {
    std::fill(std::begin(impl_->areaCosts), std::end(impl_->areaCosts), 1.0f);
    impl_->areaCosts[NavMeshAreas::Jump] = 2.0f;
}

// Detaches agents still registered, so none keeps a pointer to the destroyed world.
NavMeshWorld::~NavMeshWorld() {
    for (auto& e : impl_->agents)
        if (e) {
            e->agent->world_ = nullptr;
            e->agent->slot_ = -1;
        }
}

// Makes the new mesh first, then takes down the old one from the top: agents, crowd, query, mesh,
// since each relies on the next. If no mesh comes out, crowd and query stay null and the queries
// return false, while settings and version still change.
NavMeshBuildReport NavMeshWorld::Build(const std::vector<NavMeshBuildSource>& sources,
                                       const NavMeshBuildSettings& settings) {
    Impl& s = *impl_;
    NavMeshBuildReport report;
    NavMeshPtr mesh = BuildTiledMesh(sources, settings, report);
    for (auto& e : s.agents)
        if (e) s.Unplace(*e);
    s.crowd.reset();
    s.query.reset();
    s.mesh = std::move(mesh);
    s.settings = settings;
    // Raised before ResetCrowd, so the placings it makes are stamped with the new version.
    s.version++;
    if (s.mesh) {
        s.query.reset(dtAllocNavMeshQuery());
        s.query->init(s.mesh.get(), kQueryNodes);
        s.graph.Build(*s.mesh, s.areaCosts);
        s.ResetCrowd();
    }
    return report;
}

// Takes things down in the same order as Build. Agents stay registered with their wanted targets,
// and the next successful Build places them again.
void NavMeshWorld::Clear() {
    Impl& s = *impl_;
    for (auto& e : s.agents)
        if (e) s.Unplace(*e);
    s.crowd.reset();
    s.query.reset();
    s.graph.Clear();
    s.mesh.reset();
    s.version++;
}

bool NavMeshWorld::HasMesh() const { return impl_->mesh != nullptr; }
const NavMeshBuildSettings& NavMeshWorld::Settings() const { return impl_->settings; }
int NavMeshWorld::Version() const { return impl_->version; }

void NavMeshWorld::SetAreaCost(int area, float cost) {
    if (area < 0 || area >= NavMeshAreas::Count) return;
    // A cost under 1 would make a path cheaper than its straight length, which Detour's search
    // uses as its lowest estimate.
    impl_->areaCosts[area] = std::max(cost, 1.0f);
    if (impl_->mesh) impl_->graph.SetCosts(impl_->areaCosts);
    // Agents are placed afresh by this, so they start again from zero velocity and plan anew.
    if (impl_->crowd) impl_->ResetCrowd();  // the crowd's filters take the new cost
}

float NavMeshWorld::GetAreaCost(int area) const {
    return area >= 0 && area < NavMeshAreas::Count ? impl_->areaCosts[area] : 1.0f;
}

// Made afresh on each call, so it carries the current costs; a filter kept from earlier does not
// follow SetAreaCost.
dtQueryFilter NavMeshWorld::Impl::Filter(int areaMask) const {
    dtQueryFilter f;
    // One bit per area, sixteen in all: a mask of 9 (bits 0 and 3) admits Walkable and Road.
    f.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    f.setExcludeFlags(0);
    for (int a = 0; a < NavMeshAreas::Count; ++a) f.setAreaCost(DetourArea(a), areaCosts[a]);
    return f;
}

// Extents are half sizes: {2, 4, 2} searches 2 m to each side and 4 m up and down. On false,
// `point` is left untouched.
bool NavMeshWorld::Impl::Nearest(Vector3 p, Vector3 extents, const dtQueryFilter& filter, dtPolyRef& ref,
                                 Vector3& point) const {
    ref = 0;
    if (!query) return false;
    float out[3];
    // Detour reports success even when the box holds no polygon, with a ref of 0, so both are
    // tested.
    if (dtStatusFailed(query->findNearestPoly(Ptr(p), Ptr(extents), &filter, &ref, out)) || !ref) return false;
    point = Vector3(out[0], out[1], out[2]);
    return true;
}

bool NavMeshWorld::Impl::Nearest(Vector3 p, int areaMask, dtPolyRef& ref, Vector3& point) const {
    return Nearest(p, settings.queryExtents, Filter(areaMask), ref, point);
}

bool NavMeshWorld::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) const {
    hit = {};
    // Written this way round so that a NaN is turned away as well.
    if (!(maxDistance > 0)) return false;
    dtPolyRef ref;
    Vector3 point;
    if (!impl_->Nearest(source, Vector3(maxDistance), impl_->Filter(areaMask), ref, point)) return false;
    float distance = Vec3::Distance(source, point);
    // The search box reaches past the sphere: with a maximum of 1, a point at (0.9, 0, 0.9) from
    // the source is inside the box but 1.27 away.
    if (distance > maxDistance) return false;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    // This lookup does not check the ref, which must therefore come from the current mesh, as it
    // does here.
    impl_->mesh->getTileAndPolyByRefUnsafe(ref, &tile, &poly);
    hit.position = point;
    hit.normal = Vec3::up;
    hit.distance = distance;
    hit.mask = NavMeshAreas::MaskOf(AreaOf(poly->getArea()));
    hit.hit = true;
    return true;
}

// Snaps both ends to the mesh, lets the graph find the polygons between them, then has Detour pull
// the straight corners through those. A false return leaves the path empty and PathInvalid.
bool NavMeshWorld::CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) const {
    path.ClearCorners();
    const Impl& s = *impl_;
    dtQueryFilter filter = s.Filter(areaMask);
    dtPolyRef startRef, endRef;
    Vector3 start, end;
    if (!s.Nearest(source, s.settings.queryExtents, filter, startRef, start)) return false;
    if (!s.Nearest(target, s.settings.queryExtents, filter, endRef, end)) return false;
    // Kept between calls, one per thread, so that repeated paths reuse the memory.
    static thread_local std::vector<dtPolyRef> polys;
    bool complete = false;
    if (!s.graph.Find(startRef, start, endRef, target, filter.getIncludeFlags(), polys, complete)) return false;
    int count = static_cast<int>(polys.size());
    if (!complete) {
        // As near the target as the last polygon reached allows.
        float nearest[3];
        // The corner search expects its end to lie in the last polygon, so a partial path's end is
        // moved there.
        s.query->closestPointOnPoly(polys[count - 1], Ptr(target), nearest, nullptr);
        end = Vector3(nearest[0], nearest[1], nearest[2]);
    }
    static thread_local std::vector<float> corners(kMaxCorners * 3);
    int cornerCount = 0;
    if (dtStatusFailed(s.query->findStraightPath(Ptr(start), Ptr(end), polys.data(), count, corners.data(), nullptr,
                                                 nullptr, &cornerCount, kMaxCorners)))
        return false;
    path.corners.reserve(cornerCount);
    for (int i = 0; i < cornerCount; ++i)
        path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    path.status = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return true;
}

namespace {
// Detour wants [0, 1).
float DrawUnit() { return std::min(Random::Value(), 0.9999999f); }
}  // namespace

// Returns false only when no mesh is near the centre. A radius of 0, a failed draw or eight misses
// give the centre's own mesh point.
bool NavMeshWorld::RandomPoint(Vector3 center, float radius, int areaMask, Vector3& result) const {
    const Impl& s = *impl_;
    dtQueryFilter filter = s.Filter(areaMask);
    dtPolyRef startRef;
    Vector3 start;
    if (!s.Nearest(center, s.settings.queryExtents, filter, startRef, start)) return false;
    // Detour picks a polygon reaching into the circle and a point anywhere in it: draw until one lands inside.
    for (int attempt = 0; attempt < 8 && radius > 0; ++attempt) {
        dtPolyRef ref;
        float p[3];
        if (dtStatusFailed(s.query->findRandomPointAroundCircle(startRef, Ptr(start), radius, &filter, DrawUnit, &ref, p)))
            break;
        Vector3 point(p[0], p[1], p[2]);
        // Measured in the horizontal plane: a point 3 m to the side and 5 m up counts as 3 m away.
        if (glm::length(Vector2(point.x - start.x, point.z - start.z)) <= radius) {
            result = point;
            return true;
        }
    }
    result = start;
    return true;
}

// Held by Ref, so a surface that is gone by build time comes back null and is skipped.
void NavMeshWorld::RequestBuild(NavMeshSurface& surface) { impl_->pendingBuilds.emplace_back(&surface); }

void NavMeshWorld::Impl::BuildPending() {
    std::vector<Ref<NavMeshSurface>> pending;
    // Swapped out first: a request made during a build joins the next round instead of growing the
    // list being walked.
    pending.swap(pendingBuilds);
    for (auto& s : pending)
        if (NavMeshSurface* surface = s.get(); surface && surface->IsActiveAndEnabled()) surface->BuildNavMesh();
}

// Catches requests made outside a scene load; SceneLoaded runs those gathered during one.
void NavMeshWorld::BeginFrame() { impl_->BuildPending(); }
void NavMeshWorld::SceneLoaded() { impl_->BuildPending(); }
void NavMeshWorld::SceneUnloading() {
    // Dropped so that surfaces of the leaving scene do not build into the next.
    impl_->pendingBuilds.clear();
    Clear();
}

#include "platform/navigation/internal/PathGraph.h"

#include <algorithm>
#include <limits>
#include <map>

#include "platform/navigation/NavMeshAreas.h"
#include "platform/navigation/internal/NavMeshBuilder.h"

namespace navigation {

namespace {
constexpr float kUnreached = std::numeric_limits<float>::infinity();
// Heap order on the cost alone: a pair's own comparison goes through a
// three-way float compare and the index, several times slower.
const auto kLater = [](const std::pair<float, int>& a, const std::pair<float, int>& b) { return a.first > b.first; };

Vector3 Vert(const dtMeshTile* tile, int index) {
    const float* v = &tile->verts[index * 3];
    return {v[0], v[1], v[2]};
}
}  // namespace

void PathGraph::Clear() { *this = PathGraph(); }

int PathGraph::IndexOf(dtPolyRef ref) const {
    unsigned int salt, tile, poly;
    mesh_->decodePolyId(ref, salt, tile, poly);
    if (tile >= tileBase_.size() || tileBase_[tile] < 0) return -1;
    int i = tileBase_[tile] + static_cast<int>(poly);
    return i < static_cast<int>(refs_.size()) && refs_[i] == ref ? i : -1;
}

void PathGraph::Build(const dtNavMesh& mesh, const float* areaCosts) {
    Clear();
    mesh_ = &mesh;
    tileBase_.assign(mesh.getMaxTiles(), -1);
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (!tile->header) continue;
        tileBase_[t] = static_cast<int>(refs_.size());
        dtPolyRef base = mesh.getPolyRefBase(tile);
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            refs_.push_back(base | static_cast<dtPolyRef>(p));
            flags_.push_back(poly.getType() == DT_POLYTYPE_GROUND ? poly.flags : 0);
            areas_.push_back(poly.getArea());
        }
    }
    // One portal for each pair of polygons sharing a border: the middle of the
    // shared stretch, as Detour's own search takes it.
    std::map<std::pair<int, int>, int> pairs;
    std::vector<std::vector<int>> byPoly(refs_.size());
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (!tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            int from = tileBase_[t] + p;
            for (unsigned int l = poly.firstLink; l != DT_NULL_LINK; l = tile->links[l].next) {
                const dtLink& link = tile->links[l];
                int to = IndexOf(link.ref);
                if (to < 0 || to == from || pairs.count({std::min(from, to), std::max(from, to)})) continue;
                Vector3 a = Vert(tile, poly.verts[link.edge]);
                Vector3 b = Vert(tile, poly.verts[(link.edge + 1) % poly.vertCount]);
                if (link.side != 0xff && (link.bmin != 0 || link.bmax != 255)) {
                    Vector3 d = b - a;
                    b = a + d * (link.bmax / 255.0f);
                    a = a + d * (link.bmin / 255.0f);
                }
                int id = static_cast<int>(portals_.size());
                pairs[{std::min(from, to), std::max(from, to)}] = id;
                portals_.push_back({(a + b) * 0.5f, from, to, {}});
                byPoly[from].push_back(id);
                byPoly[to].push_back(id);
            }
        }
    }
    portalStart_.push_back(0);
    for (auto& list : byPoly) {
        portalList_.insert(portalList_.end(), list.begin(), list.end());
        portalStart_.push_back(static_cast<int>(portalList_.size()));
    }
    SetCosts(areaCosts);
}

void PathGraph::SetCosts(const float* areaCosts) {
    polyCost_.resize(refs_.size());
    for (size_t i = 0; i < refs_.size(); ++i) {
        int area = AreaOf(areas_[i]);
        polyCost_[i] = area >= 0 && area < NavMeshAreas::Count ? areaCosts[area] : 1.0f;
    }
    ComputeLandmarks();
}

// Distances over portals, both ways through each polygon: a lower bound of any
// search's cost, however it is restricted.
void PathGraph::Dijkstra(int source, std::vector<float>& dist) const {
    dist.assign(portals_.size(), kUnreached);
    std::vector<std::pair<float, int>> heap{{0.0f, source}};
    dist[source] = 0;
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), kLater);
        auto [d, p] = heap.back();
        heap.pop_back();
        if (d > dist[p]) continue;
        for (int poly : {portals_[p].a, portals_[p].b})
            for (int k = portalStart_[poly]; k < portalStart_[poly + 1]; ++k) {
                int q = portalList_[k];
                float nd = d + glm::length(portals_[q].middle - portals_[p].middle) * polyCost_[poly];
                if (nd < dist[q]) {
                    dist[q] = nd;
                    heap.emplace_back(nd, q);
                    std::push_heap(heap.begin(), heap.end(), kLater);
                }
            }
    }
}

// The portals joined to `source` by crossing polygons either way, marked in `seen`.
std::vector<int> PathGraph::Reachable(int source, std::vector<char>& seen) const {
    std::vector<int> out{source};
    seen[source] = 1;
    for (size_t i = 0; i < out.size(); ++i)
        for (int poly : {portals_[out[i]].a, portals_[out[i]].b})
            for (int k = portalStart_[poly]; k < portalStart_[poly + 1]; ++k)
                if (int q = portalList_[k]; !seen[q]) seen[q] = 1, out.push_back(q);
    return out;
}

// Landmarks round the rim of the largest joined part of the mesh: in each of
// kLandmarks equal sectors about its middle, the portal farthest out along the
// sector's middle line (less its distance off that line, so a square's sides
// get their middles as well as its corners). A landmark
// behind the start or beyond the goal bounds the distance left almost exactly,
// where one deep inside the mesh bounds it hardly better than a straight line.
void PathGraph::ComputeLandmarks() {
    int n = static_cast<int>(portals_.size());
    landmarks_ = 0;
    for (Portal& p : portals_) std::fill(std::begin(p.landmark), std::end(p.landmark), kUnreached);
    std::vector<int> part;
    std::vector<char> seen(n, 0);
    for (int i = 0; i < n; ++i) {
        if (seen[i]) continue;
        std::vector<int> joined = Reachable(i, seen);
        if (joined.size() > part.size()) part = std::move(joined);
    }
    if (part.empty()) return;
    Vector3 lo = portals_[part[0]].middle, hi = lo;
    for (int i : part) lo = glm::min(lo, portals_[i].middle), hi = glm::max(hi, portals_[i].middle);
    Vector3 middle = (lo + hi) * 0.5f;
    int farthest[kLandmarks];
    float reach[kLandmarks];
    std::fill(std::begin(farthest), std::end(farthest), -1);
    std::fill(std::begin(reach), std::end(reach), -kUnreached);
    for (int i : part) {
        Vector3 d = portals_[i].middle - middle;
        float turn = (std::atan2(d.z, d.x) + Mathf::PI) / (2 * Mathf::PI);
        int sector = static_cast<int>(turn * kLandmarks + 0.5f) % kLandmarks;
        float angle = (sector * 2.0f / kLandmarks - 1) * Mathf::PI, c = std::cos(angle), s = std::sin(angle);
        float out = d.x * c + d.z * s - std::abs(d.z * c - d.x * s);
        if (out > reach[sector]) reach[sector] = out, farthest[sector] = i;
    }
    std::vector<float> dist;
    for (int source : farthest) {
        if (source < 0) continue;
        Dijkstra(source, dist);
        for (int i = 0; i < n; ++i) portals_[i].landmark[landmarks_] = dist[i];
        landmarks_++;
    }
}

bool PathGraph::Find(dtPolyRef startRef, Vector3 startPos, dtPolyRef endRef, Vector3 endPos,
                     unsigned short includeFlags, std::vector<dtPolyRef>& out, bool& complete) const {
    out.clear();
    complete = false;
    int start = IndexOf(startRef), goal = IndexOf(endRef);
    if (start < 0 || goal < 0 || !(flags_[start] & includeFlags)) return false;
    if (start == goal) {
        out.push_back(startRef);
        complete = true;
        return true;
    }
    int arrive = static_cast<int>(portals_.size());  // the state of standing at the end point
    if (states_.size() != static_cast<size_t>(arrive) + 1) {
        states_.assign(arrive + 1, State{0, -1, -1, 0, 0});
        stamp_ = 0;
    }
    if (++stamp_ == 0) {  // wrapped: forget every old mark
        for (State& st : states_) st.seen = st.closed = 0;
        stamp_ = 1;
    }
    // Each landmark's distances to the goal's portals, as a range: a portal is
    // at least its distance to that range from the goal. Only the landmarks
    // that reach the goal count; a portal out of such a landmark's reach cannot
    // reach the goal either, and its bound comes out infinite. No branches in
    // the loop: it runs for every portal the search sees.
    float lo[kLandmarks], hi[kLandmarks];
    int used[kLandmarks], count = 0;
    for (int l = 0; l < landmarks_; ++l) {
        float a = kUnreached, b = -kUnreached;
        for (int k = portalStart_[goal]; k < portalStart_[goal + 1]; ++k) {
            float d = portals_[portalList_[k]].landmark[l];
            a = std::min(a, d), b = std::max(b, d);
        }
        if (b == kUnreached) continue;
        lo[count] = a, hi[count] = b, used[count++] = l;
    }
    auto heuristic = [&](const Portal& p) {
        float h = glm::length(endPos - p.middle);
        for (int k = 0; k < count; ++k) {
            float d = p.landmark[used[k]];
            h = std::max(h, std::max(lo[k] - d, d - hi[k]));
        }
        return h;
    };
    open_.clear();
    auto open = [&](int state, float g, int parent, int via, float h) {
        State& st = states_[state];
        st.seen = stamp_;
        st.g = g;
        st.parent = parent;
        st.via = via;
        open_.emplace_back(g + kHeuristicWeight * h, state);
        std::push_heap(open_.begin(), open_.end(), kLater);
    };
    auto better = [&](int state, float g) {
        const State& st = states_[state];
        return st.closed != stamp_ && (st.seen != stamp_ || g < st.g);
    };
    // Across a polygon from a point to each of its other portals, and to the end point when it is the goal.
    auto cross = [&](int poly, Vector3 from, float g, int parent) {
        float cost = polyCost_[poly];
        if (poly == goal) {
            float g2 = g + glm::length(endPos - from) * cost;
            if (better(arrive, g2)) open(arrive, g2, parent, poly, 0);
        }
        for (int k = portalStart_[poly]; k < portalStart_[poly + 1]; ++k) {
            int q = portalList_[k];
            if (q == parent) continue;
            const Portal& p = portals_[q];
            float g2 = g + glm::length(p.middle - from) * cost;
            if (better(q, g2)) open(q, g2, parent, poly, heuristic(p));
        }
    };
    cross(start, startPos, 0, -1);
    int best = -1;
    float bestDistance = kUnreached;
    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end(), kLater);
        int state = open_.back().second;
        open_.pop_back();
        State& st = states_[state];
        if (st.closed == stamp_) continue;
        st.closed = stamp_;
        if (state == arrive) {
            complete = true;
            break;
        }
        const Portal& p = portals_[state];
        float d = glm::length(endPos - p.middle);
        if (d < bestDistance) best = state, bestDistance = d;
        for (int poly : {p.a, p.b})
            if (poly != st.via && (flags_[poly] & includeFlags)) cross(poly, p.middle, st.g, state);
    }
    // Back from the end (or the nearest portal reached), into `out` and then
    // turned round: each state names the polygon it came through.
    auto add = [&](int poly) {
        if (out.empty() || out.back() != refs_[poly]) out.push_back(refs_[poly]);
    };
    if (complete) {
        add(goal);
        best = states_[arrive].parent;
    } else if (best >= 0) {
        const Portal& p = portals_[best];
        int beyond = p.a == states_[best].via ? p.b : p.a;
        if (flags_[beyond] & includeFlags) add(beyond);
    }
    for (int s = best; s >= 0; s = states_[s].parent) add(states_[s].via);
    add(start);
    std::reverse(out.begin(), out.end());
    return true;
}

}  // namespace navigation

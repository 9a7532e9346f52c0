// The crowd: agents placed on the mesh, moved each frame, read back to their objects.
#include <DetourCommon.h>

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/navigation/NavMeshWorld.h"
#include "platform/navigation/internal/NavMeshWorldImpl.h"

using namespace navigation;

namespace {
constexpr int kMaxAgents = 1024;  // the most the crowd takes; it starts smaller and grows (NavMeshWorld::Impl::crowdRoom)
// A path with more corners left than this reads as an infinite remaining distance until the agent
// gets nearer.
constexpr int kMaxCorners = 32;
constexpr float kMovedByHand = 0.01f;  // metres between where we put an object and where it is
constexpr float kEndSlack = 0.05f;     // metres: the path's last corner and its end differ by rounding only

const float* Ptr(const Vector3& v) { return &v.x; }
Vector3 FromArray(const float* p) { return {p[0], p[1], p[2]}; }
}  // namespace

// Starts a new crowd on the current mesh and places the registered agents in it. They leave the
// old crowd first, while it still exists, because Unplace reads their corridors. Their wantsTarget
// marks stay set, so Place asks for the same destinations again.
void NavMeshWorld::Impl::ResetCrowd() {
    for (auto& e : agents)
        if (e) Unplace(*e);
    crowd.reset(dtAllocCrowd());
    // The filters belong to the crowd, so the indices kept here mean nothing in a new one.
    crowdFilters.clear();
    // The largest agent radius the crowd is laid out for: a mesh radius of 0.5 gives 2, a radius
    // of 1 gives 4.
    if (!crowd->init(crowdRoom, std::max(2.0f, settings.agentRadius * 4), mesh.get())) {
        Debug::LogError("Navigation crowd could not start");
        // Without a crowd Place returns false and MoveAgents does nothing, so the agents stay
        // registered but off the mesh.
        crowd.reset();
        return;
    }
    // Agents already switched on stand on the new mesh at once, so their first frame can send them off.
    for (auto& e : agents)
        if (e) Place(*e, e->agent->transform().Position());
}

// Finds the crowd's filter for an area mask, filling a new one on first use. Agents with the same
// mask share an index.
int NavMeshWorld::Impl::CrowdFilterFor(int areaMask) {
    auto it = crowdFilters.find(areaMask);
    if (it != crowdFilters.end()) return it->second;
    if (static_cast<int>(crowdFilters.size()) >= DT_CROWD_MAX_QUERY_FILTER_TYPE) {
        Debug::LogWarning("Navigation: more than " + std::to_string(DT_CROWD_MAX_QUERY_FILTER_TYPE) +
                          " agent area masks; mask " + std::to_string(areaMask) + " walks every area");
        return CrowdFilterFor(NavMesh::AllAreas);
    }
    // Indices are handed out in order, so the map's size is the next free one: with three masks
    // known (0 to 2), the fourth gets 3.
    int index = static_cast<int>(crowdFilters.size());
    *crowd->getEditableFilter(index) = Filter(areaMask);
    crowdFilters[areaMask] = index;
    return index;
}

// Turns the component's settings into crowd parameters. Runs at placing and again before the
// crowd's update, so a changed speed, radius or mask takes effect at the next move.
dtCrowdAgentParams NavMeshWorld::Impl::ParamsOf(const NavMeshAgent& a) {
    dtCrowdAgentParams p{};
    p.radius = std::max(a.radius, 0.05f);
    p.height = std::max(a.height, 0.1f);
    p.maxAcceleration = std::max(a.acceleration, 0.0f);
    // Held: stopped by hand, or near enough that braking now stops it at its stopping distance.
    float speedNow = glm::length(a.velocity_);
    // Braking distance v² / 2a: at speed 4 and acceleration 8 it is 16 / 16 = 1 m, so a stopping
    // distance of 0.5 holds the agent from 1.5 m on. The acceleration test also keeps the division
    // from zero.
    float braking = a.stoppingDistance > 0 && a.acceleration > 0 ? speedNow * speedNow / (2 * a.acceleration) : 0;
    float holdWithin = a.stoppingDistance + braking;
    // The cheap straight-line test comes first, so the corners of a far agant need not be walked
    // just to learn that it is far.
    bool held = a.isStopped || (a.hasPath_ && !FarFromEnd(a, holdWithin) && a.remainingDistance() <= holdWithin);
    // Holding sets the top speed to zero instead of dropping the target, so the agent can go on
    // along its path once released.
    p.maxSpeed = held ? 0.0f : std::max(a.speed, 0.0f);
    // Ranges grow with the agent: a radius of 0.5 looks 6 m around for neighbours and 15 m ahead
    // for shortcuts.
    p.collisionQueryRange = p.radius * 12;
    p.pathOptimizationRange = p.radius * 30;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 3;
    p.separationWeight = 2;
    p.queryFilterType = static_cast<unsigned char>(CrowdFilterFor(a.areaMask));
    return p;
}

// Puts the agent on the mesh near `at`, giving up any place it already had. On false it is left
// out of the crowd: there is no crowd, no polygon of its areas is within reach, or the crowd is
// full.
bool NavMeshWorld::Impl::Place(AgentEntry& e, Vector3 at) {
    NavMeshAgent& a = *e.agent;
    // Noted before anything can fail: MoveAgents compares both values to decide whether another
    // try is worthwhile, instead of searching again each frame.
    e.placedForVersion = version;
    e.triedAt = at;
    Unplace(e);
    if (!crowd) return false;
    dtPolyRef ref;
    Vector3 point;
    // The object sits baseOffset above its feet: at height 3 with an offset of 1, the mesh is
    // searched around height 2.
    Vector3 feet = at - Vec3::up * a.baseOffset;
    if (!Nearest(feet, settings.queryExtents, Filter(a.areaMask), ref, point)) return false;
    dtCrowdAgentParams params = ParamsOf(a);
    e.crowdIndex = crowd->addAgent(Ptr(point), &params);
    if (e.crowdIndex < 0 && crowdRoom < kMaxAgents) {
        // Full: a crowd with room for every agent switched on takes them all again,
        // keeping their destinations, and this one stands where it was asked to.
        int registered = static_cast<int>(agents.size() - freeAgents.size());
        // Doubles at least once, then until the registered agents fit: room for 100 with 300
        // registered goes to 200, then 400. The limit caps it.
        do crowdRoom = std::min(crowdRoom * 2, kMaxAgents);
        while (crowdRoom < registered && crowdRoom < kMaxAgents);
        ResetCrowd();
        // ResetCrowd has put this agent at its object's position, which may not be `at` (see
        // Warp), so it is placed once more. The recursion ends because the room grew and stops
        // growing at kMaxAgents.
        return Place(e, at);
    }
    if (e.crowdIndex < 0) {
        // The flag keeps further failed placings from repeating the line.
        if (!crowdFullReported) Debug::LogError("Navigation crowd is full: " + std::to_string(kMaxAgents) + " agents");
        crowdFullReported = true;
        return false;
    }
    a.onNavMesh_ = true;
    a.velocity_ = a.desiredVelocity_ = Vec3::zero;
    a.steeringTarget_ = point;
    if (a.updatePosition) {
        a.transform().SetPosition(point + Vec3::up * a.baseOffset);
        // Read back from the transform, not copied from the sum above, so MoveAgents compares like
        // with like and does not take rounding for a move by hand.
        e.written = a.transform().Position();
    }
    // The mark outlives Unplace, so an agent moved or put in a new crowd asks for its destination
    // again. If the mesh no longer reaches that point, the path is given up.
    if (e.wantsTarget) {
        dtPolyRef targetRef;
        Vector3 target;
        if (Nearest(a.destination_, settings.queryExtents, Filter(a.areaMask), targetRef, target))
            crowd->requestMoveTarget(e.crowdIndex, targetRef, Ptr(target));
        else
            e.wantsTarget = a.hasPath_ = false;
    }
    return true;
}

// Takes the agent out of the crowd but keeps wantsTarget and hasPath_, so a later Place can
// resume. Call it before the crowd, query or mesh goes: corners still due are walked first and
// need all three.
void NavMeshWorld::Impl::Unplace(AgentEntry& e) {
    WalkCorners(e);
    if (e.crowdIndex >= 0 && crowd) crowd->removeAgent(e.crowdIndex);
    e.crowdIndex = -1;
    e.agent->onNavMesh_ = false;
    e.agent->velocity_ = e.agent->desiredVelocity_ = Vec3::zero;
}

void NavMeshWorld::Register(NavMeshAgent& agent) {
    if (agent.world_) return;
    Impl& s = *impl_;
    int slot;
    if (!s.freeAgents.empty()) {
        slot = s.freeAgents.back();
        s.freeAgents.pop_back();
    } else {
        slot = static_cast<int>(s.agents.size());
        s.agents.emplace_back();
    }
    s.agents[slot] = std::make_unique<AgentEntry>();
    s.agents[slot]->agent = &agent;
    agent.world_ = this;
    // Set before Place, because ParamsOf may look the entry up by slot.
    agent.slot_ = slot;
    // A failed placing is no failure to register: MoveAgents tries again after a new mesh or a
    // move.
    s.Place(*s.agents[slot], agent.transform().Position());
}

void NavMeshWorld::Unregister(NavMeshAgent& agent) {
    if (agent.world_ != this || agent.slot_ < 0) return;
    Impl& s = *impl_;
    s.Unplace(*s.agents[agent.slot_]);
    // The slot stays as a null entry, so the other agents' slot numbers hold; loops over the
    // entries skip it and Register reuses it.
    s.agents[agent.slot_].reset();
    s.freeAgents.push_back(agent.slot_);
    agent.world_ = nullptr;
    agent.slot_ = -1;
    agent.hasPath_ = false;
}

// Sends the agent to the mesh point nearest the target, which is also what destination_ then
// holds. An agent off the mesh or a target out of reach returns false and leaves the current path
// as it was.
bool NavMeshWorld::SetDestination(NavMeshAgent& agent, Vector3 target) {
    if (agent.world_ != this || agent.slot_ < 0) return false;
    Impl& s = *impl_;
    AgentEntry& e = *s.agents[agent.slot_];
    if (e.crowdIndex < 0) return false;
    dtPolyRef ref;
    Vector3 point;
    if (!s.Nearest(target, s.settings.queryExtents, s.Filter(agent.areaMask), ref, point)) return false;
    // Settles the old path's corners and clears their mark; otherwise a later read would replace
    // the Infinity below with the old path's length.
    s.WalkCorners(e);
    if (!s.crowd->requestMoveTarget(e.crowdIndex, ref, Ptr(point))) return false;
    agent.destination_ = point;
    agent.hasPath_ = true;
    agent.remainingDistance_ = Mathf::Infinity;  // known once the crowd has planned, at the next move
    e.wantsTarget = true;
    return true;
}

void NavMeshWorld::ResetPath(NavMeshAgent& agent) {
    if (agent.world_ != this || agent.slot_ < 0) return;
    AgentEntry& e = *impl_->agents[agent.slot_];
    // Clears the mark for due corners, so a later read cannot overwrite the zero set below.
    impl_->WalkCorners(e);
    if (e.crowdIndex >= 0) impl_->crowd->resetMoveTarget(e.crowdIndex);
    e.wantsTarget = false;
    agent.hasPath_ = false;
    agent.remainingDistance_ = 0;
}

bool NavMeshWorld::Warp(NavMeshAgent& agent, Vector3 position) {
    if (agent.world_ != this || agent.slot_ < 0) return false;
    AgentEntry& e = *impl_->agents[agent.slot_];
    // Cleared before Place, which would otherwise ask for the old destination again from the new
    // position.
    e.wantsTarget = false;
    agent.hasPath_ = false;
    agent.remainingDistance_ = 0;
    return impl_->Place(e, position);
}

// Works in three passes: bring the crowd in line with the objects and settings, update it once,
// then read the results back. With a step of 0 the update is left out, but the other passes still
// run.
void NavMeshWorld::MoveAgents(float step) {
    Impl& s = *impl_;
    if (!s.crowd) return;
    for (auto& ep : s.agents) {
        if (!ep) continue;
        AgentEntry& e = *ep;
        NavMeshAgent& a = *e.agent;
        Vector3 here = a.transform().Position();
        if (e.crowdIndex < 0) {
            // Off the mesh: tried again once a new mesh is built or the object has been moved.
            if (e.placedForVersion != s.version || Vec3::Distance(here, e.triedAt) > kMovedByHand) s.Place(e, here);
            continue;
        }
        // With updatePosition off something else drives the object, so the agent is brought to it
        // on every call.
        if (!a.updatePosition || Vec3::Distance(here, e.written) > kMovedByHand) {
            // Moved by something else: the agent goes where its object is, keeping its destination.
            s.WalkCorners(e);
            dtCrowdAgent* ag = s.crowd->getEditableAgent(e.crowdIndex);
            Vector3 feet = here - Vec3::up * a.baseOffset;
            const dtQueryFilter* filter = s.crowd->getFilter(ag->params.queryFilterType);
            // An object steered from outside may lead its agent by up to four radii (2 m at radius
            // 0.5) and the corridor just slides along, keeping its path. Beyond that, or after a
            // move by hand, the agent is placed anew.
            if (a.updatePosition || Vec3::Distance(feet, FromArray(ag->npos)) > a.radius * 4) {
                // Place may replace the whole crowd, so `ag` and `filter` must not be used after
                // it.
                if (!s.Place(e, here)) continue;
            } else {
                ag->corridor.movePosition(Ptr(feet), s.query.get(), filter);
                // The corridor keeps its position on the mesh, so the agent takes that one, not
                // the raw feet.
                dtVcopy(ag->npos, ag->corridor.getPos());
            }
        }
        dtCrowdAgentParams params = s.ParamsOf(a);
        s.crowd->updateAgentParameters(e.crowdIndex, &params);
    }
    if (step > 0) s.crowd->update(step, nullptr);
    for (auto& ep : s.agents)
        if (ep && ep->crowdIndex >= 0) s.ReadBack(*ep, step);
}

void NavMeshWorld::Impl::ReadBack(AgentEntry& e, float step) {
    NavMeshAgent& a = *e.agent;
    dtCrowdAgent* ag = crowd->getEditableAgent(e.crowdIndex);
    Vector3 position = FromArray(ag->npos);
    a.velocity_ = FromArray(ag->vel);
    a.desiredVelocity_ = FromArray(ag->dvel);
    a.onNavMesh_ = ag->state != DT_CROWDAGENT_STATE_INVALID;
    if (a.updatePosition) {
        a.transform().SetPosition(position + Vec3::up * a.baseOffset);
        e.written = a.transform().Position();
    }
    // Only horizontal speed turns the agent, and below 0.1 the facing is left alone. An
    // angularSpeed of 120 and a step of 0.02 allow a turn of 2.4.
    Vector3 flat(a.velocity_.x, 0, a.velocity_.z);
    if (a.updateRotation && glm::length(flat) > 0.1f && step > 0) {
        Quaternion facing = Quat::LookRotation(flat);
        a.transform().SetRotation(Quat::RotateTowards(a.transform().Rotation(), facing, a.angularSpeed * step));
    }
    // The distance left, along the corners of its corridor: walked when read (WalkCorners).
    a.steeringTarget_ = position;
    e.cornersDue = false;
    if (!a.hasPath_ || ag->targetState == DT_CROWDAGENT_TARGET_NONE || ag->targetState == DT_CROWDAGENT_TARGET_FAILED) {
        // Clearing both marks keeps Place from asking again for a target the crowd could not
        // reach.
        if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED) a.hasPath_ = e.wantsTarget = false;
        a.remainingDistance_ = 0;
        return;
    }
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) {
        // Infinity also keeps ParamsOf from holding the agent before its path is known.
        a.remainingDistance_ = Mathf::Infinity;  // still planning
        return;
    }
    e.cornersDue = true;
}

// Const for the reader, yet it refreshes the agent's stored values through the entry's own
// pointer.
void NavMeshWorld::WalkCorners(const NavMeshAgent& agent) const {
    if (agent.world_ != this || agent.slot_ < 0) return;
    impl_->WalkCorners(*impl_->agents[agent.slot_]);
}

// Adds up the straight pieces from the agent through its corners: from (0,0,0) by (3,0,0) to
// (3,0,4) is 3 + 4 = 7. The mark is cleared first, so repeated reads after one ReadBack walk only
// once.
void NavMeshWorld::Impl::WalkCorners(AgentEntry& e) {
    if (!e.cornersDue) return;
    e.cornersDue = false;
    NavMeshAgent& a = *e.agent;
    dtCrowdAgent* ag = crowd->getEditableAgent(e.crowdIndex);
    Vector3 position = FromArray(ag->npos);
    float verts[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef refs[kMaxCorners];
    int n = ag->corridor.findCorners(verts, flags, refs, kMaxCorners, query.get(),
                                     crowd->getFilter(ag->params.queryFilterType));
    float remaining = 0;
    Vector3 from = position;
    for (int i = 0; i < n; ++i) {
        Vector3 corner = FromArray(&verts[i * 3]);
        remaining += Vec3::Distance(from, corner);
        from = corner;
    }
    // Without the end flag on the last corner the list stops short of the target, and the sum
    // would read too small; Infinity is reported instead.
    bool reachesEnd = n > 0 && (flags[n - 1] & DT_STRAIGHTPATH_END);
    // No corner is left when the agent is practically at the end, so the straight line to the
    // target serves.
    if (n == 0) remaining = Vec3::Distance(position, FromArray(ag->targetPos));
    a.remainingDistance_ = (reachesEnd || n == 0) ? remaining : Mathf::Infinity;
    if (n > 0) a.steeringTarget_ = FromArray(&verts[0]);
}

// Whether an agent whose corners are not walked yet is surely further than
// `within` from the end of its path: the path is no shorter than the straight
// line to its end (the corridor's target, or the crowd's when no corner is left).
bool NavMeshWorld::Impl::FarFromEnd(const NavMeshAgent& a, float within) const {
    const AgentEntry& e = *agents[a.slot_];
    // Once walked, or with no valid path, the stored distance is current and the caller can
    // compare that directly.
    if (!e.cornersDue) return false;
    const dtCrowdAgent* ag = crowd->getAgent(e.crowdIndex);
    Vector3 at = FromArray(ag->npos);
    float straight = std::min(Vec3::Distance(at, FromArray(ag->corridor.getTarget())),
                              Vec3::Distance(at, FromArray(ag->targetPos)));
    // The slack leans towards the exact answer: within 1.5, a straight line of 1.52 is not surely
    // far, so the corners get walked.
    return straight > within + kEndSlack;
}

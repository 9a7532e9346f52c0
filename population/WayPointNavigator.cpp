/*
 * Walks a member along the waypoint graph. Update asks Reached, and on arrival NextWayPoint moves
 * CurrentWayPoint on and UpdateDirection sends the walker to a point there. HumanNavigator picks
 * what is driven: a NavigatedPedestrian or a CharacterNavigationController. The spawner sets the
 * first CurrentWayPoint; while it is null, no new destination is given.
 */
#include "population/WayPointNavigator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "population/CharacterNavigationController.h"
#include "population/WayPoint.h"

void WayPointNavigator::Awake() {
    if (!Controller) Controller = GetComponent<CharacterNavigationController>();
}

void WayPointNavigator::Start() { UpdateDirection(); }

void WayPointNavigator::Update() {
    if (Reached()) NextWayPoint();
}

NavigatedPedestrian* WayPointNavigator::Pedestrian() const {
    // Null both for no agent and for an agent of another kind; Reached is then false, so the route
    // doesn't advance.
    return dynamic_cast<NavigatedPedestrian*>(HumanAIAgent.get());
}

bool WayPointNavigator::Reached() const {
    if (HumanNavigator) {
        NavigatedPedestrian* pedestrian = Pedestrian();
        return pedestrian && pedestrian->HasReachedDestination();
    }
    return Controller && Controller->ReachedDestination;
}

void WayPointNavigator::UpdateDirection() {
    WayPoint* target = CurrentWayPoint.get();
    if (!target) return;
    // Drawn once and then passed on, since GetPosition picks a new random point at each call.
    const Vector3 point = target->GetPosition();
    if (HumanNavigator) {
        if (NavigatedPedestrian* pedestrian = Pedestrian()) pedestrian->SetDestination(point);
    } else if (CharacterNavigationController* walker = Controller.get()) {
        walker->SetDestination(point);
    }
}

void WayPointNavigator::NextWayPoint() {
    WayPoint* current = CurrentWayPoint.get();
    if (!current) return;
    // A waypoint without side routes, or without a neighbour that way, keeps the
    // walker where it is rather than losing its route.
    if (ShouldBranch && !current->Branches.empty()) {
        const int count = static_cast<int>(current->Branches.size());
        const int pick = count == 1 ? 0 : Random::Range(0, count - 1);
        if (WayPoint* branch = current->Branches[pick].get()) current = branch;
    }
    // Steps on from the branch, not to it: in direction 0, a branch B whose next is C sends the
    // walker to C. With no neighbour that way, the branch itself is the target.
    WayPoint* next = current;
    if (Direction == 1 && current->PreviousWayPoint) next = current->PreviousWayPoint.get();
    else if (Direction == 0 && current->NextWayPoint) next = current->NextWayPoint.get();
    CurrentWayPoint = next;
    UpdateDirection();
}

void WayPointNavigator::Publish(Publisher<WayPointNavigator>& p) {
    p.Op("UpdateDirection", &WayPointNavigator::UpdateDirection)
        .Field("Controller", &WayPointNavigator::Controller)
        .Field("CurrentWayPoint", &WayPointNavigator::CurrentWayPoint)
        .Field("ShouldBranch", &WayPointNavigator::ShouldBranch)
        .Field("HumanNavigator", &WayPointNavigator::HumanNavigator)
        .Field("Direction", &WayPointNavigator::Direction);
}

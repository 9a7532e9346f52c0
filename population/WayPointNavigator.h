// Chooses the waypoints a walker (or a navigation-mesh pedestrian) walks to:
// on reaching one, it takes a side route when it should branch, then the
// neighbour in its walking direction.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Mathf.h"

class CharacterNavigationController;
class WayPoint;

// A pedestrian that walks to its destinations on the navigation mesh by itself.
class NavigatedPedestrian {
public:
    virtual void SetDestination(Vector3 destination) = 0;
    virtual bool HasReachedDestination() const = 0;

protected:
    ~NavigatedPedestrian() = default;
};

class WayPointNavigator : public Component {
public:
    Ref<CharacterNavigationController> Controller;
    Ref<WayPoint> CurrentWayPoint;
    bool ShouldBranch = false;
    Ref<Component> HumanAIAgent;  // a NavigatedPedestrian, driven instead of the walker when HumanNavigator is set
    bool HumanNavigator = false;
    int Direction = 0;  // 0 walks toward NextWayPoint, 1 toward PreviousWayPoint

    // Sends the walker to a point on the current waypoint's lane.
    void UpdateDirection();

    static void Publish(Publisher<WayPointNavigator>& p);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    NavigatedPedestrian* Pedestrian() const;
    bool Reached() const;
    void NextWayPoint();
};

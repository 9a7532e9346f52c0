// A patrol or transformer car sent by the wanted level: it drives to the
// player on the navigation mesh and, once the player is at its side, lets one
// or two officers out (or turns into a robot and goes back to its pool).
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/World.h"

class NavMeshAgent;

class PoliceCarAI : public Component {
public:
    Template PoliceMan;  // the officer that gets out
    Ref<NavMeshAgent> AI;
    Ref<GameObject> PoliceManSpot, PoliceManSpotB;      // where the first and the second officer stand
    Ref<GameObject> PoliceManObject, PoliceManObjectB;  // the officers out now
    bool Once = false;        // the arrival has happened
    bool OnPursuit = false;   // sent by the wanted level; never cleared
    bool DualPolice = false;  // a second officer gets out
    bool PoliceOut = false;
    bool TransformerPolice = false;  // turns into a robot on arrival

    void InitiatePoliceman();
    void AIEnable();  // the officers' own behaviour moves them from now on
    void DeadWithoutFight();
    // Takes the officers off the street (a reset or a withdrawal of their car).
    void RecallOfficers();

    static void Publish(Publisher<PoliceCarAI>& p);

protected:
    void Awake() override;
    void Update() override;
    void OnTriggerStay(Collider& other) override;

private:
    bool offMeshReported_ = false;  // "NOT ON NAVMESH" written for the current spell off the mesh
};

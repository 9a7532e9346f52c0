// The walker of every pedestrian and traffic car: turns toward its
// destination and moves forward at its cruising speed, slower for a few
// frames after a stop, until the destination is within StopDistance.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Mathf.h"

class CharacterNavigationController : public Component {
public:
    float MovementSpeed = 1;       // cruising speed, units per second
    float StartingSpeed = 0;       // speed at the start of a pull-away
    float RotationSpeed = 360;     // degrees per second
    float StopDistance = 0.5f;     // horizontal distance at which the destination counts as reached
    Vector3 Destination{0};
    bool ReachedDestination = false;
    bool HurdleAhead = false;      // something blocks the way: stand still
    bool Stopped = false;          // pulling away after a stop
    int StopToMaxSpeedAccelaerationDelay = 30;  // in the scene: frames of a pull-away; then the counter
    int _StopToMaxSpeedAccelerationDelay = 0;
    bool EngineRunning = true;

    void SetDestination(Vector3 destination);
    void KillPower();     // stops the walker until RestartPower
    void RestartPower();  // on again, unblocked, with a fresh pull-away length
    void Brakes();        // a pull-away follows
    void ResetAccelerationDelay();

    // The speed of the last frame's move (0 while standing), for the walk cycle.
    float CurrentSpeed = 0;

    static void Publish(Publisher<CharacterNavigationController>& p);

protected:
    void Awake() override;
    void Update() override;
};

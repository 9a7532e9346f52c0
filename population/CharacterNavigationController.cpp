/*
 * Walks an object toward Destination, one step a frame. The public calls just set flags and
 * counters, which the next Update reads: it stands still when the engine is off, a hurdle is ahead
 * or the destination is reached, and otherwise turns by a limited angle and steps along the new
 * heading. Brakes sets Stopped, which slows the following steps until the delay counter runs out.
 */
#include "population/CharacterNavigationController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void CharacterNavigationController::Awake() {
    // Update counts the public field down, so its scene value is saved here for
    // ResetAccelerationDelay to restore.
    _StopToMaxSpeedAccelerationDelay = StopToMaxSpeedAccelaerationDelay;
}

void CharacterNavigationController::SetDestination(Vector3 destination) {
    Destination = destination;
    ReachedDestination = false;
}

void CharacterNavigationController::KillPower() { EngineRunning = false; }

void CharacterNavigationController::RestartPower() {
    EngineRunning = true;
    HurdleAhead = false;
    Stopped = false;
    ResetAccelerationDelay();
}

void CharacterNavigationController::Brakes() {
    Stopped = true;
    ResetAccelerationDelay();
}

void CharacterNavigationController::ResetAccelerationDelay() {
    StopToMaxSpeedAccelaerationDelay = _StopToMaxSpeedAccelerationDelay;
}

void CharacterNavigationController::Update() {
    // Zeroed first, so that every early return below reports a standing walker.
    CurrentSpeed = 0;
    Transform& t = transform();
    const Vector3 position = t.Position();
    if (!EngineRunning || HurdleAhead) return;
    // Standing on its destination (a member the respawn put on its waypoint) is
    // having reached it: otherwise it would wait there for ever.
    if (position == Destination) {
        ReachedDestination = true;
        return;
    }

    Vector3 toward = Destination - position;
    // Height is ignored: a destination straight above or below counts as reached.
    toward.y = 0;
    // With a StopDistance above zero this also keeps a zero-length direction away from
    // LookRotation.
    if (Vec3::Magnitude(toward) < StopDistance) {
        ReachedDestination = true;
        return;
    }
    ReachedDestination = false;
    const float dt = Time::deltaTime();
    // The turn is capped per frame: 360 degrees a second over 0.02 seconds allows 7.2 degrees, so
    // a sharp change of direction is walked as a curve.
    Quaternion heading = Quat::RotateTowards(t.Rotation(), Quat::LookRotation(toward), RotationSpeed * dt);

    float speed = MovementSpeed;
    if (Stopped) {
        // An eighth of the way from starting to cruising speed: 0 and 1 give 0.125.
        speed = StartingSpeed + 0.125f * (MovementSpeed - StartingSpeed);
        // A delay of 30 gives 30 slow frames; the frame that reaches zero still moves at the slow
        // speed chosen above.
        if (--StopToMaxSpeedAccelaerationDelay <= 0) Stopped = false;
    }
    // The turn and the step as one change of the transform.
    t.SetPositionAndRotation(position + glm::normalize(heading) * Vec3::forward * (speed * dt), heading);
    CurrentSpeed = speed;
}

void CharacterNavigationController::Publish(Publisher<CharacterNavigationController>& p) {
    p.Op("KillPower", &CharacterNavigationController::KillPower)
        .Op("RestartPower", &CharacterNavigationController::RestartPower)
        .Op("Brakes", &CharacterNavigationController::Brakes)
        .Op("ResetAccelerationDelay", &CharacterNavigationController::ResetAccelerationDelay)
        .Field("MovementSpeed", &CharacterNavigationController::MovementSpeed)
        .Field("StartingSpeed", &CharacterNavigationController::StartingSpeed)
        .Field("RotationSpeed", &CharacterNavigationController::RotationSpeed)
        .Field("StopDistance", &CharacterNavigationController::StopDistance)
        .Field("Destination", &CharacterNavigationController::Destination)
        .Field("ReachedDestination", &CharacterNavigationController::ReachedDestination)
        .Field("HurdleAhead", &CharacterNavigationController::HurdleAhead)
        .Field("Stopped", &CharacterNavigationController::Stopped)
        .Field("StopToMaxSpeedAccelaerationDelay", &CharacterNavigationController::StopToMaxSpeedAccelaerationDelay)
        .Field("EngineRunning", &CharacterNavigationController::EngineRunning);
}

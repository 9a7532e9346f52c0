/*
 * Steers a flier's rigidbody by velocity at each physics step toward a point above the player, and
 * leaves it to gravity once FlyingTankHealth marks it dead. Without an active player the velocity
 * stays as it was.
 */
#include "enemies/FlyingEnemyFlight.h"

#include <algorithm>

#include "enemies/FlyingTankHealth.h"
#include "enemies/hunters/EnemyGun.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody.h"

void FlyingEnemyFlight::FixedUpdate() {
    const FlyingTankHealth* health = GetComponent<FlyingTankHealth>();
    Rigidbody* body = GetComponent<Rigidbody>();
    GameObject* player = HuntedPlayer();
    if (!body) return;
    const bool wrecked = health && health->IsDead;
    // Written on every step, so a flier back from the pool sheds the gravity it had as a wreck.
    body->useGravity = wrecked;
    if (!player || wrecked) return;
    const Vector3 here = transform().Position();
    const Vector3 target = player->transform.Position() + Vector3(0, HoverAbove, 0);
    const Vector3 toward = target - here;
    const float distance = Vec3::Magnitude(toward);
    Vector3 wanted = Vec3::zero;
    if (distance > StandOff) wanted = toward * (Speed / distance);
    // Capped at 1 so that a long step cannot overshoot the wanted velocity; at Steering 3, a 0.02
    // s step closes 0.06 of the gap.
    const float blend = std::min(1.0f, Steering * Time::fixedDeltaTime());
    body->velocity = Vec3::Lerp(body->velocity, wanted, blend);
    // Within 1 cm of the player there is no usable direction to look in, so the old facing stays.
    if (Vec3::SqrMagnitude(player->transform.Position() - here) > 1e-4f) transform().LookAt(player->transform.Position());
}

void FlyingEnemyFlight::Publish(Publisher<FlyingEnemyFlight>& p) {
    p.Field("Speed", &FlyingEnemyFlight::Speed)
        .Field("StandOff", &FlyingEnemyFlight::StandOff)
        .Field("HoverAbove", &FlyingEnemyFlight::HoverAbove)
        .Field("Steering", &FlyingEnemyFlight::Steering);
}

/*
 * Passes the touched target to the shared DamageOneTarget with the smash's damage and rules,
 * leaving the window to the base class.
 */
#include "combat/SmashCollider.h"

#include "combat/DamageTargets.h"
#include "combat/StrikeReactions.h"

namespace {
// A smashed car's wheels stop turning.
void StopWheels(GameObject& car) {
    // Without a TrafficCarWheelRotator on the car or a parent, this does nothing.
    SetVictimFlag(car, "TrafficCarWheelRotator", "WheelStop", true);
}
constexpr strike::DamageRules kSmash{false, StopWheels, strike::EnemyHit::HealthAndCreature};
}  // namespace

bool SmashCollider::Hit(GameObject& target, bool entry) {
    return strike::DamageOneTarget(target, SmashDamage, entry, kSmash);
}

void SmashCollider::Publish(Publisher<SmashCollider>& p) {
    p.Inherit<OncePerWindowHit>().Field("SmashDamage", &SmashCollider::SmashDamage);
}

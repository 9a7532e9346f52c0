/*
 * Passes the touched target to the shared DamageOneTarget with the energy ball's damage and rules;
 * the base class decides when Hit runs, and a true result uses up the window.
 */
#include "combat/EnergyCollider.h"

#include "combat/DamageTargets.h"
#include "combat/StrikeReactions.h"

namespace {
// A car struck by the ball loses its wheels' power.
void CutWheelPower(GameObject& car) {
    // A car without this component is left as it is, since CallVictim then just returns false.
    CallVictim(car, "TrafficCarWheelRotator", "ToggleWheelPower", false);
}
constexpr strike::DamageRules kEnergy{true, CutWheelPower, strike::EnemyHit::HealthOnly};
}  // namespace

bool EnergyCollider::Hit(GameObject& target, bool entry) {
    return strike::DamageOneTarget(target, EnergyDamage, entry, kEnergy);
}

void EnergyCollider::Publish(Publisher<EnergyCollider>& p) {
    p.Inherit<OncePerWindowHit>().Field("EnergyDamage", &EnergyCollider::EnergyDamage);
}

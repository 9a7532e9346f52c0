/*
 * Passes colliders that enter or leave the stand's trigger to RideInPrompt with this stand's own
 * button and panel, so several stands can prompt separately whichever one Instance holds.
 */
#include "forms/RickshawInstitate.h"

#include "forms/RideInPrompt.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

void RickshawInstitate::OnTriggerEnter(Collider& other) {
    RideInPrompt::OnEnter(other, RickshawRideIn, RickshawConfirm);
}

void RickshawInstitate::OnTriggerExit(Collider& other) {
    RideInPrompt::OnExit(other, RickshawRideIn, RickshawConfirm);
}

void RickshawInstitate::Publish(Publisher<RickshawInstitate>& p) {
    p.Field("RickshawRideIn", &RickshawInstitate::RickshawRideIn)
        .Field("RickshawConfirm", &RickshawInstitate::RickshawConfirm);
}

/*
 * Hands both trigger events to RideInPrompt with the same button and panel, so leaving acts on the
 * very pair that entering did.
 */
#include "forms/BikeInstitate.h"

#include "forms/RideInPrompt.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

void BikeInstitate::OnTriggerEnter(Collider& other) { RideInPrompt::OnEnter(other, BikeRideIn, bikeConfirm); }

void BikeInstitate::OnTriggerExit(Collider& other) { RideInPrompt::OnExit(other, BikeRideIn, bikeConfirm); }

void BikeInstitate::Publish(Publisher<BikeInstitate>& p) {
    p.Field("BikeRideIn", &BikeInstitate::BikeRideIn).Field("bikeConfirm", &BikeInstitate::bikeConfirm);
}

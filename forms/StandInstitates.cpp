/*
 * Registers each stand's button and panel under a string name, spelled here exactly as the member,
 * so renaming a member leaves its published name unchanged.
 */
#include "forms/BikeInstitate.h"
#include "forms/RickshawInstitate.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

void BikeInstitate::Publish(Publisher<BikeInstitate>& p) {
    p.Field("BikeRideIn", &BikeInstitate::BikeRideIn).Field("bikeConfirm", &BikeInstitate::bikeConfirm);
}

void RickshawInstitate::Publish(Publisher<RickshawInstitate>& p) {
    p.Field("RickshawRideIn", &RickshawInstitate::RickshawRideIn)
        .Field("RickshawConfirm", &RickshawInstitate::RickshawConfirm);
}

/*
 * Passes the panel's state on to the persistent timer, and does nothing without one.
 */
#include "timers/OpacitySetter.h"

#include "timers/GlobalTimer.h"

void OpacitySetter::OnEnable() {
    if (GlobalTimer::Instance) GlobalTimer::Instance->EnableDisableTimerImage(false);
}

void OpacitySetter::OnDisable() {
    if (GlobalTimer::Instance) GlobalTimer::Instance->EnableDisableTimerImage(true);
}

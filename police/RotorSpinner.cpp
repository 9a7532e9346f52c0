/*
 * Adds the frame's share of the turn to the local rotation: 359 over 0.02 seconds is 7.18 degrees.
 */
#include "police/RotorSpinner.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void RotorSpinner::Update() {
    if (Speed == 0) return;
    transform().SetLocalRotation(transform().LocalRotation() * Quat::AngleAxis(Speed * Time::deltaTime(), Vec3::up));
}

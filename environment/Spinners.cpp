/*
 * Scales both turns by frame time, so their speed does not depend on the frame rate.
 */
#include "environment/Spinners.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void Rotate::Start() { angle = transform().EulerAngles(); }

void Rotate::Update() {
    angle.y += 100 * Time::deltaTime();
    transform().SetEulerAngles(angle);
}

void Rotator::Update() {
    Transform& t = transform();
    // The pivot is its own position, so it spins without moving.
    t.RotateAround(t.Position(), t.Up(), Speed * Time::deltaTime());
}

void Rotator::Publish(Publisher<Rotator>& p) { p.Field("Speed", &Rotator::Speed); }

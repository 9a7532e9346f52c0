// What every car of the city does the same way when it is hurt: police units
// and traffic cars alike smoke, spin after a blow and count a hit's damage in
// whole points.
#pragma once
#include "platform/engine/Mathf.h"
#include "platform/engine/Object.h"

class GameObject;
class Transform;

namespace vehicle {
// Light smoke while hurt, heavy at or below `lowHealth`, none once health is gone.
void ShowDamageSmoke(const Ref<GameObject>& light, const Ref<GameObject>& heavy, int health, int lowHealth);

// The strength and axis of one spin after a blow, drawn afresh each time.
struct SpinDraw {
    float turn = 0, multiplier = 0;  // each in [25, 50]
    int axis = 0;                    // 0 up, 1 right, 2 forward
};
SpinDraw DrawSpin();
// The axis a spin turns about: forward (2), right (1) or up (anything else).
Vector3 SpinAxis(const Transform& t, int axis);

// A hit record's damage toward zero, held to what an int holds.
int WholeDamage(float damage);
}  // namespace vehicle

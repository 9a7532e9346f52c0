/*
 * Turns by Speed on every Update, unscaled by frame time, so the spin follows the frame rate.
 */
#include "forms/vehicles/SpinningParts.h"

#include "platform/engine/GameObject.h"

void Tyre_Rotate::Update() { transform().Rotate(Vec3::left, static_cast<float>(Speed)); }
void Wings_Rotate::Update() { transform().Rotate(Vec3::up, Speed); }
void Wings_RotateHeli::Update() { transform().Rotate(Vec3::forward, Speed); }

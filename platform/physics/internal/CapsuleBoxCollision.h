// Capsule against box contacts worked out exactly, for the pair that every
// walking character has with the pavement under it. Private to platform/physics.
#pragma once

class btCollisionDispatcher;

namespace physics {
// Capsule-box pairs of this dispatcher use the exact contact from now on.
void UseExactCapsuleBoxContacts(btCollisionDispatcher& dispatcher);
}  // namespace physics

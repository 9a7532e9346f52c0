// Contacts of simple shape pairs worked out exactly, in place of Bullet's
// general convex test (GJK), for the pairs a city of walking characters meets
// most: capsules on the pavement, spheres on boxes, sphere triggers around
// capsules. Private to platform/physics.
#pragma once

class btCollisionDispatcher;

namespace physics {
// Pairs of these kinds in this dispatcher use the exact contact from now on.
void UseExactCapsuleBoxContacts(btCollisionDispatcher& dispatcher);
void UseExactSphereCapsuleContacts(btCollisionDispatcher& dispatcher);
void UseExactSphereBoxContacts(btCollisionDispatcher& dispatcher);
}  // namespace physics

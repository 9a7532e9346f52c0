// The layers the controller's probes see: ground checks, camera pull-in, aim
// and bullets all pass through the player's own colliders.
#pragma once
#include "platform/physics/Layers.h"

namespace ThirdPersonLayers {
inline constexpr int World = ~(LayerMask::Of(Layers::Player) | LayerMask::Of(Layers::IgnoreRaycast));
}  // namespace ThirdPersonLayers

// The textures a material can name. Ours are flat tints: a renderer whose
// material's main texture ("_MainTex") is registered here is drawn in that
// texture's colour instead of its own paint, so swapping a skin's texture on a
// shared material repaints every part that wears it.
#pragma once
#include <optional>
#include <string>

#include "platform/engine/Color.h"

namespace Textures {
// Registers (or replaces) the texture `name` as a flat colour.
void Register(const std::string& name, Color tint);
// The colour of a registered texture; none for a name nobody registered.
std::optional<Color> Find(const std::string& name);
}  // namespace Textures

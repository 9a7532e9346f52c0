/*
 * Turns layer names into numbers and masks, and numbers back into names, all through one table of
 * 32 entries built at its first use.
 */
#include "platform/physics/Layers.h"

#include <array>

namespace {
// Every layer name of the game, by number.
const std::array<const char*, 32>& Names() {
    static const std::array<const char*, 32> names = [] {
        std::array<const char*, 32> n{};
        // The value-initialised pointers are null; the name comparison and the conversion to
        // std::string both need a real string in every entry.
        n.fill("");
        n[Layers::Default] = "Default";
        n[Layers::TransparentFX] = "TransparentFX";
        n[Layers::IgnoreRaycast] = "Ignore Raycast";
        n[Layers::Water] = "Water";
        n[Layers::UI] = "UI";
        n[Layers::Player] = "Player";
        n[Layers::Enemy] = "Enemy";
        n[Layers::NPC] = "NPC";
        n[Layers::Vehicle] = "Vehicle";
        n[Layers::Ground] = "Ground";
        n[Layers::Building] = "Building";
        n[Layers::Projectile] = "Projectile";
        n[Layers::MiniMap] = "MiniMap";
        n[Layers::CarSensor] = "CarSensor";
        return n;
    }();
    return names;
}
}  // namespace

namespace LayerMask {
int NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < 32; ++i)
        if (name == names[i]) return i;
    return -1;
}

std::string LayerToName(int layer) { return layer >= 0 && layer < 32 ? Names()[layer] : ""; }

int GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // An unknown name comes back as -1, for which Of gives 0, so the mask stays as it was. Player
    // (8) and Enemy (9) give 256 | 512 = 768.
    for (auto name : names) mask |= Of(NameToLayer(name));
    return mask;
}
}  // namespace LayerMask

// Object layers (GameObject::layer, 0..31) and the masks built from them. The
// names live in one table (Layers.cpp); a mask is a plain int with one bit a layer.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace LayerMask {
inline constexpr int Everything = ~0;
inline constexpr int Nothing = 0;

// The layer of a name, or -1 when no layer has it.
int NameToLayer(std::string_view name);
// The name of a layer, or "" for an unnamed or out-of-range layer.
std::string LayerToName(int layer);
// The mask of the named layers; unknown names add nothing.
int GetMask(std::initializer_list<std::string_view> names);
inline constexpr int Of(int layer) { return layer >= 0 && layer < 32 ? (1 << layer) : 0; }
inline constexpr bool Contains(int mask, int layer) { return (mask & Of(layer)) != 0; }
}  // namespace LayerMask

// The layers the game uses by number.
namespace Layers {
inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int IgnoreRaycast = 2;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int Player = 8;
inline constexpr int Enemy = 9;
inline constexpr int NPC = 10;
inline constexpr int Vehicle = 11;
inline constexpr int Ground = 12;
inline constexpr int Building = 13;
inline constexpr int Projectile = 14;
inline constexpr int MiniMap = 15;
inline constexpr int CarSensor = 16;  // traffic cars' sensors: they sense only cars and enemies
}  // namespace Layers

// Navigation areas: an index (0..15), its name and its bit in an area mask.
// The table lives in NavMeshAreas.cpp; a mask is a plain int.
#pragma once
#include <string>
#include <string_view>

namespace NavMeshAreas {
inline constexpr int Walkable = 0;
inline constexpr int NotWalkable = 1;  // left out of the mesh
inline constexpr int Jump = 2;
inline constexpr int Road = 3;
inline constexpr int Sidewalk = 4;
inline constexpr int MapNavigationStatic = 5;
inline constexpr int Count = 16;  // areas a mask can name

// The index of a name, or -1 when no area has it.
int IndexOf(std::string_view name);
// The name of an index, or "" when the index is unnamed.
std::string NameOf(int area);
inline constexpr int MaskOf(int area) { return area >= 0 && area < Count ? (1 << area) : 0; }
}  // namespace NavMeshAreas

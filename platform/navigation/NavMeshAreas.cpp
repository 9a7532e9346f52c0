/*
 * Translates between navigation area names and indices. Both directions read one table, filled on
 * first use and unchanged afterwards.
 */
#include "platform/navigation/NavMeshAreas.h"

#include <array>

namespace {
// Every navigation area of the game, by index.
const std::array<const char*, NavMeshAreas::Count>& Names() {
    static const std::array<const char*, NavMeshAreas::Count> names = [] {
        std::array<const char*, NavMeshAreas::Count> n{};
        // Filled first so that indices 6 to 15 hold no null pointer, which neither the comparison
        // in IndexOf nor the std::string in NameOf could take.
        n.fill("");
        n[NavMeshAreas::Walkable] = "Walkable";
        n[NavMeshAreas::NotWalkable] = "Not Walkable";
        n[NavMeshAreas::Jump] = "Jump";
        n[NavMeshAreas::Road] = "Road";
        n[NavMeshAreas::Sidewalk] = "Sidewalk";
        n[NavMeshAreas::MapNavigationStatic] = "MapNavigationStatic";
        return n;
    }();
    return names;
}
}  // namespace

namespace NavMeshAreas {
int IndexOf(std::string_view name) {
    if (name.empty()) return -1;
    const auto& names = Names();
    // The match is exact: "road" does not find "Road".
    for (int i = 0; i < Count; ++i)
        if (name == names[i]) return i;
    return -1;
}

std::string NameOf(int area) { return area >= 0 && area < Count ? Names()[area] : ""; }
}  // namespace NavMeshAreas

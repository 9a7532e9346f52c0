#include "platform/render/Textures.h"

#include <map>

namespace {
// Textures are assets by name, shared by every world, as the materials that name them are.
std::map<std::string, Color>& Library() {
    static std::map<std::string, Color> library;
    return library;
}
}  // namespace

void Textures::Register(const std::string& name, Color tint) {
    Library()[name] = tint;
}

std::optional<Color> Textures::Find(const std::string& name) {
    auto it = Library().find(name);
    if (it == Library().end()) return std::nullopt;
    return it->second;
}

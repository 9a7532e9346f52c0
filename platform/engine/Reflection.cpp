/*
 * Holds the parts of reflection that need no template or need the full Component and GameObject
 * types: lookups by name, readable class names, and the helpers that the header's templates call.
 */
#include "platform/engine/Reflection.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "no argument";
        case ArgKind::Int: return "an int";
        case ArgKind::Float: return "a float";
        case ArgKind::Bool: return "a bool";
        case ArgKind::String: return "a string";
        case ArgKind::Object: return "an object";
    }
    return "?";
}

const OperationInfo* ClassInfo::FindOperation(const std::string& op) const {
    auto it = operations.find(op);
    return it == operations.end() ? nullptr : &it->second;
}

// The first field of a name wins, whereas publishing an operation again replaces the earlier one.
const FieldInfo* ClassInfo::FindField(const std::string& field) const {
    for (auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

namespace reflection {
std::string Demangle(const char* mangled) {
    int status = 0;
    // The result is allocated with malloc, hence the free below, which accepts null; on failure
    // the mangled name is used.
    char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && out) ? out : mangled;
    std::free(out);
    return name;
}

void StartFromOperation(Component& owner, Coroutine&& routine) { owner.StartCoroutine(std::move(routine)); }

// A component goes by its object's name; null fails both casts and gives an empty string.
std::string ObjectName(const Object* object) {
    if (auto* go = dynamic_cast<const GameObject*>(object)) return go->name;
    if (auto* c = dynamic_cast<const Component*>(object)) return c->gameObject->name;
    return "";
}
}  // namespace reflection

/*
 * Calls an operation that a component class publishes, found by target and operation name, with a
 * JSON value as its argument. CallNamedOperation first settles who answers: an object found by the
 * target name, or else a component found by class name. It then reads the kind of argument that
 * operation declares and has ToOpArg convert the JSON to it. The call comes last, so any returned
 * message means that nothing was called.
 */
#include "app/script/OperationCall.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "platform/engine/World.h"

namespace {
// The script's JSON argument as the operation's kind takes it, or why not.
std::string ToOpArg(World& world, ArgKind kind, const nlohmann::json* arg, OpArg& out) {
    // Only the pointer is tested, so a JSON null that is passed in still counts as an argument and
    // is refused.
    if (kind == ArgKind::None) {
        if (arg) return "takes no argument";
        out = std::monostate{};
        return "";
    }
    std::string wants = std::string("takes ") + ArgKindName(kind) + " \"arg\"";
    if (!arg) return wants;
    switch (kind) {
        case ArgKind::Int: {
            // Read wide and checked: a value past the int range, or with a fraction, is no int.
            if (!arg->is_number()) return wants;
            double v = arg->get<double>();
            if (arg->is_number_unsigned() && arg->get<uint64_t>() > static_cast<uint64_t>(INT_MAX))
                return wants + ", got " + arg->dump() + " (beyond the 32-bit range)";
            if (arg->is_number_integer() && !arg->is_number_unsigned()) v = static_cast<double>(arg->get<int64_t>());
            if (!(v >= INT_MIN && v <= INT_MAX)) return wants + ", got " + arg->dump() + " (beyond the 32-bit range)";
            // A number written as 2.0 passes and becomes 2, while 2.5 is refused rather than
            // rounded.
            if (std::floor(v) != v) return wants + ", got " + arg->dump() + " (not a whole number)";
            out = static_cast<int>(v);
            return "";
        }
        case ArgKind::Float: {
            if (!arg->is_number()) return wants;
            double v = arg->get<double>();
            // The negated comparison also refuses a NaN, which a plain greater-than test would let
            // through. 1e39 is refused, since a float ends near 3.4e38.
            if (!(std::abs(v) <= FLT_MAX)) return wants + ", got " + arg->dump() + " (beyond the range of a float)";
            out = static_cast<float>(v);
            return "";
        }
        case ArgKind::Bool:
            if (!arg->is_boolean()) return wants;
            out = arg->get<bool>();
            return "";
        case ArgKind::String:
            if (!arg->is_string()) return wants;
            out = arg->get<std::string>();
            return "";
        case ArgKind::Object: {
            if (!arg->is_string()) return wants + " (an object's name)";
            GameObject* object = world.Find(arg->get<std::string>());
            if (!object) return wants + ": no active object named '" + arg->get<std::string>() + "'";
            out = object;
            return "";
        }
        case ArgKind::None:
            break;
    }
    return wants;
}

}  // namespace

std::string CallNamedOperation(World& world, const std::string& target, const std::string& operation,
                               const nlohmann::json* arg) {
    GameObject* object = world.Find(target);
    Component* publisher = nullptr;
    // An object's name wins over a class name. Once an object is found, a missing operation is an
    // error and the class lookup is not tried.
    if (object) {
        for (const auto& c : object->Components())
            if (c->IsAlive() && c->Class().FindOperation(operation)) {
                // The first live component that publishes the operation decides the argument's
                // kind for the whole message.
                publisher = c.get();
                break;
            }
        if (!publisher)
            return "object '" + target + "' has no component with an operation named '" + operation + "'";
    } else {
        publisher = world.FindComponentByClass(target);
        if (!publisher) return "no active object or component class named '" + target + "'";
        if (!publisher->Class().FindOperation(operation))
            return "class " + target + " has no operation named '" + operation + "'";
    }
    OpArg value;
    const OperationInfo* info = publisher->Class().FindOperation(operation);
    if (std::string error = ToOpArg(world, info->kind, arg, value); !error.empty())
        return target + "." + operation + " " + error;
    // An object's operation reaches every component of it that publishes it, as a button's does.
    if (object)
        object->SendMessage(operation, value);
    else
        publisher->CallOperation(operation, value);
    return "";
}

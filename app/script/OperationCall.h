// Calling a published operation by "Target.Operation": the target is an active
// object's name (every component of it that publishes the operation is called)
// or else a component class name (the first active component of that class).
#pragma once
#include <nlohmann/json.hpp>
#include <string>

class World;

// Empty when the call was made; otherwise why it could not be.
// `arg` is null for a call without an argument.
std::string CallNamedOperation(World& world, const std::string& target, const std::string& operation,
                               const nlohmann::json* arg);

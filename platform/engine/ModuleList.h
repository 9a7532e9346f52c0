// The world's engine services, one of each kind, kept in the order declared in
// ModuleOrder.h (then the order first asked for, among equals).
#pragma once
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/engine/Module.h"

class ModuleList {
public:
    Module* Find(std::type_index kind) const;
    void Add(std::type_index kind, std::unique_ptr<Module> module, int rank);
    // A snapshot: a module made during a pass takes part from the next one.
    std::vector<Module*> Now() const;
    void Clear();

private:
    std::vector<std::unique_ptr<Module>> modules_;
    std::vector<int> ranks_;
    std::map<std::type_index, Module*> index_;
};

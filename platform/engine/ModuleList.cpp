/*
 * Owns the modules in modules_, with ranks_ running parallel to it and index_ holding plain
 * pointers for lookup by kind.
 */
#include "platform/engine/ModuleList.h"

#include <algorithm>

Module* ModuleList::Find(std::type_index kind) const {
    auto it = index_.find(kind);
    return it == index_.end() ? nullptr : it->second;
}

void ModuleList::Add(std::type_index kind, std::unique_ptr<Module> module, int rank) {
    // The pointer is taken before the move below empties module.
    index_[kind] = module.get();
    // upper_bound lands after equal ranks: adding rank 1 to {0, 1, 100} gives offset 2.
    auto at = std::upper_bound(ranks_.begin(), ranks_.end(), rank);
    const auto offset = at - ranks_.begin();
    ranks_.insert(at, rank);
    modules_.insert(modules_.begin() + offset, std::move(module));
}

std::vector<Module*> ModuleList::Now() const {
    std::vector<Module*> out;
    out.reserve(modules_.size());
    for (auto& m : modules_) out.push_back(m.get());
    return out;
}

void ModuleList::Clear() {
    modules_.clear();
    ranks_.clear();
    index_.clear();
}

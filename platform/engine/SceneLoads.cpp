/*
 * Holds the builders by index and a queue of loads, and settles the queue once a frame. Requests
 * only join the queue when their index is registered. TakeDue then ages the async ones, picks a
 * winner and moves it and those before it into a Due. Complete takes that Due and finishes the
 * operations that asked for the winning scene.
 */
#include "platform/engine/SceneLoads.h"

#include <algorithm>

#include "platform/engine/Log.h"

void SceneLoads::Register(int buildIndex, const std::string& name, SceneManager::Builder builder) {
    scenes_[buildIndex] = {name, std::move(builder)};
}

int SceneLoads::IndexOf(const std::string& name) const {
    // The map runs in ascending index order, so a name registered twice gives the lowest index.
    for (auto& [index, entry] : scenes_)
        if (entry.name == name) return index;
    return -1;
}

namespace {
void LogUnknown(int buildIndex) {
    Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " is not registered");
}
}  // namespace

bool SceneLoads::Request(int buildIndex) {
    if (!Has(buildIndex)) {
        LogUnknown(buildIndex);
        return false;
    }
    requests_.push_back({buildIndex, nullptr});
    return true;
}

std::shared_ptr<AsyncOperation> SceneLoads::RequestAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    if (!Has(buildIndex)) {
        LogUnknown(buildIndex);
        return op;  // never progresses
    }
    requests_.push_back({buildIndex, op});
    return op;
}

SceneLoads::Due SceneLoads::TakeDue() {
    int chosen = -1;  // the last request asked for that is ready wins
    // The walk goes on past a ready request, since each async load must age one frame per call.
    // With framesToLoad 5, progress goes 0.2, 0.4 and so on, and the fifth call makes it ready.
    for (size_t i = 0; i < requests_.size(); ++i) {
        LoadRequest& r = requests_[i];
        if (r.op) {
            r.op->framesElapsed++;
            r.op->progress =
                std::min(1.0f, static_cast<float>(r.op->framesElapsed) / std::max(1, r.op->framesToLoad));
        }
        if (!r.op || r.op->progress >= 1.0f) chosen = static_cast<int>(i);
    }
    if (chosen < 0) return {};
    Due due;
    // With an unready async A, a plain B and an unready async C queued, chosen is 1: A and B
    // leave, C stays and keeps its progress.
    due.met.assign(requests_.begin(), requests_.begin() + chosen + 1);
    requests_.erase(requests_.begin(), requests_.begin() + chosen + 1);
    due.buildIndex = due.met.back().buildIndex;
    for (const LoadRequest& r : due.met)
        if (r.buildIndex != due.buildIndex)
            Debug::Log("Scene load of '" + NameOf(r.buildIndex) + "' replaced by the later load of '" +
                       NameOf(due.buildIndex) + "'");
    return due;
}

void SceneLoads::Complete(const Due& due) {
    for (const LoadRequest& r : due.met)
        if (r.op && r.buildIndex == due.buildIndex) {
            r.op->progress = 1.0f;
            r.op->isDone = true;
        }
}

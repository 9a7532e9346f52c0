// The scene registry (builders by build index and name) and the loads asked
// for, in the order asked. At the end of a frame the last ready request wins;
// the requests asked before it end with it (met when they were for the same
// scene, replaced with a log line when not); later async loads go on.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Scenes.h"

class SceneLoads {
public:
    void Register(int buildIndex, const std::string& name, SceneManager::Builder builder);
    int IndexOf(const std::string& name) const;  // -1 when unknown
    bool Has(int buildIndex) const { return scenes_.count(buildIndex) > 0; }
    const std::string& NameOf(int buildIndex) const { return scenes_.at(buildIndex).name; }
    SceneManager::Builder BuilderOf(int buildIndex) const { return scenes_.at(buildIndex).builder; }

    // An unknown scene is a log line: false, or an operation that never progresses.
    bool Request(int buildIndex);
    std::shared_ptr<AsyncOperation> RequestAsync(int buildIndex);

    struct LoadRequest {
        int buildIndex;
        std::shared_ptr<AsyncOperation> op;  // null: a load at the end of this frame
    };
    struct Due {
        int buildIndex = -1;  // -1: nothing to load this frame
        std::vector<LoadRequest> met;  // the requests this load ends
    };
    // Advances the async loads one frame and takes the load that is due, if any.
    Due TakeDue();
    // The async requests the load met are done.
    static void Complete(const Due& due);

private:
    struct Entry {
        std::string name;
        SceneManager::Builder builder;
    };
    std::map<int, Entry> scenes_;
    std::vector<LoadRequest> requests_;  // in the order asked for
};

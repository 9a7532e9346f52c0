/*
 * Forwards scene calls to the current world, which must exist because no function here checks for
 * one. The overloads that take a name turn it into an index first and then use the index overload,
 * so both ways end in the same request.
 */
#include "platform/engine/Scenes.h"

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace SceneManager {
void Register(int buildIndex, const std::string& name, Builder builder) {
    World::Current()->RegisterScene(buildIndex, name, std::move(builder));
}

bool Exists(int buildIndex) { return World::Current()->HasScene(buildIndex); }
bool Exists(const std::string& name) { return IndexOf(name) >= 0; }
int IndexOf(const std::string& name) { return World::Current()->SceneIndexOf(name); }

void LoadScene(int buildIndex) { World::Current()->RequestLoad(buildIndex); }

void LoadScene(const std::string& name) {
    int index = IndexOf(name);
    // Stops here so that the log names the scene; the index overload could only report -1.
    if (index < 0) {
        Debug::LogError("Scene '" + name + "' is not registered");
        return;
    }
    LoadScene(index);
}

std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex) {
    return World::Current()->RequestLoadAsync(buildIndex);
}

std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name) {
    int index = IndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + name + "' is not registered");
        // This operation is in no queue, so callers get a pointer they can poll, but its progress
        // stays 0.
        return std::make_shared<AsyncOperation>();
    }
    return LoadSceneAsync(index);
}

std::string ActiveSceneName() { return World::Current()->activeSceneName; }
int ActiveSceneIndex() { return World::Current()->activeSceneIndex; }
Notification& SceneLoaded() { return World::Current()->sceneLoaded; }
}  // namespace SceneManager

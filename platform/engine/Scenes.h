// The scene registry: builders registered by build index and name, loads
// requested now or asynchronously, and the scene-loaded notification.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Notification.h"

struct AsyncOperation {
    float progress = 0;  // 0 to 1 across frames
    bool isDone = false;
    int framesToLoad = 5;  // how many frames the load takes
    int framesElapsed = 0;
};

namespace SceneManager {
using Builder = std::function<void()>;

void Register(int buildIndex, const std::string& name, Builder builder);
bool Exists(int buildIndex);
bool Exists(const std::string& name);
int IndexOf(const std::string& name);  // -1 when unknown
// The scene replaces the current one at the end of this frame. An unknown scene
// is a log line and no load.
void LoadScene(int buildIndex);
void LoadScene(const std::string& name);
std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
std::string ActiveSceneName();
int ActiveSceneIndex();  // -1 before any scene
Notification& SceneLoaded();
}  // namespace SceneManager

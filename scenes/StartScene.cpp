// Build index 0: the store's version mark and the screen setting, the remote-data
// manager (it stays for the whole run), then the splash.
#include "frontend/StartUp.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneParts.h"

void BuildStartScene() {
    // The version mark comes first, before anything else writes the store.
    GameObject& startUp = GameObject::Create("StartUp");
    startUp.AddComponent<DeletePreviousData>();
    startUp.AddComponent<NeverSleepInvoker>();
    MakeRemoteDataManager();
    GameObject& camera = GameObject::Create("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<Camera>().clearFlags = CameraClearFlags::SolidColor;
    MakeLoader(GameScenes::Splash, true);
}

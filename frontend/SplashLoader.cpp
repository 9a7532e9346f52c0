#include "frontend/SplashLoader.h"

#include "frontend/Loading.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void SplashLoader::Start() {
    Loading* loader = Loader.get();
    if (!loader) {
        Debug::LogError("SplashLoader has no loader; the splash cannot move on");
        return;
    }
    loader->DefaultSceneIndex = 2;
    loader->gameObject->SetActive(true);
}

void SplashLoader::Publish(Publisher<SplashLoader>& p) { p.Field("Loader", &SplashLoader::Loader); }

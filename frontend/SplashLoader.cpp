#include "frontend/SplashLoader.h"

#include "frontend/Loading.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Image.h"
#include "session/QuorvaneDataManager.h"

void SplashLoader::Start() {
    if (!Loader) {
        Debug::LogError("SplashLoader has no loader; the splash cannot move on");
        return;
    }
    waitStarted_ = std::chrono::steady_clock::now();
    StartCoroutine(HandOver());
}

bool SplashLoader::RemoteDataPending() const {
    QuorvaneDataManager* remote = QuorvaneDataManager::Instance.get();
    return remote && !remote->RemoteDataSettled;
}

Coroutine SplashLoader::HandOver() {
    // Wall time, not game time: the fetch runs at the network's pace, and a
    // headless run's frames go much faster than that.
    auto waited = [this] {
        return std::chrono::duration<float>(std::chrono::steady_clock::now() - waitStarted_).count();
    };
    if (RemoteDataPending() && WaitingScreen) WaitingScreen->SetActive(true);
    while (RemoteDataPending() && waited() < FetchWaitSeconds) {
        if (Image* bar = WaitingFiller.get()) bar->SetFillAmount(waited() / FetchWaitSeconds);
        // A frame with nothing to do but wait gives the network a millisecond,
        // so a headless run does not spin through game time while it waits.
        if (QuorvaneDataManager* remote = QuorvaneDataManager::Instance.get())
            remote->fetchTask.WaitFor(std::chrono::milliseconds(1));
        co_await WaitForEndOfFrame();
    }
    if (WaitingScreen) WaitingScreen->SetActive(false);
    Loading* loader = Loader.get();
    if (!loader) co_return;
    loader->DefaultSceneIndex = 2;
    loader->gameObject->SetActive(true);
}

void SplashLoader::Publish(Publisher<SplashLoader>& p) {
    p.Field("Loader", &SplashLoader::Loader)
        .Field("FetchWaitSeconds", &SplashLoader::FetchWaitSeconds)
        .Field("WaitingScreen", &SplashLoader::WaitingScreen);
}

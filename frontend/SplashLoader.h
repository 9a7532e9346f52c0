// The splash scene's hand-over: waits for the start's remote game data (the
// fetch done, or FetchWaitSeconds of wall time gone), then loads the intro
// cutscene through its loader. A fetch that lands later still updates the cache.
#pragma once
#include <chrono>

#include "platform/engine/Component.h"

class Image;
class Loading;

class SplashLoader : public Component {
public:
    Ref<Loading> Loader;
    float FetchWaitSeconds = 3;      // the longest the splash waits for the remote data
    Ref<GameObject> WaitingScreen;   // shown while waiting: the loading screen's look
    Ref<Image> WaitingFiller;        // its bar, filled with the time waited

    static void Publish(Publisher<SplashLoader>& p);

protected:
    void Start() override;

private:
    Coroutine HandOver();
    bool RemoteDataPending() const;

    std::chrono::steady_clock::time_point waitStarted_{};
};

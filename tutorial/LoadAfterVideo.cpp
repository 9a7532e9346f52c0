#include "tutorial/LoadAfterVideo.h"

#include "frontend/Loading.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/services/Analytics.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/timeline/PlayableDirector.h"
#include "session/PrefKeys.h"
#include "session/SceneRefs.h"

namespace {
constexpr int kMainMenuIndex = 3;
}

void LoadAfterVideo::Awake() {
    // The intro can be skipped only once it has been watched to its end.
    if (PlayerPrefs::GetInt(PrefKeys::FirstTimeCutScenePlayed, 0) == 1) SetActive(SkipButton, true);
    Time::SetTimeScale(1);
}

void LoadAfterVideo::Start() { Analytics::LogEvent("CutSceneStart"); }

void LoadAfterVideo::OnEnable() {
    if (PlayableDirector* director = playableDirector.get()) {
        listened_ = director;
        subscription_ = director->stopped.Subscribe([this] { IntroStopped(); }, this);
    }
}

void LoadAfterVideo::OnDisable() {
    if (PlayableDirector* director = listened_.get()) director->stopped.Unsubscribe(subscription_);
    listened_ = nullptr;
}

void LoadAfterVideo::IntroStopped() {
    if (SkipPressed) return;  // the skip loads the menu already
    LoadMainMenu();
    // Written and saved at once: a player who quits in the menu has still seen the intro.
    PlayerPrefs::SetInt(PrefKeys::FirstTimeCutScenePlayed, 1);
    PlayerPrefs::Save();
    Analytics::LogEvent("CutSceneEnd");
}

void LoadAfterVideo::Skip() {
    SkipPressed = true;
    LoadMainMenu();
    AudioListener::SetVolume(0);  // the main menu turns it up again
    Analytics::LogEvent("CutSceneSkip");
}

void LoadAfterVideo::LoadMainMenu() {
    Loading* loading = Loader ? Loader->GetComponent<Loading>() : nullptr;
    if (loading) {
        loading->DefaultSceneIndex = kMainMenuIndex;
        Loader->SetActive(true);
    } else {
        Debug::LogError("LoadAfterVideo: no Loader with a Loading component; the main menu cannot load");
    }
    gameObject->SetActive(false);
}

void LoadAfterVideo::Publish(Publisher<LoadAfterVideo>& p) {
    p.Op("Skip", &LoadAfterVideo::Skip).Field("SkipPressed", &LoadAfterVideo::SkipPressed);
}

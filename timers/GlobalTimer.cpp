/*
 * Counts down to the unlocking of the secret mode and runs the screens and scene loads around it.
 * Awake picks the one surviving timer, Start fixes the length and subscribes to scene loads, and
 * Update counts until IsTimerStop is set. From then on the state moves by flags:
 * isSecretModeUnlocked keeps the badge hidden, and isSecretModeCompleted, set on a win, makes
 * OnSceneLoaded begin a new round. Loads pass through LoadScene, whose progress Update shows and
 * whose screen AfterLoadingScene takes down.
 */
#include "timers/GlobalTimer.h"

#include <cmath>
#include <cstdio>

#include "audio/SceneSounds.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/services/Analytics.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "session/QuorvaneDataManager.h"

namespace {
constexpr const char* kSecretModeScene = "SecretMode";

// Unset references are skipped, so a scene may leave out any of the screens.
void Show(const Ref<GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}
}  // namespace

std::string CountdownText(float seconds) {
    // A frame that overshoots zero must not show a negative time.
    long whole = seconds > 0 ? static_cast<long>(std::floor(seconds)) : 0;
    char text[8];
    // Both parts are taken modulo 60, so they have two digits at most and fit the buffer with
    // their terminator. For example 125.7 s gives 125 whole seconds and 02:05, while 3600 s wraps
    // round to 00:00.
    std::snprintf(text, sizeof text, "%02ld:%02ld", (whole / 60) % 60, whole % 60);
    return text;
}

void GlobalTimer::Awake() {
    // The survivor is kept across loads, so a scene that brings its own timer must lose it here,
    // or two countdowns would run.
    if (Instance && Instance.get() != this) {
        Destroy(*gameObject);
        return;
    }
    Instance = this;
    DontDestroyOnLoad(*gameObject);
}

void GlobalTimer::Start() {
    // A rejected copy may still get this call before it is gone; it must not subscribe or move the
    // badge.
    if (Instance.get() != this) return;
    ReadTimerLength();
    currentGlobalTimer = maxGlobalTimer;
    // Started before the remote data came in (a run that begins in a later
    // scene): take their length once they are in, keeping the time already spent.
    QuorvaneDataManager* remote = QuorvaneDataManager::Instance.get();
    if (remote && !remote->RemoteDataSettled) StartCoroutine(ReadTimerLengthWhenSettled());
    // The subscription is made with this as its owner, which is what lets OnDestroy remove it by
    // owner.
    sceneLoadedSubscription_ = SceneManager::SceneLoaded().Subscribe([this] { OnSceneLoaded(); }, this);
    PlaceBadgeForActiveScene(true);
}

void GlobalTimer::ReadTimerLength() {
    QuorvaneDataManager* remote = QuorvaneDataManager::Instance.get();
    int seconds = remote ? remote->_ServerGameData.SecretModeTimer : 0;
    // Without a length the countdown would open the secret mode at once.
    if (seconds <= 0) {
        Debug::LogWarning("Global timer: no SecretModeTimer in the remote data; counting " +
                          std::to_string(static_cast<int>(maxGlobalTimer)) + " s");
        return;
    }
    maxGlobalTimer = static_cast<float>(seconds);
}

Coroutine GlobalTimer::ReadTimerLengthWhenSettled() {
    // The wait also ends if the data manager disappears. ReadTimerLength then keeps the old length
    // and the time left comes out unchanged.
    co_await WaitUntil([] { return !QuorvaneDataManager::Instance || QuorvaneDataManager::Instance->RemoteDataSettled; });
    // A countdown that has already reached zero is left alone; new time here would only disturb
    // the finished state.
    if (IsTimerStop) co_return;
    // Must be worked out before the length is replaced. With 600 s and 590 left, 10 are spent; a
    // remote length of 900 then leaves 890.
    float spent = maxGlobalTimer - currentGlobalTimer;
    ReadTimerLength();
    currentGlobalTimer = maxGlobalTimer - spent;
}

void GlobalTimer::Update() {
    if (Instance.get() != this) return;
    if (!IsTimerStop) {
        currentGlobalTimer -= Time::deltaTime();
        if (TimerText) TimerText->text = CountdownText(currentGlobalTimer);
        if (currentGlobalTimer <= 0) {
            DisableAllSounds();
            Show(modeUnlockedScreen, true);
            ShowBadge(false);
            // Stops the branch from running again, so the unlock happens once per round;
            // OnSceneLoaded clears the flag for the next round.
            IsTimerStop = true;
            isSecretModeUnlocked = true;
        }
    }
    // Outside the countdown's branch, so the loading bar moves on after the timer has stopped.
    if (IsLoading && LoaderSync && LoadingFiller) LoadingFiller->SetFillAmount(LoaderSync->progress);
}

void GlobalTimer::OnDestroy() {
    // A rejected copy must not clear the reference to the timer that is still in use.
    if (Instance.get() != this) return;
    SceneManager::SceneLoaded().UnsubscribeOwner(this);
    Instance = nullptr;
}

void GlobalTimer::OnSceneLoaded() {
    AfterLoadingScene();
    PlaceBadgeForActiveScene(false);
    // Both conditions are needed: loading the secret mode again after a win doesn't restart the
    // countdown, and leaving it without a win keeps the mode unlocked.
    if (SceneManager::ActiveSceneName() != kSecretModeScene && isSecretModeCompleted) {
        isSecretModeUnlocked = false;
        IsTimerStop = false;
        currentGlobalTimer = maxGlobalTimer;
        ShowBadge(true);
        // Cleared last, so that later loads don't set the countdown back to the top again.
        isSecretModeCompleted = false;
    }
}

void GlobalTimer::AfterLoadingScene() {
    Show(pauseScreen, false);
    Show(failedScreen, false);
    Show(completePopUp, false);
    Show(modeUnlockedScreen, false);
    Show(loadingScreen, false);
    // Pausing and failing set the time scale to 0, and RestartGame and Home don't restore it
    // themselves; the loaded scene would otherwise start frozen.
    Time::SetTimeScale(1);
    if (LoadingFiller) LoadingFiller->SetFillAmount(0);
}

void GlobalTimer::LoadScene(int index) {
    // The operation is kept because Update reads its progress for the bar as long as IsLoading is
    // set.
    LoaderSync = SceneManager::LoadSceneAsync(index);
    SetBool(true);
    Show(loadingScreen, true);
}

void GlobalTimer::PauseGame() {
    Show(pauseScreen, true);
    Time::SetTimeScale(0);
}

void GlobalTimer::ResumeGame() {
    Show(pauseScreen, false);
    Show(failedScreen, false);
    Time::SetTimeScale(1);
}

void GlobalTimer::RestartGame() {
    Show(pauseScreen, false);
    Show(failedScreen, false);
    LoadScene(secretModeIndex);
}

void GlobalTimer::Home() {
    Show(pauseScreen, false);
    Show(failedScreen, false);
    LoadScene(homeIndex);
}

void GlobalTimer::LoadMainGamePlay() { LoadScene(gamePlayIndex); }

void GlobalTimer::LoadGamePlayWithTime(float t) { StartCoroutine(WaitThenLoadGamePlay(t)); }

Coroutine GlobalTimer::WaitThenLoadGamePlay(float t) {
    co_await WaitForSecondsRealtime(t);
    LoadMainGamePlay();
}

void GlobalTimer::LoadSecretMode() {
    Analytics::LogEvent("SM_Unlocked_Time");
    LoadScene(secretModeIndex);
}

void GlobalTimer::LoadSecretModeThroughSelection() {
    Analytics::LogEvent("SM_Mode_Selection");
    LoadScene(secretModeIndex);
}

void GlobalTimer::SetBool(bool active) { IsLoading = active; }

void GlobalTimer::OpacityTime(int val) {
    if (_CanvasGroup) _CanvasGroup->alpha = static_cast<float>(val);
}

void GlobalTimer::ShowBadge(bool show) {
    if (TimerImage) TimerImage->gameObject->SetActive(show);
}

// Once the secret mode is unlocked a request to show the badge has no lasting effect: it is hidden
// again straight away. A panel that closes after the unlock therefore can't bring the badge back.
void GlobalTimer::EnableDisableTimerImage(bool state) {
    ShowBadge(state);
    if (isSecretModeUnlocked) ShowBadge(false);
}

void GlobalTimer::PlaceBadge(const RectTransform& at) {
    RectTransform* badge = TimerImage ? TimerImage->rectTransform() : nullptr;
    if (!badge) return;
    // A UI element's place is its layout in the parent, not only its position.
    badge->anchorMin = at.anchorMin;
    badge->anchorMax = at.anchorMax;
    badge->pivot = at.pivot;
    badge->anchoredPosition = at.anchoredPosition;
    badge->transform().SetLocalPosition(at.transform().LocalPosition());
    badge->transform().SetLocalRotation(at.transform().LocalRotation());
}

// Scenes without an anchor leave the badge where it was. If several anchors carry the scene's
// name, the last one with a rectangle decides the place.
void GlobalTimer::PlaceBadgeForActiveScene(bool show) {
    const std::string scene = SceneManager::ActiveSceneName();
    for (const TimerAnchors& anchor : timerImageAnchors) {
        // An anchor whose rectangle is unset is passed over, even when its name matches.
        if (anchor.name != scene || !anchor.RectTrans) continue;
        PlaceBadge(*anchor.RectTrans);
        if (show) ShowBadge(true);
    }
}

// The main menu has two places for the badge in one scene, which the anchors by scene name can't
// tell apart. This only moves the badge and doesn't change whether it shows.
void GlobalTimer::SetTimerImageManualluy(const std::string& sceneName, const std::string& screenName) {
    if (sceneName != "MainMenu") return;
    if (screenName == "MainScreen" && MainScreenRect) PlaceBadge(*MainScreenRect);
    if (screenName == "SelectionScreen" && SelectionScreenRect) PlaceBadge(*SelectionScreenRect);
}

void GlobalTimer::DisableAllSounds() { SceneSounds::DisableAll(); }

void GlobalTimer::FailGame() {
    Show(failedScreen, true);
    Time::SetTimeScale(0);
}

// Runs on the surviving timer, so a call on another copy still sets the flag where OnSceneLoaded
// will look for it.
void GlobalTimer::SecretModeCompleted() {
    if (Instance) Instance->StartCoroutine(Instance->SecretModeCompletion());
}

Coroutine GlobalTimer::SecretModeCompletion() {
    // Set before the wait, so a scene loaded within that second already counts as following a win.
    isSecretModeCompleted = true;
    DisableAllSounds();
    Show(completePopUp, true);
    Analytics::LogEvent("SM_Boss_Died");
    co_await WaitForSeconds(1);
    Analytics::LogEvent("SM_Complete_Popup");
}

void GlobalTimer::Publish(Publisher<GlobalTimer>& p) {
    // The published names are separate strings: renaming a member doesn't rename it here, and
    // users of the old name depend on that string.
    p.Op("PauseGame", &GlobalTimer::PauseGame)
        .Op("ResumeGame", &GlobalTimer::ResumeGame)
        .Op("RestartGame", &GlobalTimer::RestartGame)
        .Op("Home", &GlobalTimer::Home)
        .Op("LoadMainGamePlay", &GlobalTimer::LoadMainGamePlay)
        .Op("LoadGamePlayWithTime", &GlobalTimer::LoadGamePlayWithTime)
        .Op("LoadSecretMode", &GlobalTimer::LoadSecretMode)
        .Op("LoadSecretModeThroughSelection", &GlobalTimer::LoadSecretModeThroughSelection)
        .Op("SetBool", &GlobalTimer::SetBool)
        .Op("OpacityTime", &GlobalTimer::OpacityTime)
        .Op("EnableDisableTimerImage", &GlobalTimer::EnableDisableTimerImage)
        .Op("DisableAllSounds", &GlobalTimer::DisableAllSounds)
        .Op("AfterLoadingScene", &GlobalTimer::AfterLoadingScene)
        .Op("FailGame", &GlobalTimer::FailGame)
        .Op("SecretModeCompleted", &GlobalTimer::SecretModeCompleted)
        .Field("IsTimerStop", &GlobalTimer::IsTimerStop)
        .Field("maxGlobalTimer", &GlobalTimer::maxGlobalTimer)
        .Field("currentGlobalTimer", &GlobalTimer::currentGlobalTimer)
        .Field("secretModeIndex", &GlobalTimer::secretModeIndex)
        .Field("gamePlayIndex", &GlobalTimer::gamePlayIndex)
        .Field("homeIndex", &GlobalTimer::homeIndex)
        .Field("IsLoading", &GlobalTimer::IsLoading)
        .Field("isSecretModeUnlocked", &GlobalTimer::isSecretModeUnlocked)
        .Field("isSecretModeCompleted", &GlobalTimer::isSecretModeCompleted);
}

// The global timer: one persistent countdown, in every scene, of the play time
// left until the secret mode opens, shown as mm:ss on a badge that each scene
// places where it likes. At zero it silences the scene, shows the unlock
// screen and unlocks the secret mode. It also owns the secret mode's pause,
// failure, loading and completion screens and the loads that leave it; a won
// secret mode restarts the countdown at the next load of another scene.
// Nothing of it is saved: every start of the application counts from the top.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Scenes.h"

class CanvasGroup;
class Image;
class MainMenu;
class RectTransform;
class Text;

class GlobalTimer : public Component {
public:
    // Where the badge sits in a scene of that name.
    struct TimerAnchors {
        std::string name;
        Ref<RectTransform> RectTrans;
    };

    // The first timer wins; later copies destroy themselves when created.
    static inline Ref<GlobalTimer> Instance;

    // Set in the scene.
    Ref<CanvasGroup> _CanvasGroup;
    std::shared_ptr<AsyncOperation> LoaderSync;  // run-time: the load in progress
    Ref<Image> TimerImage;                       // the badge; its object is shown and hidden
    std::vector<TimerAnchors> timerImageAnchors;
    Ref<Text> TimerText;
    bool IsTimerStop = false;
    // The full countdown: the remote data's SecretModeTimer; the value set here
    // stays when the remote data have none (0 or less).
    float maxGlobalTimer = 600;
    float currentGlobalTimer = 0;  // run-time: seconds left
    int secretModeIndex = 6, gamePlayIndex = 5, homeIndex = 3;
    Ref<GameObject> pauseScreen, failedScreen, loadingScreen, modeUnlockedScreen, completePopUp;
    bool IsLoading = false;
    Ref<Image> LoadingFiller;
    Ref<RectTransform> MainScreenRect, SelectionScreenRect;
    bool isSecretModeUnlocked = false;
    bool isSecretModeCompleted = false;
    Ref<MainMenu> mainMenu;  // set by the main menu; not read here

    void PauseGame();
    void ResumeGame();
    void RestartGame();
    void Home();
    void LoadMainGamePlay();
    // Waits `t` seconds of real time, then loads the gameplay scene; a paused
    // or failed game (time scale 0) does not hold it up.
    void LoadGamePlayWithTime(float t);
    void LoadSecretMode();
    void LoadSecretModeThroughSelection();
    void SetBool(bool active);
    void OpacityTime(int val);
    void EnableDisableTimerImage(bool state);
    void SetTimerImageManualluy(const std::string& sceneName, const std::string& screenName);
    void DisableAllSounds();
    void AfterLoadingScene();
    // The secret mode's player is down: the failure screen over a stopped game.
    void FailGame();
    // The secret mode was won: starts the completion sequence.
    void SecretModeCompleted();

    static void Publish(Publisher<GlobalTimer>& p);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ReadTimerLength();
    Coroutine ReadTimerLengthWhenSettled();
    Coroutine WaitThenLoadGamePlay(float t);
    Coroutine SecretModeCompletion();
    void OnSceneLoaded();
    void LoadScene(int index);
    void PlaceBadge(const RectTransform& at);
    void PlaceBadgeForActiveScene(bool show);
    void ShowBadge(bool show);

    int sceneLoadedSubscription_ = 0;
};

// The countdown's text: minutes and seconds ("{0:D2}:{1:D2}") of the whole
// seconds left, hours not shown; a time at or below zero reads 00:00.
std::string CountdownText(float seconds);

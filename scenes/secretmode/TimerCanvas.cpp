// The global timer's canvas: the countdown badge, where it sits in each scene,
// and the secret mode's unlock, pause, failure, loading and completion screens.
#include "audio/MasterVolumeOverrides.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneParts.h"
#include "scenes/UiBuilder.h"
#include "scenes/secretmode/SecretModeScene.h"
#include "timers/GlobalTimer.h"

using ui::At;

namespace {
const Color kPanel(0.1f, 0.06f, 0.2f, 0.94f);
const Color kViolet(0.8f, 0.5f, 1, 1);

// A screen over everything, hidden, with a title.
GameObject& Screen(const std::string& name, Transform& canvas, Color backdrop, const std::string& title, Color titleColor) {
    Image& back = ui::Backdrop(name, canvas, backdrop);
    ui::Label(name + "Title", back.transform(), At(0.5f, 0.5f, 0, 250, 1600, 140), title, 96, titleColor);
    back.gameObject->SetActive(false);
    return *back.gameObject;
}

void TimerButton(const std::string& name, GameObject& screen, float x, float y, const std::string& label, GlobalTimer& timer,
                 const std::string& operation, OpArg arg = {}) {
    ui::PushButton(name, screen.transform, At(0.5f, 0.5f, x, y, 440, 110), label, Color(0.35f, 0.18f, 0.55f, 0.95f))
        .onClick.AddListener(timer, operation, std::move(arg));
}

// A place for the badge, kept as layout only.
RectTransform& Anchor(const std::string& name, Transform& canvas, ui::Place place) {
    return *ui::Element(name, canvas, place, false).GetComponent<RectTransform>();
}
}  // namespace

GlobalTimer& MakeGlobalTimer() {
    if (GlobalTimer::Instance) return *GlobalTimer::Instance;
    GameObject& root = GameObject::Create("GlobalTimer");
    auto& timer = root.AddComponent<GlobalTimer>();
    // The badge on a canvas of its own, named so that the quest cutscenes find
    // and hide it without stopping the timer; the screens on another, above it.
    GameObject& badgeCanvas = ui::Canvas("SecretModeTimer", 150, &root.transform);
    timer._CanvasGroup = &badgeCanvas.AddComponent<CanvasGroup>();
    GameObject& canvas = ui::Canvas("GlobalTimerScreens", 160, &root.transform);
    timer.maxGlobalTimer = 600;  // when the remote data have no length
    timer.secretModeIndex = GameScenes::SecretMode;
    timer.gamePlayIndex = GameScenes::City;
    timer.homeIndex = GameScenes::MainMenu;

    // The badge starts hidden; a scene with an anchor shows it.
    Image& badge = ui::Picture("TimerImage", badgeCanvas.transform, At(0.5f, 1, 0, -30, 300, 96), kPanel, "Panel");
    badge.raycastTarget = false;
    ui::Label("TimerCaption", badge.transform(), At(0.5f, 1, 0, -6, 280, 26), "SECRET MODE IN", 22, kViolet);
    timer.TimerText = &ui::Label("TimerText", badge.transform(), At(0.5f, 0, 0, 6, 280, 56), "10:00", 46);
    badge.gameObject->SetActive(false);
    timer.TimerImage = &badge;

    timer.timerImageAnchors = {
        {"MainMenu", &Anchor("MainMenuTimerAnchor", badgeCanvas.transform, At(1, 1, -60, -150, 300, 96))},
        {"City", &Anchor("CityTimerAnchor", badgeCanvas.transform, At(0, 1, 40, -420, 300, 96))},
        {"Tutorial", &Anchor("TutorialTimerAnchor", badgeCanvas.transform, At(0, 1, 40, -420, 300, 96))},
    };
    timer.MainScreenRect = &Anchor("MainScreenTimerAnchor", badgeCanvas.transform, At(1, 1, -60, -150, 300, 96));
    timer.SelectionScreenRect = &Anchor("SelectionScreenTimerAnchor", badgeCanvas.transform, At(0.5f, 1, 0, -130, 300, 96));

    GameObject& unlocked = Screen("ModeUnlockedScreen", canvas.transform, Color(0.05f, 0.02f, 0.12f, 0.92f),
                                  "SECRET MODE UNLOCKED!", kViolet);
    ui::Label("ModeUnlockedText", unlocked.transform, At(0.5f, 0.5f, 0, 110, 1400, 80),
              "The city's timer ran out. Face the droid waves and their boss.", 40);
    TimerButton("PlaySecretModeButton", unlocked, -260, -80, "PLAY NOW", timer, "LoadSecretMode");
    TimerButton("UnlockedHomeButton", unlocked, 260, -80, "MAIN MENU", timer, "Home");
    timer.modeUnlockedScreen = &unlocked;

    GameObject& pause = Screen("SecretModePauseScreen", canvas.transform, Color(0, 0, 0, 0.7f), "PAUSED", Color::white());
    // Named as the city's, so the pause key resumes here too.
    TimerButton("ResumeButton", pause, 0, 60, "RESUME", timer, "ResumeGame");
    TimerButton("SecretModeRestartButton", pause, 0, -70, "RESTART", timer, "RestartGame");
    TimerButton("SecretModeHomeButton", pause, 0, -200, "HOME", timer, "Home");
    // While paused only the background score plays on: the fight's sounds wait.
    pause.AddComponent<BgScoreOverride>();
    timer.pauseScreen = &pause;

    GameObject& failed = Screen("SecretModeFailedScreen", canvas.transform, Color(0.15f, 0, 0, 0.85f), "DEFEATED",
                                Color(1, 0.3f, 0.25f, 1));
    TimerButton("SecretModeFailedRestartButton", failed, 0, 0, "TRY AGAIN", timer, "RestartGame");
    TimerButton("SecretModeFailedHomeButton", failed, 0, -130, "HOME", timer, "Home");
    timer.failedScreen = &failed;

    GameObject& complete = Screen("SecretModeCompletePopUp", canvas.transform, Color(0.02f, 0.1f, 0.05f, 0.9f),
                                  "SECRET MODE COMPLETE!", Color(0.4f, 1, 0.5f, 1));
    ui::Label("SecretModeCompleteText", complete.transform, At(0.5f, 0.5f, 0, 110, 1400, 80),
              "The boss is down. The timer starts again.", 40);
    TimerButton("SecretModeContinueButton", complete, -260, -80, "TO THE CITY", timer, "LoadGamePlayWithTime", 0.5f);
    TimerButton("SecretModeCompleteHomeButton", complete, 260, -80, "HOME", timer, "Home");
    timer.completePopUp = &complete;

    GameObject& loading = ui::Layer("SecretModeLoadingScreen", canvas.transform, false);
    ui::Backdrop("SecretModeLoadingBackdrop", loading.transform, Color(0.05f, 0.03f, 0.1f, 1));
    ui::Label("SecretModeLoadingText", loading.transform, At(0.5f, 0.5f, 0, 60, 800, 80), "Loading...", 48);
    timer.LoadingFiller = &ui::Bar("SecretModeLoadingFiller", loading.transform, At(0.5f, 0.5f, 0, -40, 900, 36),
                                   Color(0.7f, 0.4f, 1, 1), 0);
    timer.loadingScreen = &loading;
    return timer;
}

// Build index 1: the splash with its music, which plays on into later scenes,
// and its loader to the intro.
#include "frontend/Loading.h"
#include "frontend/SplashLoader.h"
#include "frontend/SplashMusic.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneParts.h"
#include "scenes/UiBuilder.h"
#include "session/GameEconomy.h"

void BuildSplashScene() {
    // The designer's starting preferences, on the very first run only; here,
    // after the start scene has marked the store with the running version.
    GameObject& economy = GameObject::Create("GameEconomy");
    economy.SetActive(false);  // the lists are set before it wakes
    auto& startValues = economy.AddComponent<GameEconomy>();
    startValues.IntegerPreferences = {{"SkyboxPreset", 0}};  // the first sky
    economy.SetActive(true);

    GameObject& camera = GameObject::Create("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<Camera>().clearFlags = CameraClearFlags::SolidColor;

    GameObject& canvas = ui::Canvas("SplashCanvas");
    ui::Backdrop("SplashBackdrop", canvas.transform, Color(0.02f, 0.03f, 0.08f, 1));
    ui::Label("SplashTitle", canvas.transform, ui::At(0.5f, 0.5f, 0, 80, 1400, 160), "ROBO CITY", 120,
              Color(1, 0.8f, 0.2f, 1));

    GameObject& music = GameObject::Create("SplashBGM");
    auto& source = music.AddComponent<AudioSource>();
    source.clip = AudioClip::Tone("SplashTheme", 220, 8.0f, 0.2f);
    source.loop = true;
    source.playOnAwake = true;
    music.AddComponent<SplashBGM>();

    Loading& loader = MakeLoader(GameScenes::Intro, false);
    auto& splash = GameObject::Create("SplashLoader").AddComponent<SplashLoader>();
    splash.Loader = &loader;
    // While the remote game data are on their way: the loading screen, filling with the wait.
    auto [waiting, waitingBar] = MakeLoadingScreen("WaitingForData");
    splash.WaitingScreen = &waiting;
    splash.WaitingFiller = &waitingBar;
    waiting.SetActive(false);
}

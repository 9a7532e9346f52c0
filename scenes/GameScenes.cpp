/*
 * Ties each build index to the function that builds that scene, so loaders elsewhere only need to
 * carry a number. The builders are handed over as functions and none runs here; registering a
 * scene does not build it.
 */
#include "scenes/GameScenes.h"

#include "platform/engine/Scenes.h"
#include "scenes/SceneParts.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/secretmode/SecretModeScene.h"
#include "scenes/tutorial/SecretModeCutscenes.h"
#include "scenes/tutorial/TutorialScene.h"

void RegisterGameScenes() {
    SceneManager::Register(GameScenes::Start, "Start", BuildStartScene);
    SceneManager::Register(GameScenes::Splash, "Splash", BuildSplashScene);
    SceneManager::Register(GameScenes::Intro, "Intro", BuildIntroScene);
    SceneManager::Register(GameScenes::MainMenu, "MainMenu", BuildMainMenuScene);
    SceneManager::Register(GameScenes::Tutorial, "Tutorial", BuildTutorialScene);
    SceneManager::Register(GameScenes::City, "City", BuildCityScene);
    // The name comes from the shared constant, so code that asks for this scene by name stays in
    // step.
    SceneManager::Register(GameScenes::SecretMode, GameScenes::SecretModeName, BuildSecretModeScene);
    InstallSecretModeCutscenes();  // the secret mode opens on its intro and greets its boss
}

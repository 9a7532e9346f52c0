/*
 * Builds the loading screen and the objects that several scenes need before their own content.
 * MakeLoadingScreen makes only the look; MakeLoader puts a Loading component on it and leaves the
 * object on or off, and BuildStandInScene ends with a loader that is on from the start. Callers
 * keep the returned references to wire them up or to switch the screen on later.
 */
#include "scenes/SceneParts.h"

#include "frontend/Loading.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "scenes/UiBuilder.h"
#include "session/QuorvaneDataManager.h"

LoadingScreen MakeLoadingScreen(const std::string& name) {
    GameObject& canvas = ui::Canvas(name + "Canvas", 100);
    GameObject& screen = ui::Layer(name, canvas.transform);
    ui::Backdrop(name + "Backdrop", screen.transform, Color(0.05f, 0.06f, 0.1f, 1));
    ui::Label(name + "Text", screen.transform, ui::At(0.5f, 0.5f, 0, 60, 800, 80), "Loading...", 48);
    Image& filler = ui::Bar(name + "Filler", screen.transform, ui::At(0.5f, 0.5f, 0, -40, 900, 36),
                            Color(0.2f, 0.75f, 1.0f, 1), 0);
    // The layer is returned, not its canvas: switching the screen on or off leaves the canvas
    // object itself active.
    return {screen, filler};
}

Loading& MakeLoader(int sceneIndex, bool loadNow) {
    // The bindings name the scene's own objects, since LoadingScreen holds references and not
    // copies.
    auto [loader, filler] = MakeLoadingScreen("Loader");
    auto& loading = loader.AddComponent<Loading>();
    loading.DefaultSceneIndex = sceneIndex;
    loading.LoadDefaultScene = true;  // every loader that callers activate must have it
    loading.LoadingFiller = &filler;
    // Comes last, so the target scene and the bar are set before the caller's choice of on or off
    // is applied.
    loader.SetActive(loadNow);
    return loading;
}

QuorvaneDataManager& MakeRemoteDataManager() {
    // Makes a new manager without looking for an existing one; the city scene checks Instance
    // before it calls.
    auto& manager = GameObject::Create("QuorvaneDataManager").AddComponent<QuorvaneDataManager>();
    ServerGameData& values = manager._ServerGameData;
    values.PlayerHealth = 100;
    values.EnemyDifficulty = 1;
    values.QuestOrder = {0, 1, 2, 3, 4};
    values.TimeAfterCutSceneSkippable = 5;
    values.FirstCallTime = 30;
    values.SecondCallTime = 60;
    values.SecretModeTimer = 600;
    return manager;
}

void BuildStandInScene(const std::string& title, int nextScene) {
    GameObject& camera = GameObject::Create("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<Camera>().clearFlags = CameraClearFlags::SolidColor;
    GameObject& canvas = ui::Canvas("Canvas");
    ui::Backdrop("Backdrop", canvas.transform, Color(0.08f, 0.1f, 0.16f, 1));
    ui::Label("Title", canvas.transform, ui::At(0.5f, 0.5f, 0, 0, 1400, 120), title, 72);
    MakeLoader(nextScene, true);
}

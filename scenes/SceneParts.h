// Pieces that several scenes share: the loading screen and the remote-data manager.
#pragma once
#include <string>

class GameObject;
class Image;
class Loading;
class QuorvaneDataManager;

// The look of a loading screen on its own canvas: a layer `name` with a
// backdrop, a title and a bar.
struct LoadingScreen {
    GameObject& screen;
    Image& filler;
};
LoadingScreen MakeLoadingScreen(const std::string& name);
// A loading screen on its own canvas that loads `sceneIndex` when its object
// is activated (active at once when `loadNow`).
Loading& MakeLoader(int sceneIndex, bool loadNow);
// The remote-data manager with the scene's values, used until remote data arrive.
QuorvaneDataManager& MakeRemoteDataManager();
// A scene that is not built yet: a title card and a loader that moves on to `nextScene`.
void BuildStandInScene(const std::string& title, int nextScene);

// Pieces that several scenes share: the loading screen and the remote-data manager.
#pragma once
#include <string>

class Loading;
class QuorvaneDataManager;

// A loading screen on its own canvas that loads `sceneIndex` when its object
// is activated (active at once when `loadNow`).
Loading& MakeLoader(int sceneIndex, bool loadNow);
// The remote-data manager with the scene's values, used until remote data arrive.
QuorvaneDataManager& MakeRemoteDataManager();
// A scene that is not built yet: a title card and a loader that moves on to `nextScene`.
void BuildStandInScene(const std::string& title, int nextScene);

// The intro cutscene's hand-over to the main menu: when the intro timeline
// ends it loads the menu and marks the intro seen; its skip button, shown
// only once the intro has been seen to the end, loads the menu at once.
#pragma once
#include "platform/engine/Component.h"

class PlayableDirector;

class LoadAfterVideo : public Component {
public:
    // Set in the scene.
    Ref<PlayableDirector> playableDirector;  // the intro timeline
    Ref<GameObject> Loader;                  // carries a Loading component
    Ref<GameObject> SkipButton;

    // Run-time.
    bool SkipPressed = false;

    void Skip();

    static void Publish(Publisher<LoadAfterVideo>& p);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void IntroStopped();
    void LoadMainMenu();
    Ref<PlayableDirector> listened_;
    int subscription_ = 0;
};

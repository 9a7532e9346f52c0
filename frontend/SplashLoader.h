// The splash scene's hand-over: loads the intro cutscene through its loader.
#pragma once
#include "platform/engine/Component.h"

class Loading;

class SplashLoader : public Component {
public:
    Ref<Loading> Loader;

    static void Publish(Publisher<SplashLoader>& p);

protected:
    void Start() override;
};

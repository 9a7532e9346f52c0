// The loading screen: activating its object loads DefaultSceneIndex
// asynchronously and fills the progress bar until the new scene takes over.
#pragma once
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Scenes.h"

class Image;

class Loading : public Component {
public:
    int DefaultSceneIndex = 0;      // callers set it before activating the loader
    bool LoadDefaultScene = false;  // set in the scene: load as soon as the loader starts
    Ref<Image> LoadingFiller;       // the progress bar
    std::shared_ptr<AsyncOperation> LoaderSync;
    bool IsLoading = false;

    void InitiateLoading();

    static void Publish(Publisher<Loading>& p);

protected:
    void Start() override;
    void Update() override;
};

// The scene's sky, chosen when the scene is made: the designed index, or the
// player's saved preset ("SkyboxPreset") when UseIndex is clear.
#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Component.h"

class Material;

class SkyBoxes : public Component {
public:
    std::vector<std::shared_ptr<Material>> SkyBoxMaterials;
    int SkyBoxIndex = 0;
    bool UseIndex = false;

    static void Publish(Publisher<SkyBoxes>& p);

protected:
    void Awake() override;
};

// Makes its sky the scene's each time it is enabled.
class SkyboxChanger : public Component {
public:
    std::shared_ptr<Material> SkyboxMaterial;

protected:
    void OnEnable() override;
};

#include "environment/SkyBoxes.h"

#include "platform/engine/GameObject.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/PlayerPrefs.h"
#include "session/PrefKeys.h"

void SkyBoxes::Awake() {
    if (!UseIndex) SkyBoxIndex = PlayerPrefs::GetInt(PrefKeys::SkyboxPreset, 0);
    // An index beyond the list is a scene or store fault: the sky stays as it is.
    if (SkyBoxIndex < 0 || SkyBoxIndex >= static_cast<int>(SkyBoxMaterials.size())) return;
    RenderSettings::Current().skybox = SkyBoxMaterials[SkyBoxIndex];
}

void SkyBoxes::Publish(Publisher<SkyBoxes>& p) {
    p.Field("SkyBoxIndex", &SkyBoxes::SkyBoxIndex).Field("UseIndex", &SkyBoxes::UseIndex);
}

void SkyboxChanger::OnEnable() {
    if (SkyboxMaterial) RenderSettings::Current().skybox = SkyboxMaterial;
}

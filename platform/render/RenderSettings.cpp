/*
 * Answers look-ups on the scene's settings, with a fallback for whatever the scene leaves unset.
 */
#include "platform/render/RenderSettings.h"

#include "platform/render/RenderSystem.h"

Color RenderSettings::SkyColor() const {
    if (!skybox) return {0.5f, 0.7f, 0.95f, 1};
    // Each colour is tested before it is read, because reading a missing one logs a line.
    if (skybox->HasColor("_Tint")) return skybox->GetColor("_Tint");
    if (skybox->HasColor("_Color")) return skybox->GetColor("_Color");
    return Color::white();
}

SurfaceLook RenderSettings::Surface(const std::string& texture) const {
    auto it = surfaces.find(texture);
    return it == surfaces.end() ? SurfaceLook{} : it->second;
}

RenderSettings& RenderSettings::Current() { return RenderSystem::Current().settings; }

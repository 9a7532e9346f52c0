#include "app/gfx/FrameRenderer.h"

#include "app/gfx/SceneRenderer.h"
#include "app/gfx/UiRenderer.h"

std::unique_ptr<FrameRenderer> FrameRenderer::Create(std::string& error) {
    std::unique_ptr<FrameRenderer> r(new FrameRenderer());
    r->scene_ = std::make_unique<SceneRenderer>(error);
    if (!r->scene_->Valid()) return nullptr;
    r->ui_ = std::make_unique<UiRenderer>(error);
    if (!r->ui_->Valid()) return nullptr;
    return r;
}

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::Draw(World& world, int width, int height) {
    scene_->Draw(world, width, height);
    ui_->Draw(world, width, height);
}

#include "app/gfx/FrameRenderer.h"

#include "app/gfx/SceneRenderer.h"
#include "app/gfx/UiRenderer.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/engine/World.h"

std::unique_ptr<FrameRenderer> FrameRenderer::Create(std::string& error) {
    std::unique_ptr<FrameRenderer> r(new FrameRenderer());
    r->scene_ = std::make_unique<SceneRenderer>(error);
    if (!r->scene_->Valid()) return nullptr;
    r->ui_ = std::make_unique<UiRenderer>(error);
    if (!r->ui_->Valid()) return nullptr;
    return r;
}

FrameRenderer::~FrameRenderer() = default;

const DrawStats& FrameRenderer::Stats() const { return scene_->Stats(); }

void FrameRenderer::Draw(World& world, int width, int height) {
    // Characters take their pose only for the frames that are drawn.
    world.GetModule<AnimationSystem>().ApplyPoses();
    scene_->Draw(world, width, height);
    ui_->Draw(world, width, height);
}

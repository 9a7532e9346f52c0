#include "app/gfx/FrameRenderer.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "app/gfx/SceneRenderer.h"
#include "app/gfx/UiRenderer.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"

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
    // A camera over the UI (the big map) comes between the canvases sorted
    // below its order and the rest.
    std::vector<Camera*> over = Camera::allCameras();
    std::erase_if(over, [](const Camera* c) { return !c->drawsOverUi; });
    std::stable_sort(over.begin(), over.end(),
                     [](const Camera* a, const Camera* b) { return a->uiSortingOrder < b->uiSortingOrder; });
    int from = std::numeric_limits<int>::min();
    for (Camera* camera : over) {
        ui_->Draw(world, width, height, from, camera->uiSortingOrder);
        scene_->DrawOverUi(world, *camera, width, height);
        from = camera->uiSortingOrder;
    }
    ui_->Draw(world, width, height, from, std::numeric_limits<int>::max());
}

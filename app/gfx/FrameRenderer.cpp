#include "app/gfx/FrameRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "app/gfx/Frustum.h"
#include "app/gfx/SceneRenderer.h"
#include "app/gfx/UiRenderer.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"

namespace {
// A body's parts lie within this of its root, times the root's scale.
constexpr float kBodyReach = 3;

// Characters take their pose only for the frames that are drawn, and only where
// a camera sees them: one out of every view (behind it, or past its far plane)
// keeps its pose to write until it comes into one. A state snapshot writes every
// pose, so what is drawn never changes what the game records.
void PoseWhatTheCamerasSee(World& world) {
    std::vector<Frustum> views;
    for (const Camera* camera : Camera::allCameras())
        views.emplace_back(camera->projectionMatrix() * camera->worldToCameraMatrix());
    world.GetModule<AnimationSystem>().ApplyPoses([&](const Animator& animator) {
        const Transform& root = animator.transform();
        const Vector3 scale = root.LossyScale();
        const float reach = kBodyReach * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
        const Vector3 at = root.Position();
        return std::any_of(views.begin(), views.end(), [&](const Frustum& view) { return view.Sees(at, reach); });
    });
}
}  // namespace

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
    PoseWhatTheCamerasSee(world);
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

#include "platform/animation/AnimationSystem.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

AnimationSystem& AnimationSystem::Current() { return World::Current()->GetModule<AnimationSystem>(); }

void AnimationSystem::Update(float step) {
    // A copy: events may enable or disable animators. Destruction waits for
    // the end of the frame, so every pointer stays good through this pass.
    std::vector<Animator*> batch = animators_;
    for (Animator* a : batch) {
        if (!a->IsActiveAndEnabled()) continue;
        a->Step(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : step);
        if (a->cullingMode == AnimatorCullingMode::AlwaysAnimate && a->IsActiveAndEnabled()) a->ApplyPose();
    }
}

void AnimationSystem::ApplyPoses(const std::function<bool(const Animator&)>& wanted) {
    for (Animator* a : animators_)
        if (a->IsActiveAndEnabled() && (!wanted || wanted(*a))) a->ApplyPose();
}

void AnimationSystem::Add(Animator& animator) {
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) animators_.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) { std::erase(animators_, &animator); }

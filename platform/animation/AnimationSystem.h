// The animation module: steps every enabled animator on an active object
// once a frame, after the per-frame callbacks; the app asks it for the poses
// before it draws a frame.
#pragma once
#include <functional>
#include <vector>

#include "platform/engine/Module.h"

class Animator;

class AnimationSystem : public Module {
public:
    static AnimationSystem& Current();

    void Update(float step) override;
    // Writes the pose of every enabled animator that `wanted` takes (all of them
    // without it) onto its parts; one left out keeps its pose to write at a later call.
    void ApplyPoses(const std::function<bool(const Animator&)>& wanted = {});
    void Add(Animator& animator);
    void Remove(Animator& animator);

private:
    std::vector<Animator*> animators_;
};

// The animation module: steps every enabled animator on an active object
// once a frame, after the per-frame callbacks; the app asks it for the poses
// before it draws a frame.
#pragma once
#include <vector>

#include "platform/engine/Module.h"

class Animator;

class AnimationSystem : public Module {
public:
    static AnimationSystem& Current();

    void Update(float step) override;
    // Writes every enabled animator's pose onto its parts.
    void ApplyPoses();
    void Add(Animator& animator);
    void Remove(Animator& animator);

private:
    std::vector<Animator*> animators_;
};

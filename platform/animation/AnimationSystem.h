// The animation module: steps every enabled animator on an active object
// once a frame, after the per-frame callbacks.
#pragma once
#include <vector>

#include "platform/engine/Module.h"

class Animator;

class AnimationSystem : public Module {
public:
    static AnimationSystem& Current();

    void Update(float step) override;
    void Add(Animator& animator);
    void Remove(Animator& animator);

private:
    std::vector<Animator*> animators_;
};

#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/render/ParticleSystem.h"

RenderSystem& RenderSystem::Current() { return World::Current()->GetModule<RenderSystem>(); }

void RenderSystem::Update(float step) {
    // Index, not iterators: a system may start another's play as it steps.
    for (size_t i = 0; i < particleSystems_.size(); ++i) particleSystems_[i]->Simulate(step);
}

void RenderSystem::Add(ParticleSystem& system) {
    if (std::find(particleSystems_.begin(), particleSystems_.end(), &system) == particleSystems_.end())
        particleSystems_.push_back(&system);
}

void RenderSystem::Remove(ParticleSystem& system) { std::erase(particleSystems_, &system); }

namespace Screen {
float width() { return RenderSystem::Current().screenWidth; }
float height() { return RenderSystem::Current().screenHeight; }
void SetSize(float w, float h) {
    auto& r = RenderSystem::Current();
    r.screenWidth = w;
    r.screenHeight = h;
}
}  // namespace Screen

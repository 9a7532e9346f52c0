/*
 * Steps the registered particle systems and one camera shake per world. Update fades the shake
 * that AddShake starts, and ShakeOffset turns what is left of it into a displacement without
 * changing any state.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/World.h"
#include "platform/render/ParticleSystem.h"

RenderSystem& RenderSystem::Current() { return World::Current()->GetModule<RenderSystem>(); }

void RenderSystem::Update(float step) {
    // Index, not iterators: a system may start another's play as it steps.
    for (size_t i = 0; i < particleSystems_.size(); ++i) particleSystems_[i]->Simulate(step);
    if (shake_ > 0) {
        shakeTime_ += step;
        shake_ = std::max(0.0f, shake_ - shakeFade_ * step);
    }
}

// The comparison is with the strength left after fading, so a weaker shake can take over late in a
// strong one. An amplitude of 0.7 over 0.35 seconds fades by 2 a second; the floor on seconds
// prevents a division by zero.
void RenderSystem::AddShake(float amplitude, float seconds) {
    if (amplitude <= shake_) return;
    shake_ = amplitude;
    shakeFade_ = amplitude / std::max(seconds, 0.01f);
}

Vector3 RenderSystem::ShakeOffset() const {
    if (shake_ <= 0) return Vec3::zero;
    // Three sines at unrelated rates: a tremble, not a swing.
    float t = shakeTime_;
    return Vector3(std::sin(t * 71.0f), std::sin(t * 89.0f + 1.7f), std::sin(t * 53.0f + 0.6f) * 0.5f) * shake_;
}

// A system listed twice would be simulated twice a frame.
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

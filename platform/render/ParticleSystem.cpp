/*
 * Spawns, moves and retires particles in steps that the render system drives while the component
 * is enabled. Play, Stop and Pause mostly set flags that Simulate reads. Simulate first ages and
 * moves the living particles, drops the expired ones, then emits for whatever time the start delay
 * leaves. A system that has stopped emitting still counts as playing until its last particle is
 * gone.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/RenderSystem.h"

namespace {
constexpr float kMinDuration = 0.05f;  // a shorter cycle would loop without end in one step
constexpr float kGravity = 9.81f;
}  // namespace

void ParticleSystem::Awake() {}

void ParticleSystem::OnEnable() {
    gameObject->world().GetModule<RenderSystem>().Add(*this);
    awakePlayDue_ = true;
}

// The render system keeps a plain pointer to this component, so it has to be taken off the list
// here. Clearing the particles also ends play, so nothing is left over for the next enable.
void ParticleSystem::OnDisable() {
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    awakePlayDue_ = false;
    gameObject->world().GetModule<RenderSystem>().Remove(*this);
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren) return {this};
    std::vector<ParticleSystem*> out = GetComponentsInChildren<ParticleSystem>();
    // Adds this system only when the search did not return it, so it is not handled twice.
    if (std::find(out.begin(), out.end(), this) == out.end()) out.insert(out.begin(), this);
    return out;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* s : Targets(withChildren)) {
        // A paused system resumes where it was, with its cycle time and delay untouched.
        if (s->paused_) {
            s->paused_ = false;
            continue;
        }
        // A system that is only draining its last particles passes this test and starts a new
        // cycle, keeping them.
        if (s->playing_ && s->emitting_) continue;
        s->playing_ = true;
        s->emitting_ = true;
        s->time_ = 0;
        s->delayLeft_ = s->main.startDelay;
        s->emitCarry_ = 0;
        s->nextBurst_ = 0;
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* s : Targets(withChildren)) {
        s->emitting_ = false;
        s->paused_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) s->particles_.clear();
        // Particles still alive keep the system playing, so Simulate can age them out and then end
        // play itself.
        if (s->particles_.empty()) s->playing_ = false;
        s->time_ = 0;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* s : Targets(withChildren))
        if (s->playing_) s->paused_ = true;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* s : Targets(withChildren)) {
        s->particles_.clear();
        if (!s->emitting_) s->playing_ = false;
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
    if (!particles_.empty()) playing_ = true;
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    Vector3 dir;
    // Draws points in a cube until one lands inside the unit ball, which favours no direction.
    // Points too near the centre are rejected because they give no reliable direction to
    // normalize.
    do {
        dir = Vector3(unit(rng_), unit(rng_), unit(rng_));
    } while (Vec3::SqrMagnitude(dir) > 1 || Vec3::SqrMagnitude(dir) < 1e-6f);
    Particle p;
    p.position = dir * shape.radius;
    if (main.simulationSpace == ParticleSimulationSpace::World) p.position = transform().TransformPoint(p.position);
    p.velocity = Vec3::Normalized(dir) * main.startSpeed;
    p.lifetime = main.startLifetime;
    p.size = main.startSize;
    p.color = main.startColor;
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
    // Comes before the playing check, which would otherwise return before the pending start could
    // happen.
    if (awakePlayDue_) {
        awakePlayDue_ = false;
        if (main.playOnAwake) Play(false);
    }
    if (!playing_ || paused_ || seconds <= 0) return;
    float dt = seconds * main.simulationSpeed;

    // Living particles move before new ones are emitted, so a newborn ends the step at age zero.
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= kGravity * main.gravityModifier * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    float remaining = dt;
    if (emitting_ && delayLeft_ > 0) {
        float wait = std::min(delayLeft_, remaining);
        delayLeft_ -= wait;
        remaining -= wait;
    }
    float duration = std::max(main.duration, kMinDuration);
    while (emitting_ && remaining > 0) {
        // A step is cut at the end of the cycle. With a duration of 5, time_ at 4.75 and 0.5
        // remaining, 0.25 finishes this cycle and a looping system spends the other 0.25 in the
        // next.
        float segment = std::min(remaining, duration - time_);
        // The carry keeps fractions of a particle between steps: at 10 a second, a step of 0.25
        // gives 2.5, so 2 are emitted and 0.5 waits; the next step reaches 3.
        emitCarry_ += emission.enabled ? emission.rateOverTime * segment : 0.0;
        int count = static_cast<int>(std::floor(emitCarry_));
        emitCarry_ -= count;
        if (emission.enabled)
            for (const Burst& b : emission.bursts)
                if (b.time >= time_ && b.time < time_ + segment) count += b.count;
        for (int i = 0; i < count; ++i) EmitOne();
        time_ += segment;
        remaining -= segment;
        if (time_ >= duration) {
            if (main.loop) {
                time_ = 0;
            } else {
                time_ = duration;
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Publish(Publisher<ParticleSystem>& p) {}

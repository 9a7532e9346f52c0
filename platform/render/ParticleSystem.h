// A particle emitter, simulated on game time: it emits over its duration (again
// and again when looping), particles live their lifetime, and it plays until
// it stops emitting and the last particle is gone. The app draws Particles().
// With playOnAwake it starts at its first step after being enabled, so the
// scene may set it up after adding it.
#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Color.h"

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSimulationSpace { Local, World };
// How the app draws a particle: a square facing the camera, or a streak along
// its flight (rain).
enum class ParticleRenderMode { Billboard, Stretch };

struct Particle {
    Vector3 position{0};  // in the simulation space
    Vector3 velocity{0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color = Color::white();
};

class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5;
        bool loop = true;
        bool playOnAwake = true;
        float startDelay = 0;
        float startLifetime = 5;
        float startSpeed = 5;
        float startSize = 1;
        Color startColor = Color::white();
        float gravityModifier = 0;
        float simulationSpeed = 1;
        int maxParticles = 1000;
        ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    };
    struct Burst {
        float time = 0;
        int count = 10;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;  // particles a second
        std::vector<Burst> bursts;
    };
    struct ShapeModule {
        float radius = 1;  // particles start in a sphere of this radius, moving outward
    };
    struct RendererModule {
        ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
        float velocityScale = 0.05f;  // stretched: the streak is this many seconds of its flight long
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    RendererModule renderer;

    // Play and Stop reach the particle systems of the children too unless told not to.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);
    // Runs the simulation forward by this many seconds (the render system calls it each frame).
    void Simulate(float seconds);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    float time() const { return time_; }  // seconds into the current cycle
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }

    static void Publish(Publisher<ParticleSystem>& p);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<ParticleSystem*> Targets(bool withChildren);
    void EmitOne();

    std::vector<Particle> particles_;
    std::minstd_rand rng_{12345};
    float time_ = 0;
    float delayLeft_ = 0;
    double emitCarry_ = 0;
    size_t nextBurst_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    bool awakePlayDue_ = false;  // enabled: plays at its next step if playOnAwake is still set
};

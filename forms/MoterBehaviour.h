// The game's simple creature mover: turns its object about its up axis and
// drives its physics body forward from two input axes, x steering and y drive.
// It never drives backward: a stick pulled fully back turns it on the spot.
// The animal layer on top of it plays the run animation, sound and attack.
#pragma once
#include <memory>

#include "platform/engine/Component.h"

class Animator;
class AudioClip;
class AudioSource;
class Collider;
class Rigidbody;

class MoterBehaviour : public Component {
public:
    // Found on the object by Init.
    Ref<Animator> animator;
    Ref<Rigidbody> _rigidbody;
    Ref<Collider> _Collider;
    Ref<AudioSource> _audioSource;

    // Set in the scene.
    float speed = 5;      // forward speed, units per second
    float turnSpeed = 30; // turning factor
    Vector2 input{0};     // x: -1 left .. 1 right; y: -1 back .. 1 forward
    std::shared_ptr<AudioClip> RunningClip;  // looped while it moves

    virtual void Init();
    virtual void DoFixedUpdate();
    void ControlSpeed(float velocity);

    static void Publish(Publisher<MoterBehaviour>&);

protected:
    // The step of the current callback: the physics step inside one, else the frame's.
    static float StepTime();
};

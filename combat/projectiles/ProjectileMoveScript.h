// A hostile projectile: flies straight at `speed`, stops with its hit sound
// and its trails stopped at the first thing it touches (a "Bullet" aside),
// and hurts the player by 20 on every entry of the player, also after it has
// stopped. It removes nothing itself: its owner or pool decides when it goes.
#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/World.h"

class AudioClip;
class Rigidbody;

class ProjectileMoveScript : public Component {
public:
    bool UpdateParticlesWhenEnabled = false;  // pooled: re-armed at each enabling
    float speed = 0;                          // m/s; 0 stands still; set to 0 by the first hit
    float accuracy = 0, fireRate = 0, speedRandomness = 0;  // not used
    Template muzzleTemplate;  // created at launch; may be empty
    Template hitTemplate;     // created where the player is hit
    std::shared_ptr<AudioClip> shotSFX, hitSFX;  // may be empty
    std::vector<Ref<GameObject>> trails;         // each may carry a particle system
    Vector3 offset{0};                           // added to the forward for aiming and flight
    bool collided = false;
    Ref<Rigidbody> rb;  // its own, taken at launch

    static constexpr int kPlayerDamage = 20;
    // A muzzle effect without a particle system to time it goes after this long.
    static constexpr float kDefaultMuzzleLife = 2;

    // The launch: the muzzle effect and the launch sound.
    void UpdateProjectile();

    static void Publish(Publisher<ProjectileMoveScript>& p);

protected:
    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Vector3 Heading() const;
    void PlayOnce(const std::shared_ptr<AudioClip>& clip);
};

/*
 * Launches a projectile, moves its body on each physics step and reacts to what it touches.
 * UpdateParticlesWhenEnabled picks the launch path: Start launches once, or OnEnable launches on a
 * showing after clearing collided and replaying the trails. UpdateProjectile takes the Rigidbody
 * into rb, and FixedUpdate stands idle until that has happened. The first hit sets speed to 0 and
 * makes the body kinematic; the launch restores neither, so whoever shows a pooled projectile
 * again has to give it its speed.
 */
#include "combat/projectiles/ProjectileMoveScript.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "session/GameManager.h"

namespace {
ParticleSystem* TrailParticles(const Ref<GameObject>& trail) {
    GameObject* o = trail.get();
    return o ? o->GetComponent<ParticleSystem>() : nullptr;
}
}  // namespace

void ProjectileMoveScript::Start() {
    if (!UpdateParticlesWhenEnabled) UpdateProjectile();
}

void ProjectileMoveScript::OnEnable() {
    if (!UpdateParticlesWhenEnabled) return;
    collided = false;
    // The trails in order; an empty entry, or one without particles, ends the
    // list and this launch.
    for (const Ref<GameObject>& trail : trails) {
        ParticleSystem* particles = TrailParticles(trail);
        if (!particles) return;
        particles->Play();
    }
    UpdateProjectile();
}

Vector3 ProjectileMoveScript::Heading() const { return transform().Forward() + offset; }

void ProjectileMoveScript::UpdateProjectile() {
    rb = GetComponent<Rigidbody>();
    if (muzzleTemplate) {
        GameObject& muzzle = Instantiate(muzzleTemplate, transform().Position(), Quaternion(1, 0, 0, 0));
        Vector3 heading = Heading();
        // An offset that cancels the forward leaves no direction to normalise or look along; the
        // muzzle then keeps the rotation it was created with.
        if (Vec3::Magnitude(heading) > 1e-6f) muzzle.transform.SetRotation(Quat::LookRotation(Vec3::Normalized(heading)));
        // Timed by its own particles, or its first child's; without any, the default.
        ParticleSystem* particles = muzzle.GetComponent<ParticleSystem>();
        if (!particles && muzzle.transform.ChildCount() > 0)
            particles = muzzle.transform.GetChild(0)->gameObject->GetComponent<ParticleSystem>();
        Destroy(muzzle, particles ? particles->main.duration : kDefaultMuzzleLife);
    }
    if (shotSFX) PlayOnce(shotSFX);
}

void ProjectileMoveScript::FixedUpdate() {
    Rigidbody* body = rb.get();
    if (speed == 0 || !body) return;
    // The heading is not normalised here, so the offset changes the pace too: with speed 10,
    // forward (0, 0, 1) and offset (0, 0, 0.5), the body covers 15 m a second.
    body->MovePosition(body->position() + Heading() * (speed * Time::fixedDeltaTime()));
}

void ProjectileMoveScript::OnTriggerEnter(Collider& other) {
    // The collided flag keeps the hit sound and the stop to one touch per launch. A "Bullet"
    // leaves it unset, so the next thing touched still counts as the first.
    if (!other.gameObject->CompareTag("Bullet") && !collided) {
        collided = true;
        if (hitSFX) PlayOnce(hitSFX);
        for (const Ref<GameObject>& trail : trails)
            if (ParticleSystem* particles = TrailParticles(trail)) particles->Stop();
        speed = 0;
        if (auto* body = GetComponent<Rigidbody>()) body->isKinematic = true;
    }
    if (other.gameObject->CompareTag("Player")) {
        if (GameManager* hub = GameManager::Instance.get()) hub->PlayerDamage(kPlayerDamage);
        if (hitTemplate) Instantiate(hitTemplate, transform().Position(), transform().Rotation());
    }
}

void ProjectileMoveScript::PlayOnce(const std::shared_ptr<AudioClip>& clip) {
    if (auto* source = GetComponent<AudioSource>()) source->PlayOneShot(clip);
}

void ProjectileMoveScript::Publish(Publisher<ProjectileMoveScript>& p) {
    p.Op("UpdateProjectile", &ProjectileMoveScript::UpdateProjectile)
        .Field("UpdateParticlesWhenEnabled", &ProjectileMoveScript::UpdateParticlesWhenEnabled)
        .Field("speed", &ProjectileMoveScript::speed)
        .Field("offset", &ProjectileMoveScript::offset)
        .Field("collided", &ProjectileMoveScript::collided);
}

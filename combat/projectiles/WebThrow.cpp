/*
 * Reads the held button each frame, aims through the middle of the view, turns the player's body
 * and creates a web when the cool-down allows. The gate is canThrow: a throw clears it and the
 * delayed CanthrowEnable sets it again. ShootWeb also stores the aimed point and marks the action
 * active, ThrowRopeHere throws at that stored point outside the cool-down, and CustomActionFinish
 * ends the action.
 */
#include "combat/projectiles/WebThrow.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/input/CrossPlatformInputManager.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

void WebThrow::Start() { anim = GetComponent<Animator>(); }

void WebShooter::Update() {
    if (!CrossPlatformInputManager::GetButton("web")) return;
    Debug::Log("Input trigger.................");
    Camera* aim = camera.get();
    if (!aim) return;
    Ray ray = aim->ViewportPointToRay({0.5f, 0.5f, 0});
    RaycastHit hit;
    // What the player sees: solid things, not trigger volumes nor the thrower's own body.
    const int solid = ~LayerMask::Of(Layers::Player) & ~LayerMask::Of(Layers::IgnoreRaycast);
    Vector3 aimed = Physics::Raycast(ray, hit, maxDistance, solid, QueryTriggerInteraction::Ignore)
                        ? hit.point
                        : ray.GetPoint(maxDistance);

    if (Rigidbody* body = playerBody.get()) {
        Vector3 flat = ray.direction;
        flat.y = 0;
        // Height was dropped so that the body turns without tilting. Aiming straight up or down
        // leaves no flat direction, and the body keeps its facing.
        if (Vec3::Magnitude(flat) > 1e-6f) body->transform().SetRotation(Quat::LookRotation(Vec3::Normalized(flat)));
    }
    if (canThrow) {
        ShootWeb(aimed);
        canThrow = false;
        Invoke("CanthrowEnable", kCoolDown);
    }
}

void WebShooter::ShootWeb(Vector3 aimed) {
    // ThrowAt returns without a web when the template or throw point is missing; the stored point,
    // the stop and the cool-down follow all the same.
    ThrowAt(aimed);
    point = aimed;
    if (Rigidbody* body = playerBody.get()) body->velocity = Vec3::zero;
    isActive = true;
}

void WebShooter::CanthrowEnable() { canThrow = true; }

void WebShooter::ThrowRopeHere() { ThrowAt(point); }

void WebShooter::CustomActionFinish() { isActive = false; }

void WebShooter::ThrowAt(Vector3 aimed) {
    GameObject* from = webThrowPoint.get();
    if (!webTemplate || !from) return;
    GameObject& web = Instantiate(webTemplate, from->transform.Position(), from->transform.Rotation());
    web.transform.LookAt(aimed);
}

void WebShooter::Publish(Publisher<WebShooter>& p) {
    p.Op("CanthrowEnable", &WebShooter::CanthrowEnable)
        .Op("ThrowRopeHere", &WebShooter::ThrowRopeHere)
        .Op("CustomActionFinish", &WebShooter::CustomActionFinish)
        .Field("canThrow", &WebShooter::canThrow)
        .Field("maxDistance", &WebShooter::maxDistance)
        .Field("isActive", &WebShooter::isActive)
        .Field("point", &WebShooter::point);
}

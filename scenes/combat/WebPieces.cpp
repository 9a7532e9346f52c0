#include "scenes/combat/WebPieces.h"

#include "combat/projectiles/AnimationEventReciever.h"
#include "combat/projectiles/ApplyDamageToEnemyOnTrigger.h"
#include "combat/projectiles/WebFlight.h"
#include "combat/projectiles/WebThrow.h"
#include "common/AutoDestroy.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "scenes/characters/CharacterBodies.h"
#include "scenes/forms/FormPieces.h"

namespace {
constexpr float kReach = 40;

// A white blob trailing a short strand that flies to what the aim meets and
// sticks there a moment; its collider comes on only once it is clear of the hand.
GameObject& Web() {
    GameObject& web = GameObject::Create("Web");
    web.tag = "Bullet";
    formscene::Shape("Strand", web.transform, PrimitiveShape::Cylinder, {0, 0, -2.5f}, {0.07f, 2.5f, 0.07f},
                     Color(0.96f, 0.96f, 1, 1))
        .transform.SetLocalEulerAngles({90, 0, 0});
    formscene::Shape("Blob", web.transform, PrimitiveShape::Sphere, Vec3::zero, {0.7f, 0.7f, 0.3f}, Color::white());
    GameObject& splat = formscene::Shape("Splat", web.transform, PrimitiveShape::Cylinder, Vec3::zero,
                                         {2.2f, 0.02f, 2.2f}, Color(0.95f, 0.95f, 1, 1));
    splat.transform.SetLocalEulerAngles({90, 0, 0});  // flat across the way it flew
    splat.SetActive(false);
    auto& box = web.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {0.4f, 0.4f, 0.4f};
    box.SetEnabled(false);
    web.AddComponent<AnimationEventReciever>();
    // Once its collider is on, the web hurts what it has stuck to or what walks into it.
    auto& body = web.AddComponent<Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    web.AddComponent<ApplyDamageToEnemyOnTrigger>().triggerBody = &body;
    auto& flight = web.AddComponent<WebFlight>();
    flight.reach = kReach;
    flight.splat = &splat;
    flight.layerMask = ~LayerMask::Of(Layers::Player) & ~LayerMask::Of(Layers::IgnoreRaycast);
    web.AddComponent<AutoDestroy>().DestroyTime = 1.5f;
    return web;
}
}  // namespace

void BuildRobotWebShooter(GameObject& robot, GameObject& camera) {
    Transform* hand = robot.transform.Find(bodypath::HandR);
    auto& shooter = robot.AddComponent<WebThrow>();
    shooter.webThrowPoint = hand ? hand->gameObject : &robot;
    shooter.playerBody = robot.GetComponent<Rigidbody>();
    shooter.camera = camera.GetComponent<Camera>();
    shooter.maxDistance = kReach;
    shooter.webTemplate = {"Web", []() -> GameObject& { return Web(); }};
}

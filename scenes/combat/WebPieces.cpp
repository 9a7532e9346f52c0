#include "scenes/combat/WebPieces.h"

#include "combat/projectiles/AnimationEventReciever.h"
#include "combat/projectiles/WebThrow.h"
#include "common/AutoDestroy.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "scenes/characters/CharacterBodies.h"
#include "scenes/forms/FormPieces.h"

namespace {
constexpr float kReach = 40;

// A strand along its forward as far as the shooter reaches, gone after a moment;
// its collider comes on only once it is clear of the hand.
GameObject& Web() {
    GameObject& web = GameObject::Create("Web");
    web.tag = "Bullet";
    formscene::Shape("Strand", web.transform, PrimitiveShape::Cylinder, {0, 0, kReach * 0.5f}, {0.03f, kReach * 0.5f, 0.03f},
                     Color(0.96f, 0.96f, 1, 1))
        .transform.SetLocalEulerAngles({90, 0, 0});
    formscene::Shape("Tip", web.transform, PrimitiveShape::Sphere, {0, 0, 0.3f}, Vector3(0.16f), Color::white());
    auto& box = web.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {0.2f, 0.2f, kReach};
    box.center = {0, 0, kReach * 0.5f};
    box.SetEnabled(false);
    web.AddComponent<AnimationEventReciever>();
    web.AddComponent<AutoDestroy>().DestroyTime = 0.6f;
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

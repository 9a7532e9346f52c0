// The web shooters. While the button "web" is held, the player form faces the
// camera's aim and throws a web at the aimed point (what the aim ray meets
// within maxDistance, else the ray's point at maxDistance): one at once, then
// one a second, each stopping the player's motion.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/World.h"

class Animator;
class Camera;
class Rigidbody;

class WebShooter : public Component {
public:
    bool canThrow = true;
    Ref<GameObject> webThrowPoint;  // where webs start
    Ref<Rigidbody> playerBody;     // the player form's body
    float coolDownTime = 1;        // not used: the cool-down is a fixed second
    float maxDistance = 40;
    Ref<Camera> camera;  // the aiming camera
    Template webTemplate;
    bool isActive = false;  // a web action is under way
    Ref<Animator> anim;
    Vector3 point{0};  // the last aimed point

    static constexpr float kCoolDown = 1;

    void ShootWeb(Vector3 aimed);
    void CanthrowEnable();
    void ThrowRopeHere();
    void CustomActionFinish();

    static void Publish(Publisher<WebShooter>& p);

protected:
    void Update() override;

private:
    void ThrowAt(Vector3 aimed);
};

// Takes its own animation controller when it starts.
class WebThrow : public WebShooter {
public:
    static void Publish(Publisher<WebThrow>& p) { p.Inherit<WebShooter>(); }

protected:
    void Start() override;
};

// Keeps the animation controller the scene gave it.
class WebThrowSpider : public WebShooter {
public:
    static void Publish(Publisher<WebThrowSpider>& p) { p.Inherit<WebShooter>(); }
};

// The robot's own ray-cast gun, for a robot that shoots without the
// third-person controller's guns (the guided tutorial's gun): while
// "RobotGunFire" is held it aims a ray through the centre of the view, turns
// the robot toward each newly aimed collider, and fires one shot each time the
// shooting animation arms it.
#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/World.h"

class Animator;
class Collider;
struct RaycastHit;
class LineRenderer;
class ThirdPersonCamera;

class CharacterShootingController : public Component {
public:
    static constexpr int ShotDamage = 50;

    Ref<ThirdPersonCamera> CharacterCam;  // the robot's camera; set to ReleasedCameraDistance when the button is let go
    Ref<Animator> AnimationController;    // taken from its own object when created
    Ref<GameObject> GunMuzzle;            // the current muzzle flash
    Ref<LineRenderer> TargetLine;         // the current shot line
    Template GunHit;                      // the impact effect
    bool Shoot = false;                   // armed by the shooting animation
    int LayersToRaycast = ~0;
    Ref<Collider> CollisionBody;                 // the collider last aimed at
    std::vector<Ref<GameObject>> GunMuzzles;     // one per gun
    std::vector<Ref<LineRenderer>> TargetLines;  // one per gun
    // Where the camera goes when the button is let go; a scene whose camera
    // rests nearer sets its own distance here, so a shot does not pull it back.
    float ReleasedCameraDistance = 9;

    void ActivateGunMuzzle();    // shows the flash and arms one shot
    void DeactivateGunMuzzle();  // hides the flash and the line
    void SelectGun(int i);       // makes gun i's muzzle and line the current ones

    static void Publish(Publisher<CharacterShootingController>& p);

private:
    void Awake() override;
    void Update() override;
    void Aim();
    void FireAt(const RaycastHit& hit);
};

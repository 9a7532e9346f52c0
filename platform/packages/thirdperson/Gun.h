// A gun of the third-person controller. While it is armed and its fire button
// is held it fires one shot every `fireInterval` seconds from its magazine:
// a ray from the aim camera's centre through the crosshair, or, without a
// camera, from its muzzle toward the carrier's aim target (or along the carrier's forward).
// Each shot that strikes an object hands a HitRecord to that object's
// HitReceivers. An empty magazine reloads from the reserve.
#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/packages/thirdperson/ThirdPersonLayers.h"

class GameObject;
class LineRenderer;
class ThirdPersonCamera;

class Gun : public Component {
public:
    // Set in the scene; the game reads loaded, reserve and damage and writes reserve.
    int reserve = 0;    // bullets outside the magazine
    int loaded = 0;     // bullets in the magazine
    float damage = 10;  // per hit
    int magazineSize = 30;
    float fireInterval = 0.1f;  // seconds between shots while the button is held
    float range = 100;
    float reloadTime = 1.5f;  // seconds an empty magazine takes to refill
    std::string fireButton = "RobotGunFire";
    Ref<ThirdPersonCamera> aimCamera;  // shots go through the crosshair when set
    Ref<GameObject> muzzle;            // where shots leave; the gun itself when empty
    int hitLayers = ThirdPersonLayers::World;
    Ref<LineRenderer> tracer;     // drawn along each shot for `effectTime`, when set
    Ref<GameObject> muzzleFlash;  // shown with each shot for `effectTime`, when set
    float effectTime = 0.05f;
    Ref<GameObject> impactSpark;  // moved to where each shot lands and played, when set
    // The carrier's animator bools: true while this gun is armed and its
    // button is down, and while it reloads (for the aim and reload poses).
    std::string aimParameter = "Aiming";
    std::string reloadParameter = "Reloading";

    // Run-time.
    bool armed = false;
    bool isReloading = false;
    int shotsFired = 0;
    Vector3 lastHitPoint{0};

    // Arms or lowers the gun; its object is shown or hidden with it.
    void SetArmed(bool value);
    // Starts a reload when the magazine has room and the reserve holds bullets.
    void Reload();
    // Fires one shot now; false when the magazine is empty.
    bool Fire();
    void HideShotEffects();

    static void Publish(Publisher<Gun>&);

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void FinishReload();
    void ShotRay(Vector3& origin, Vector3& direction) const;
    void ShowShot(Vector3 from, Vector3 to, bool struck);
    void SetCarrierPose(bool aiming, bool reloading);

    double nextShotTime_ = 0;
    double reloadDoneTime_ = 0;
    bool aiming_ = false, reloadPose_ = false;
};

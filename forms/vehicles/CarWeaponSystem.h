// The car's twin machine guns and its missile. While the on-screen button
// "MachineGunFire" is held both guns fire every frame; a gun carried by a
// character instead first turns the body and the aim to where its controller
// aims and fires a second later. Leaving the form releases the button, so a
// button held across a transformation fires nothing.
#pragma once
#include "platform/engine/Component.h"

class CharacterMotor;
class ThirdPersonInput;
class WeaponLauncher;

class CarWeaponSystem : public Component {
public:
    // Set in the scene.
    Ref<WeaponLauncher> MiniGunLauncherA, MiniGunLauncherB, Missile;
    bool isVehicleWeapon = true;
    bool StickyControl = false;  // set: the fire button is ignored (the form was left)
    // The third-person controller's motor and input on this object, found at start (a carried gun).
    Ref<CharacterMotor> Motor;
    Ref<ThirdPersonInput> Controller;

    // Starts one firing sequence: both guns, at once on a vehicle, a second
    // after aiming for a carried gun.
    void ShootBullets();
    void ShootMissile();

    static void Publish(Publisher<CarWeaponSystem>&);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Coroutine FiringSequence();
    void FireBothGuns();
};

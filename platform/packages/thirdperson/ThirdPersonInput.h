// The input of a third-person character: reads the named on-screen controls
// each frame and drives its motor and camera, keeps the current body-target
// and aim-target inputs, and arms one gun of its weapon list at a time.
//
// Controls read: axes "Horizontal" and "Vertical" (movement, relative to the
// camera's heading), buttons "Sprint" and "Run" (run), "Jump"; axes
// "Horizontal Camera" and "Vertical Camera" (turn rate) and "Mouse X" and
// "Mouse Y" (swipes) turn the camera unless haltCameraInput is set.
#pragma once
#include <vector>

#include "platform/engine/Component.h"

class CharacterMotor;
class Gun;
class ThirdPersonCamera;

class ThirdPersonInput : public Component {
public:
    // Set in the scene.
    Ref<GameObject> Crosshair;      // shown while a gun is armed
    std::vector<Ref<Gun>> Guns;     // slot n arms Guns[n - 1]
    Ref<ThirdPersonCamera> camera;  // turned by the camera controls; movement follows its heading
    float aimDistance = 100;        // the aim point's distance when the crosshair is on nothing

    // Run-time.
    bool haltCameraInput = false;  // set: the camera controls do not turn the camera
    Vector3 bodyTargetInput{0};    // where the body would face: the aim point at body height
    Vector3 aimTargetInput{0};     // the point under the crosshair
    int selectedWeapon = 0;        // the slot last selected

    // 0, or a slot beyond the weapon list: unarmed and the crosshair hidden.
    // Slot n: the n-th gun armed (every other lowered) and the crosshair shown.
    void SelectWeapon(int slot);
    // The armed gun, or null.
    Gun* ArmedGun() const;

    static void Publish(Publisher<ThirdPersonInput>&);

private:
    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void UpdateTargets();

    Ref<CharacterMotor> motor_;
};

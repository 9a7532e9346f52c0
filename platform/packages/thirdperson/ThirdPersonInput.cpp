/*
 * Turns each frame's virtual axes and buttons into camera angles, motor steering and aim points,
 * and arms at most one gun by slot. Update turns the camera first, so movement follows the new
 * angles in the same frame. The aim ray still uses the pose the camera was last placed at, since
 * Turn changes only the angles and the camera moves in its LateUpdate.
 */
#include "platform/packages/thirdperson/ThirdPersonInput.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/CrossPlatformInputManager.h"
#include "platform/packages/thirdperson/CharacterMotor.h"
#include "platform/packages/thirdperson/Gun.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "platform/packages/thirdperson/ThirdPersonLayers.h"
#include "platform/physics/Physics.h"

namespace CPI = CrossPlatformInputManager;

void ThirdPersonInput::Publish(Publisher<ThirdPersonInput>& p) {
    p.Op("SelectWeapon", &ThirdPersonInput::SelectWeapon)
        .Field("Crosshair", &ThirdPersonInput::Crosshair)
        .Field("Guns", &ThirdPersonInput::Guns)
        .Field("haltCameraInput", &ThirdPersonInput::haltCameraInput)
        .Field("selectedWeapon", &ThirdPersonInput::selectedWeapon)
        .Field("bodyTargetInput", &ThirdPersonInput::bodyTargetInput)
        .Field("aimTargetInput", &ThirdPersonInput::aimTargetInput);
}

namespace {
const char* const kAxes[] = {"Horizontal",      "Vertical", "Horizontal Camera",
                             "Vertical Camera", "Mouse X",  "Mouse Y"};
const char* const kButtons[] = {"Sprint", "Run", "Jump"};
}  // namespace

void ThirdPersonInput::Awake() {
    motor_ = GetComponent<CharacterMotor>();
    // The controls this input reads are known even before an on-screen control claims them.
    for (const char* axis : kAxes) CPI::RegisterVirtualAxis(axis);
    for (const char* button : kButtons) CPI::RegisterVirtualButton(button);
}

void ThirdPersonInput::SelectWeapon(int slot) {
    selectedWeapon = slot;
    // Slots count from 1. With two guns, slot 2 arms index 1, while 0 or 3 gives -1, which lowers
    // every gun and hides the crosshair.
    int armedIndex = (slot >= 1 && slot <= static_cast<int>(Guns.size())) ? slot - 1 : -1;
    for (int i = 0; i < static_cast<int>(Guns.size()); ++i)
        if (Gun* gun = Guns[i].get()) gun->SetArmed(i == armedIndex);
    if (GameObject* crosshair = Crosshair.get()) crosshair->SetActive(armedIndex >= 0);
}

void ThirdPersonInput::OnDisable() {
    // Switched off mid-stride (a cutscene, a call): the body stops instead of walking on.
    if (CharacterMotor* motor = motor_.get()) {
        // The motor keeps the last steering written to it, so it has to be cleared here.
        motor->moveInput = Vec3::zero;
        motor->runInput = false;
    }
}

Gun* ThirdPersonInput::ArmedGun() const {
    for (const auto& g : Guns)
        if (g && g->armed) return g.get();
    return nullptr;
}

void ThirdPersonInput::Update() {
    ThirdPersonCamera* cam = camera.get();
    if (cam && !haltCameraInput) {
        float step = Time::deltaTime();
        // A stick sets a rate and is scaled by time: full tilt at 120 degrees a second over 0.02 s
        // turns 2.4 degrees. The mouse axes count as movement already made in the frame, so they
        // are not.
        cam->Turn(CPI::GetAxis("Horizontal Camera") * cam->turnSpeed * step +
                      CPI::GetAxis("Mouse X") * cam->mouseSensitivity,
                  CPI::GetAxis("Vertical Camera") * cam->turnSpeed * step -
                      CPI::GetAxis("Mouse Y") * cam->mouseSensitivity);
    }
    if (CharacterMotor* motor = motor_.get()) {
        float h = CPI::GetAxis("Horizontal"), v = CPI::GetAxis("Vertical");
        Vector3 forward = cam ? cam->FlatForward() : Vec3::forward;
        Vector3 right = cam ? cam->FlatRight() : Vec3::right;
        // Both axes at full give a length of about 1.41, cut to 1 so diagonals are no faster; a
        // half-pushed stick keeps its half speed.
        motor->moveInput = Vec3::ClampMagnitude(forward * v + right * h, 1.0f);
        motor->runInput = CPI::GetButton("Sprint") || CPI::GetButton("Run");
        // The press shows for one frame only; Jump holds it until the next physics step.
        if (CPI::GetButtonDown("Jump")) motor->Jump();
    }
    UpdateTargets();
}

void ThirdPersonInput::UpdateTargets() {
    ThirdPersonCamera* cam = camera.get();
    Vector3 origin = transform().Position();
    Vector3 direction = transform().Forward();
    int layers = ThirdPersonLayers::World;
    if (cam) {
        Ray ray = cam->AimRay();
        origin = ray.origin;
        direction = ray.direction;
        layers = cam->collisionLayers;
    }
    RaycastHit hit;
    // A miss yields the point at full aimDistance, so there is a target even when looking at open
    // sky.
    aimTargetInput =
        Physics::Raycast(origin, direction, hit, aimDistance, layers, QueryTriggerInteraction::Ignore)
            ? hit.point
            : origin + direction * aimDistance;
    // Takes the character's own height, so the body target stays level with it.
    bodyTargetInput = {aimTargetInput.x, transform().Position().y, aimTargetInput.z};
}

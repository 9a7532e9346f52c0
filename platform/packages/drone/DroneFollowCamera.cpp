/*
 * Keeps a camera on a drone, either at its nose or trailing behind it at an eased yaw and
 * position. Physics steps drive the motion through FollowStep and the zoom through ScrollStep,
 * while Update looks for another drone once the current one is gone or inactive. Place and
 * FollowStep both end in Pose, which differs by its ease: 1 jumps to the spot, less moves part of
 * the way. Without a drone the camera stays where it is.
 */
#include "platform/packages/drone/DroneFollowCamera.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/packages/drone/DroneMovement.h"
#include "platform/physics/CameraClearance.h"
#include "platform/physics/Layers.h"

void DroneFollowCamera::Publish(Publisher<DroneFollowCamera>& p) {
    p.Op("Place", &DroneFollowCamera::Place)
        .Op("PickDroneToFollow", &DroneFollowCamera::PickDroneToFollow)
        .Field("drone", &DroneFollowCamera::drone)
        .Field("firstPerson", &DroneFollowCamera::firstPerson)
        .Field("distance", &DroneFollowCamera::distance)
        .Field("forceMovement", &DroneFollowCamera::forceMovement)
        .Field("currentYaw", &DroneFollowCamera::currentYaw);
}

void DroneFollowCamera::Awake() { SetUp(); }
void DroneFollowCamera::OnEnable() { Place(); }

void DroneFollowCamera::FixedUpdate() {
    FollowStep(Time::fixedDeltaTime());
    ScrollStep();
}

void DroneFollowCamera::Update() { PickDroneToFollow(); }

void DroneFollowCamera::SetUp() {
    PickDroneToFollow();
    Place();
}

void DroneFollowCamera::PickDroneToFollow() {
    if (drone && drone->ActiveInHierarchy()) return;
    if (auto* active = FindObjectOfType<DroneMovement>()) drone = active->gameObject;
}

void DroneFollowCamera::ScrollStep() {
    // The wheel moves once a frame; a frame with two physics steps takes it once.
    if (Time::frameCount() == scrolledFrame_) return;
    scrolledFrame_ = Time::frameCount();
    // Tested after the frame is marked, so a wheel move made under forceMovement is dropped, not
    // saved for later.
    if (forceMovement) return;
    float scroll = Input::mouseScrollDelta().y;
    if (scroll != 0) distance = Mathf::Clamp(distance - scroll * scrollSpeed, minDistance, maxDistance);
}

void DroneFollowCamera::Place() {
    if (!drone) return;
    // The yaw is taken over whole before posing; otherwise the camera would jump to a spot behind
    // the drone's old heading.
    currentYaw = drone->transform.EulerAngles().y;
    Pose(1);
}

void DroneFollowCamera::FollowStep(float step) {
    if (!drone) return;
    if (forceMovement) {
        Place();
        return;
    }
    // LerpAngle turns the short way round, from 350 to 10 degrees through 0. Capping the factor at
    // 1 keeps a long step from swinging past the drone's heading.
    currentYaw = Mathf::LerpAngle(currentYaw, drone->transform.EulerAngles().y, std::min(1.0f, rotationSpeed * step));
    Pose(std::min(1.0f, followSpeed * step));
}

void DroneFollowCamera::Pose(float ease) {
    const Transform& d = drone->transform;
    if (firstPerson) {
        // Takes the drone's yaw alone, so its pitch and roll do not tilt the view, and ignores the
        // ease.
        transform().SetPositionAndRotation(d.TransformPoint(firstPersonOffset), Quat::Euler(0, d.EulerAngles().y, 0));
        return;
    }
    Quaternion yaw = Quat::Euler(0, currentYaw, 0);
    Vector3 wanted = d.Position() + yaw * Vec3::back * distance + Vec3::up * height;
    Vector3 position = Vec3::Lerp(transform().Position(), wanted, ease);
    Vector3 look = d.Position() + Vec3::up * lookHeight;
    // Eased in from where it was, then kept clear: never through a wall the drone flew past.
    Vector3 line = position - look;
    float length = Vec3::Magnitude(line);
    // Too short a line has no usable direction to divide out, so the clearance test is skipped.
    if (length > 1e-4f) {
        // Everything blocks the view but these two layers.
        constexpr int kBlocks = ~(LayerMask::Of(Layers::Player) | LayerMask::Of(Layers::IgnoreRaycast));
        // Measured from the look point outwards, so an obstacle draws the camera in towards the
        // drone along its line of sight.
        position = look + line / length * ClearDistance(look, line / length, length, collisionRadius, kBlocks, 0.5f);
    }
    transform().SetPositionAndRotation(position, Quat::LookRotation(look - position));
}

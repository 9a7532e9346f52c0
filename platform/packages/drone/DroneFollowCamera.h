// The drone's camera. Third person, it trails its drone at `distance` behind
// and `height` above, easing after it and swinging round after its heading;
// first person, it rides at the drone's nose looking ahead. The mouse wheel
// changes the trailing distance. Without a drone, or with its drone hidden, it
// picks the active drone in the world. While forceMovement is set it is held
// right behind the drone: no lag and no scrolling. Third person, a wall
// between the drone and the camera pulls the camera in front of it.
//
// Its steps are public so a game camera built on it can run them itself.
#pragma once
#include "platform/engine/Component.h"

class DroneFollowCamera : public Component {
public:
    // Set in the scene.
    Ref<GameObject> drone;  // followed
    bool firstPerson = false;
    float distance = 10;
    float minDistance = 4;
    float maxDistance = 22;
    float scrollSpeed = 2;   // metres per unit of scroll
    float height = 3.5f;     // above the drone, third person
    float lookHeight = 1;    // the point looked at, above the drone
    Vector3 firstPersonOffset{0, 0.8f, 1.5f};
    float followSpeed = 5;   // how fast it eases after the drone, per second
    float rotationSpeed = 3; // how fast it swings round after the heading, per second
    float collisionRadius = 0.4f;  // keeps the near plane out of walls
    bool forceMovement = false;

    // Run-time.
    float currentYaw = 0;

    // Finds a drone and places the camera behind it.
    void SetUp();
    // One step of the first- or third-person follow.
    void FollowStep(float step);
    // The mouse wheel's change of the trailing distance, once a frame (a frame
    // without a physics step loses its turn of the wheel).
    void ScrollStep();
    // Takes the active drone when it has none, or its drone is hidden.
    void PickDroneToFollow();
    // Right behind the drone now.
    void Place();

    static void Publish(Publisher<DroneFollowCamera>&);

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;

private:
    void Pose(float ease);
    int scrolledFrame_ = -1;
};

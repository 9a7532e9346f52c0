// A car of the vehicle package on flat ground, built as a scene builds it.
#pragma once
#include "platform/input/InputSystem.h"
#include "platform/input/TouchButton.h"
#include "platform/packages/vehicle/CarController.h"
#include "platform/packages/vehicle/VehicleCamera.h"
#include "platform/packages/vehicle/VehicleMobileButtons.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/TestWorld.h"
#include "tests/support/WorldPieces.h"

struct CarFixture {
    TestWorld w;
    GameObject* car = nullptr;
    CarController* controller = nullptr;
    Rigidbody* body = nullptr;

    explicit CarFixture(float heading = 0, Vector3 at = {0, 0, 0}, Vector3 tilt = {0, 0, 0}) {
        w.Build([&] {
            MakeGround(w, {.side = 600, .layer = Layers::Default});
            car = &w.Create("Car");
            car->layer = Layers::Player;
            car->transform.SetPositionAndRotation(at, Quat::Euler(tilt.x, heading, tilt.z));
            body = &car->AddComponent<Rigidbody>();
            body->mass = 1200;
            auto& hull = car->AddComponent<BoxCollider>();
            hull.size = {1.9f, 0.75f, 4.3f};  // clear of the ground under it, on its ray wheels
            hull.center = {0, 0.725f, 0};
            hull.friction = 0;
            controller = &car->AddComponent<CarController>();
        });
        w.StepSeconds(0.5f);  // settles on its wheels
    }

    Vector3 position() const { return car->transform.Position(); }
    float heading() const { return car->transform.EulerAngles().y; }
    Vector3 flatVelocity() const { return {body->velocity.x, 0, body->velocity.z}; }
};

// A touch held on an on-screen button, as a finger would.
inline void Touch(TouchButton& button, int finger = 1) { button.OnPointerDown(PointerEventData{.pointerId = finger}); }

// The car's nitro flame: a copy of the flame is made under the car's exhaust
// when created and shown while the nitro button is held. The extra speed
// itself is the car controller's boost.
#pragma once
#include "platform/engine/World.h"

class CarController;
class VehicleCamera;

class CarNosSystem : public Component {
public:
    // Set in the scene.
    Template CarNosPrefab;            // the flame to copy
    Ref<GameObject> LocalCarTransform; // where the copy is attached
    Ref<GameObject> GasButton;
    Ref<VehicleCamera> CarCamera;
    float MaxCameraMovement = 15;
    float MovementSpeed = 11;

    // Run-time.
    Ref<GameObject> CarNosObject;      // the copy
    Ref<::CarController> CarController;  // on this object, found when created
    float OriginalTPSDistance = 0;
    bool CarNosActive = false;
    bool Mutex = false;

    void ActivateCarNos();
    void DeactivateCarNos();

    static void Publish(Publisher<CarNosSystem>&);

protected:
    void Awake() override;
    void Start() override;
};

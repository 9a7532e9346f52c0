/*
 * Creates the flame once in Awake and afterwards just switches that copy on and off. The two
 * operations are published by name, so a button binding can call them on press and release.
 */
#include "forms/vehicles/CarNosSystem.h"

#include "platform/packages/vehicle/CarController.h"
#include "platform/packages/vehicle/VehicleCamera.h"

void CarNosSystem::Publish(Publisher<CarNosSystem>& p) {
    p.Op("ActivateCarNos", &CarNosSystem::ActivateCarNos)
        .Op("DeactivateCarNos", &CarNosSystem::DeactivateCarNos)
        .Field("CarNosObject", &CarNosSystem::CarNosObject)
        .Field("OriginalTPSDistance", &CarNosSystem::OriginalTPSDistance);
}

void CarNosSystem::Awake() {
    if (CarNosPrefab) {
        // Without LocalCarTransform the flame is attached to this object. Being a child of either,
        // it moves along with the car.
        Transform& at = LocalCarTransform ? LocalCarTransform->transform : transform();
        GameObject& flame = Instantiate(CarNosPrefab, at.Position(), at.Rotation(), &at);
        flame.SetActive(false);  // lit only while the button is held
        CarNosObject = &flame;
    }
    // The member has the same name as its type, so the leading :: is needed to reach the class.
    CarController = GetComponent<::CarController>();
}

void CarNosSystem::Start() {
    if (VehicleCamera* camera = CarCamera.get()) OriginalTPSDistance = camera->TPSDistance;
}

void CarNosSystem::ActivateCarNos() {
    // A flame already lit is left alone, and with no prefab there is no copy, so the call does
    // nothing.
    if (GameObject* flame = CarNosObject.get(); flame && !flame->ActiveSelf()) flame->SetActive(true);
}

void CarNosSystem::DeactivateCarNos() {
    if (GameObject* flame = CarNosObject.get(); flame && flame->ActiveSelf()) flame->SetActive(false);
}

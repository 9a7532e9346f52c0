// A traffic car's sensor (the car's sixth child, tagged "CarAI"): it holds
// its car back while the player stands within StoppingDistance, honking every
// other time and showing the brake lights; and its trigger volume behind the
// car holds back any traffic car whose body enters it, while an enemy in it
// holds back its own car.
#pragma once
#include <vector>

#include "platform/engine/Component.h"

class CharacterNavigationController;
class TrafficCarWheelRotator;

class CarArtificialIntelligence : public Component {
public:
    static constexpr int kSensorChild = 5;  // the sensor's place among its car's children

    float StoppingDistance = 8;
    Ref<CharacterNavigationController> Controller;   // the car's walker, taken from the parents
    Ref<TrafficCarWheelRotator> WheelController;     // the car's wheels, taken from the parents
    bool Stop = false;
    bool OtherCarDetected = false;
    bool IsWrecked = false;
    Ref<GameObject> BrakeLights;
    int Randomizer = 0;  // 0: the next stop for the player honks

    // The car is wrecked: the sensor no longer holds anything back.
    void TurnOffRadar();
    // Back in the traffic after a reset.
    void TurnOnRadar();

    // The sensor of a traffic car (its child at kSensorChild), or null when it has none.
    static CarArtificialIntelligence* Of(const GameObject& car);

    static void Publish(Publisher<CarArtificialIntelligence>& p);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Hold();
    void Release();
    // The cars this sensor holds back, so that switching it off lets them go.
    std::vector<Ref<CarArtificialIntelligence>> holding_;
};

/*
 * Stops and restarts a traffic car according to what is near it. Trigger events set
 * OtherCarDetected, often on another car's sensor rather than on this one, and each sensor's
 * Update combines its own flag with the distance to the player. Stop remembers the result, so Hold
 * and Release run on a change and not on every frame. The holding_ list records whom this sensor
 * has stopped, so they can be freed when it is switched off.
 */
#include "traffic/CarArtificialIntelligence.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/physics/Collider.h"
#include "population/CharacterNavigationController.h"
#include "session/GameManager.h"
#include "session/SceneRefs.h"
#include "traffic/TrafficCarWheelRotator.h"

void CarArtificialIntelligence::Awake() {
    Controller = GetComponentInParent<CharacterNavigationController>();
    WheelController = GetComponentInParent<TrafficCarWheelRotator>();
}

void CarArtificialIntelligence::Start() { Randomizer = Random::Range(0, 2); }

CarArtificialIntelligence* CarArtificialIntelligence::Of(const GameObject& car) {
    const Transform& t = car.transform;
    // The sensor is found by position, so at least six children are needed, and putting a new
    // child before it breaks the lookup.
    if (t.ChildCount() <= kSensorChild) return nullptr;
    Transform* child = t.GetChild(kSensorChild);
    return child ? child->gameObject->GetComponent<CarArtificialIntelligence>() : nullptr;
}

void CarArtificialIntelligence::Update() {
    GameManager* hub = GameManager::Instance.get();
    GameObject* player = hub ? hub->ActivePlayer.get() : nullptr;
    const bool playerInTheWay =
        player && Vec3::Distance(player->transform.Position(), transform().Position()) < StoppingDistance;
    // Entered once per stop. The horn and brake lights belong to that moment: a car already held
    // for another reason doesn't honk when the player comes near afterwards.
    if ((playerInTheWay || OtherCarDetected) && !Stop) {
        Hold();
        if (playerInTheWay) {
            // The value flips at each stop for the player: starting from 0, the first stop honks,
            // the second is silent and the third honks again.
            if (Randomizer == 0) {
                if (SoundManager* sounds = SoundManager::Instance.get()) sounds->PlayCarHornSound();
                Randomizer = 1;
            } else {
                Randomizer = 0;
            }
            SetActive(BrakeLights, true);
        }
    } else if (!playerInTheWay && !OtherCarDetected && Stop) {
        Release();
    }
}

void CarArtificialIntelligence::Hold() {
    if (CharacterNavigationController* walker = Controller.get()) {
        walker->Brakes();
        walker->HurdleAhead = true;
    }
    if (TrafficCarWheelRotator* wheels = WheelController.get()) wheels->ToggleWheelPower(false);
    Stop = true;
}

void CarArtificialIntelligence::Release() {
    CharacterNavigationController* walker = Controller.get();
    if (walker) walker->HurdleAhead = false;
    SetActive(BrakeLights, false);
    // A car whose engine is off keeps its wheels unpowered even though nothing holds it back any
    // more.
    if (walker && walker->EngineRunning)
        if (TrafficCarWheelRotator* wheels = WheelController.get()) wheels->ToggleWheelPower(true);
    Stop = false;
}

void CarArtificialIntelligence::OnTriggerStay(Collider& other) {
    if (!CompareTag("CarAI")) return;
    if (other.CompareTag("TrafficCar")) {
        // Only a car that has a sensor can be held back.
        CarArtificialIntelligence* that = Of(*other.gameObject);
        // The car's own body may lie in its sensor's volume; without this test the car would hold
        // itself back.
        if (!that || that == this) return;
        // A wrecked car frees the car it meets and then switches its sensor off, which runs
        // OnDisable and frees the others on the list.
        if (IsWrecked) {
            that->OtherCarDetected = false;
            gameObject->SetActive(false);
            return;
        }
        that->OtherCarDetected = true;
        // This event repeats while the bodies overlap, so the search keeps a car from being listed
        // twice.
        if (std::find(holding_.begin(), holding_.end(), that) == holding_.end()) holding_.push_back(that);
    } else if (other.CompareTag("Enemy")) {
        OtherCarDetected = true;
    }
}

void CarArtificialIntelligence::OnTriggerExit(Collider& other) {
    if (other.CompareTag("TrafficCar")) {
        if (CarArtificialIntelligence* that = Of(*other.gameObject)) {
            // The flag is not a count of holders. If another sensor still covers that car, its
            // next OnTriggerStay sets the flag again.
            that->OtherCarDetected = false;
            std::erase(holding_, Ref<CarArtificialIntelligence>(that));
        }
    } else if (other.CompareTag("Enemy")) {
        OtherCarDetected = false;
    }
}

void CarArtificialIntelligence::OnDisable() {
    // Switched off (its car removed, turned into the robot, or its district
    // hidden), the sensor hears no more exits: the cars it held would wait for ever.
    for (const Ref<CarArtificialIntelligence>& held : holding_)
        if (CarArtificialIntelligence* that = held.get()) that->OtherCarDetected = false;
    holding_.clear();
}

// Leaves the sensor's object active; OnTriggerStay switches it off at the next contact with a car
// that has a sensor.
void CarArtificialIntelligence::TurnOffRadar() {
    Stop = false;
    OtherCarDetected = false;
    IsWrecked = true;
}

void CarArtificialIntelligence::TurnOnRadar() {
    // Cleared before the object is activated, or the first contact would switch the sensor off
    // again.
    IsWrecked = false;
    Stop = false;
    OtherCarDetected = false;
    SetEnabled(true);
    gameObject->SetActive(true);
}

void CarArtificialIntelligence::Publish(Publisher<CarArtificialIntelligence>& p) {
    p.Op("TurnOffRadar", &CarArtificialIntelligence::TurnOffRadar)
        .Op("TurnOnRadar", &CarArtificialIntelligence::TurnOnRadar)
        .Field("StoppingDistance", &CarArtificialIntelligence::StoppingDistance)
        .Field("Stop", &CarArtificialIntelligence::Stop)
        .Field("OtherCarDetected", &CarArtificialIntelligence::OtherCarDetected)
        .Field("IsWrecked", &CarArtificialIntelligence::IsWrecked)
        .Field("BrakeLights", &CarArtificialIntelligence::BrakeLights)
        .Field("Randomizer", &CarArtificialIntelligence::Randomizer);
}

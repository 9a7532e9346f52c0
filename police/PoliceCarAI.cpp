/*
 * Drives a police car at the player and lets its officers out on contact. Update renews the
 * destination each frame while the agent is enabled. The first trigger contact with the player
 * turns the agent off, sets Once and calls InitiatePoliceman, which creates the officers and sets
 * PoliceOut. From then on Update keeps the siren off and resets the car once the player is too far
 * away. RecallOfficers undoes the officers' part by destroying them and clearing PoliceOut.
 */
#include "police/PoliceCarAI.h"

#include "audio/SoundManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "police/PoliceCarHealth.h"
#include "police/PoliceUnitParts.h"
#include "population/EnemyAI.h"
#include "session/GameManager.h"

namespace {
constexpr float kAbandonDistance = 100;  // beyond this the car gives up and goes back to its pool

// An officer out of the car at a spot (the car itself when the spot is missing).
GameObject* LetOut(const Template& officer, const Ref<GameObject>& spot, const GameObject& car) {
    const Transform& at = spot ? spot->transform : car.transform;
    GameObject& made = Instantiate(officer, at.Position(), at.Rotation());
    if (auto* animator = made.GetComponent<Animator>()) animator->SetEnabled(true);
    return &made;
}
}  // namespace

void PoliceCarAI::Awake() { AI = GetComponent<NavMeshAgent>(); }

void PoliceCarAI::Update() {
    GameManager* hub = GameManager::Instance.get();
    GameObject* player = hub ? hub->ActivePlayer.get() : nullptr;
    // The agent is off once the car has parked, so neither steering nor the error report runs
    // then.
    if (AI && AI->Enabled()) {
        if (player && AI->SetDestination(player->transform.Position())) {
            // A success rearms the report, so the next spell is logged again.
            offMeshReported_ = false;
        } else if (!offMeshReported_) {
            // Tried again every frame, said once a spell: the log would fill otherwise.
            Debug::LogError("NOT ON NAVMESH");
            offMeshReported_ = true;
        }
    }
    // Distance counts only with the officers out; a car still driving is not given up, however far
    // the player is.
    if (!PoliceOut) return;
    if (auto* siren = GetComponent<AudioSource>()) siren->SetEnabled(false);
    PoliceCarHealth* health = GetComponent<PoliceCarHealth>();
    if (player && health && !health->IsDead &&
        Vec3::Distance(transform().Position(), player->transform.Position()) > kAbandonDistance) {
        // While this flag stands, the check above keeps the car from being reset again on later
        // frames.
        health->IsDead = true;
        health->ResetCar();
    }
}

void PoliceCarAI::OnTriggerStay(Collider& other) {
    if (Once || !other.CompareTag("Player")) return;
    // Parked where it stopped: the body stays kinematic, so a second car
    // arriving cannot shove it into the player.
    if (AI) AI->SetEnabled(false);
    // Contact can be reported again and again while it lasts; this flag lets the officers out a
    // single time.
    Once = true;
    InitiatePoliceman();
    if (TransformerPolice) {
        if (auto* animator = GetComponent<Animator>()) animator->SetTrigger("TransformToRobot");
        // The method is named by a string that Publish also registers, so a rename must change
        // both.
        Invoke("DeadWithoutFight", 0.5f);
    }
    // Reaching the player prolongs the chase: the countdown returns to its current slice, 60 after
    // the second star is lit, for example.
    if (GameManager* hub = GameManager::Instance.get()) hub->ResetWantedLevelTimer();
}

void PoliceCarAI::InitiatePoliceman() {
    // Must come before the new officers are stored, or it would destroy them instead of the old
    // ones.
    RecallOfficers();  // a transformer's robot of an earlier run gives way to the new one
    if (!PoliceMan) {
        Debug::LogError("PoliceCarAI: " + gameObject->name + " has no officer to let out");
    } else {
        GameObject* first = LetOut(PoliceMan, PoliceManSpot, *gameObject);
        PoliceManObject = first;
        // The robot can move and fight at once, as its car withdraws half a second after contact.
        // An ordinary officer keeps these components as the template has them.
        if (TransformerPolice) {
            if (auto* agent = first->GetComponent<NavMeshAgent>()) agent->SetEnabled(true);
            if (auto* gunman = first->GetComponent<EnemyAI>()) gunman->SetEnabled(true);
        }
        if (DualPolice) PoliceManObjectB = LetOut(PoliceMan, PoliceManSpotB, *gameObject);
    }
    // Set even when there was no officer to create, so the siren still stops and the distance
    // check still applies.
    PoliceOut = true;
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayPoliceRadioChatter();
    // A transformer gets its own animation trigger in OnTriggerStay instead of the door.
    if (!TransformerPolice)
        if (auto* animator = GetComponent<Animator>()) animator->SetTrigger("DoorOpen");
    Invoke("AIEnable", 2);
}

// Runs two seconds after the officers appear and hands their movement over from the animation. One
// destroyed or recalled in the meantime reads as empty and is skipped.
void PoliceCarAI::AIEnable() {
    for (const Ref<GameObject>& officer : {PoliceManObject, PoliceManObjectB})
        if (officer)
            if (auto* animator = officer->GetComponent<Animator>()) animator->applyRootMotion = false;
}

void PoliceCarAI::RecallOfficers() {
    // Loops over pointers to the fields, so that the stored references themselves are cleared.
    // With no officers out, just PoliceOut changes.
    for (Ref<GameObject>* officer : {&PoliceManObject, &PoliceManObjectB}) {
        if (GameObject* o = officer->get()) Destroy(*o);
        *officer = nullptr;
    }
    PoliceOut = false;
}

// Gives the delayed call in OnTriggerStay a method on this component; the withdrawal itself is the
// health component's work.
void PoliceCarAI::DeadWithoutFight() {
    if (auto* health = GetComponent<PoliceCarHealth>()) health->DeadWithoutFight();
}

// AIEnable and DeadWithoutFight must keep the names used in the Invoke calls above.
void PoliceCarAI::Publish(Publisher<PoliceCarAI>& p) {
    p.Op("InitiatePoliceman", &PoliceCarAI::InitiatePoliceman)
        .Op("AIEnable", &PoliceCarAI::AIEnable)
        .Op("DeadWithoutFight", &PoliceCarAI::DeadWithoutFight)
        .Op("RecallOfficers", &PoliceCarAI::RecallOfficers)
        .Field("PoliceManObject", &PoliceCarAI::PoliceManObject)
        .Field("PoliceManObjectB", &PoliceCarAI::PoliceManObjectB)
        .Field("Once", &PoliceCarAI::Once)
        .Field("OnPursuit", &PoliceCarAI::OnPursuit)
        .Field("DualPolice", &PoliceCarAI::DualPolice)
        .Field("PoliceOut", &PoliceCarAI::PoliceOut)
        .Field("TransformerPolice", &PoliceCarAI::TransformerPolice);
}

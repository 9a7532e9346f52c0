/*
 * Update watches the player's distance and moves the civilian between walking, greeting (Stop) and
 * walking away (Turn), with one frame counter that runs up during the greeting and down
 * afterwards. ToggleHit interrupts this through Hit and picks a fall or, for a hostile civilian,
 * EnterGunmanMode, which gives the parent object over to EnemyAI. DeactivateAI removes the
 * gunman's parts at death, and CivilianHealth::Reset restores the walking ones. The components it
 * drives sit on the parent, so much of this does nothing without one.
 */
#include "population/HumanAI.h"

#include "audio/SoundManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "population/CharacterHitDetector.h"
#include "population/CharacterNavigationController.h"
#include "population/CivilianHealth.h"
#include "population/EnemyAI.h"
#include "population/PopulationParts.h"
#include "population/WayPoint.h"
#include "population/WayPointNavigator.h"
#include "session/GameManager.h"
#include "session/SceneRefs.h"

namespace {

// A missing marker counts as distance 0; with both missing, ToggleHit picks FallBack.
float DistanceTo(const Ref<GameObject>& marker, Vector3 from) {
    return marker ? Vec3::Distance(from, marker->transform.Position()) : 0;
}
}  // namespace

void HumanAI::Awake() {
    Controller = GetComponentInParent<CharacterNavigationController>();
    AnimationController = GetComponentInParent<Animator>();
    Navigator = GetComponentInParent<WayPointNavigator>();
    // The scene's wait moves to the underscored field, which serves as the limit from here on, and
    // the public field becomes the counter, starting at 0.
    _FrameTimeToChangeDirection = FrameTimeToChangeDirection;
    FrameTimeToChangeDirection = 0;
}

void HumanAI::OnEnable() {
    // A civilian that has fought once comes back from a respawn peaceful.
    if (FirstTimeBehaviourCalled) {
        // With this cleared, the next bump makes it fall instead of fight.
        HostileBehaviour = false;
        OnVengence = false;
    }
}

void HumanAI::OnDisable() {
    FrameTimeToChangeDirection = 0;
    if (CharacterNavigationController* walker = Controller.get()) walker->RestartPower();
    // Otherwise a civilian put away in mid-greeting would come back with Stop set and skip the
    // start of its next greeting.
    Stop = false;
}

// Asked every frame: the search of the parent's components runs only when
// the kept one is gone or was found on another parent.
CivilianHealth* HumanAI::Health() const {
    const Transform* parent = transform().Parent();
    if (!parent) return nullptr;
    if (parent == healthOf_)
        if (CivilianHealth* kept = health_.get()) return kept;
    // A search that finds nothing is not remembered, so it runs again at the next call.
    CivilianHealth* found = parent->gameObject->GetComponent<CivilianHealth>();
    health_ = found;
    healthOf_ = parent;
    return found;
}

void HumanAI::Update() {
    CivilianHealth* health = Health();
    // While Hit is set the counter stands still too; ToggleHit(false) lets it go on.
    if ((health && health->IsDead) || Hit) return;
    GameManager* hub = GameManager::Instance.get();
    GameObject* player = hub ? hub->ActivePlayer.get() : nullptr;
    if (!player) return;
    const float d = Vec3::Distance(player->transform.Position(), transform().Position());
    CharacterNavigationController* walker = Controller.get();
    Animator* animator = AnimationController.get();

    // With a wait of 10, the first near frame starts the greeting and already counts 1; the tenth
    // reaches 10 and turns back. The eleventh sees Turn, sets off walking, refills the counter and
    // takes it to 9. The twentieth brings it to 0 and clears Turn, so from the twenty-first a
    // player still near is greeted again.
    if (d < StoppingDistance && !Turn) {
        if (!Stop) {
            if (walker) walker->HurdleAhead = true;
            Stop = true;
            if (animator) {
                animator->SetTrigger("Idle");
                animator->ResetTrigger("Walk");
            }
            FrameTimeToChangeDirection = 0;
            Waiting = true;
            if (SoundManager* sounds = SoundManager::Instance.get()) {
                if (Male) sounds->PlayMaleDialog();
                else sounds->PlayFemaleDialog();
            }
        }
        if (++FrameTimeToChangeDirection < _FrameTimeToChangeDirection) return;
        TurnBack();
        return;
    }
    // Also reached when the player leaves before the wait is over; Turn is then unset, and the
    // civilian walks on the way it was going.
    if (Stop) {
        if (walker) walker->HurdleAhead = false;
        if (animator) {
            animator->ResetTrigger("Idle");
            animator->SetTrigger("Walk");
        }
        Waiting = false;
        Stop = false;
        FrameTimeToChangeDirection = _FrameTimeToChangeDirection;
    }
    if (Turn && --FrameTimeToChangeDirection <= 0) Turn = false;
}

void HumanAI::TurnBack() {
    // Direction 1 becomes 0 and heads for the next way point; any other value becomes 1 and heads
    // for the previous one. At an end of the route there is no such neighbour: the way point stays
    // and only the direction flips. UpdateDirection comes last, after both are set.
    if (WayPointNavigator* navigator = Navigator.get()) {
        WayPoint* current = navigator->CurrentWayPoint.get();
        if (navigator->Direction == 1) {
            navigator->Direction = 0;
            if (current && current->NextWayPoint) navigator->CurrentWayPoint = current->NextWayPoint;
        } else {
            navigator->Direction = 1;
            if (current && current->PreviousWayPoint) navigator->CurrentWayPoint = current->PreviousWayPoint;
        }
        navigator->UpdateDirection();
    }
    // Set even without a navigator, so the greeting still ends.
    Turn = true;
}

void HumanAI::ToggleHit(bool State) {
    CivilianHealth* health = Health();
    if (health && health->IsDead) return;
    Hit = State;
    Animator* animator = AnimationController.get();
    if (State && !IsNowHostile) {
        GameManager* hub = GameManager::Instance.get();
        GameObject* player = hub ? hub->ActivePlayer.get() : nullptr;
        const Vector3 from = player ? player->transform.Position() : transform().Position();
        // The marker farther from the player shows which side was bumped: with the front at 1.3
        // and the back at 0.7 the player is behind, and the civilian falls on its front. Without a
        // player its own position stands in.
        const float dF = DistanceTo(FrontFace, from), dB = DistanceTo(BackFace, from);
        if (animator) {
            animator->ResetTrigger("Idle");
            animator->ResetTrigger("Walk");
        }
        if (HostileBehaviour) IsNowHostile = true;
        else if (animator) animator->SetTrigger(dF > dB ? "FallFront" : "FallBack");
    }
    if (!HostileBehaviour) {
        CharacterNavigationController* walker = Controller.get();
        // Runs at the bump as well as at its end. A walker held by HurdleAhead, as during a
        // greeting, goes to Idle instead of Walk.
        if (animator) animator->SetTrigger((walker && !walker->HurdleAhead) || IsNowHostile ? "Walk" : "Idle");
        return;
    }
    EnterGunmanMode();
}

// The walking parts go off before the agent and EnemyAI come on, so that two movers do not steer
// the same object. The sphere collider takes the box's place until Reset swaps them back.
// OnVengence is set at the end, and without a parent it is not set at all; FallDead and Reset rely
// on it to know there is a gunman to undo.
void HumanAI::EnterGunmanMode() {
    FirstTimeBehaviourCalled = true;
    if (Animator* animator = AnimationController.get()) animator->SetTrigger("AggressiveMode");
    Transform* parent = transform().Parent();
    if (!parent) return;
    GameObject& root = *parent->gameObject;
    EnableOn<CharacterNavigationController>(root, false);
    EnableOn<WayPointNavigator>(root, false);
    if (auto* detector = root.GetComponent<CharacterHitDetector>()) {
        detector->SetEnabled(false);
        if (HumanAI* ai = detector->AI.get()) ai->gameObject->SetActive(false);
    }
    SetEnabled(false);
    EnableOn<NavMeshAgent>(root, true);
    EnableOn<EnemyAI>(root, true);
    EnableOn<SphereCollider>(root, true);
    EnableOn<BoxCollider>(root, false);
    if (auto* gunman = root.GetComponent<EnemyAI>()) SetActive(gunman->Gun, true);
    OnVengence = true;
}

// Takes away only what EnterGunmanMode added. The walker, navigator and detector stay off until
// Reset, and OnVengence is left for it to read.
void HumanAI::DeactivateAI() {
    Transform* parent = transform().Parent();
    if (!parent) return;
    GameObject& root = *parent->gameObject;
    EnableOn<NavMeshAgent>(root, false);
    EnableOn<EnemyAI>(root, false);
    EnableOn<SphereCollider>(root, false);
    if (auto* gunman = root.GetComponent<EnemyAI>()) SetActive(gunman->Gun, false);
    SetActive(CrossHair, false);
}

// During a greeting, true starts the wait over. False fills the counter, so with a wait of 10 the
// next near frame counts 11 and turns back at once.
void HumanAI::ResetChangeDirectionWait(bool State) {
    FrameTimeToChangeDirection = State ? 0 : _FrameTimeToChangeDirection;
    Waiting = State;
}

void HumanAI::Publish(Publisher<HumanAI>& p) {
    p.Op("ToggleHit", &HumanAI::ToggleHit)
        .Op("DeactivateAI", &HumanAI::DeactivateAI)
        .Op("ResetChangeDirectionWait", &HumanAI::ResetChangeDirectionWait)
        .Field("StoppingDistance", &HumanAI::StoppingDistance)
        .Field("Stop", &HumanAI::Stop)
        .Field("FrameTimeToChangeDirection", &HumanAI::FrameTimeToChangeDirection)
        .Field("_FrameTimeToChangeDirection", &HumanAI::_FrameTimeToChangeDirection)
        .Field("Waiting", &HumanAI::Waiting)
        .Field("Turn", &HumanAI::Turn)
        .Field("Hit", &HumanAI::Hit)
        .Field("Male", &HumanAI::Male)
        .Field("IsNowHostile", &HumanAI::IsNowHostile)
        .Field("OnVengence", &HumanAI::OnVengence)
        .Field("FirstTimeBehaviourCalled", &HumanAI::FirstTimeBehaviourCalled)
        .Field("HostileBehaviour", &HumanAI::HostileBehaviour);
}

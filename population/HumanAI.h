// A civilian's behaviour, on a child of its root: it stops and greets the
// player who comes near, waits a few frames, turns back along its route and
// walks on without minding the player for as many frames; bumped, it falls
// (or, if hostile, draws a gun and turns gunman).
#pragma once
#include "platform/engine/Component.h"

class Animator;
class CharacterNavigationController;
class CivilianHealth;
class WayPointNavigator;

class HumanAI : public Component {
public:
    float StoppingDistance = 3;
    Ref<CharacterNavigationController> Controller;  // found on the object or its parents
    Ref<Animator> AnimationController;
    Ref<WayPointNavigator> Navigator;
    Ref<GameObject> FrontFace, BackFace;  // markers in front of and behind the body
    bool Stop = false;
    int FrameTimeToChangeDirection = 10;  // in the scene: the wait in frames; then the counter
    int TurnTime = 0;                     // kept for the designers; nothing reads it
    int _FrameTimeToChangeDirection = 0;
    bool Waiting = false;
    bool Turn = false;  // has just turned back and minds nobody until the counter runs out
    bool Hit = false;   // bumped
    bool Male = true;
    bool IsNowHostile = false;
    bool OnVengence = false;  // in gunman mode
    bool FirstTimeBehaviourCalled = false;
    bool HostileBehaviour = false;  // set in the scene: fights back when bumped
    Ref<GameObject> CrossHair;

    void ToggleHit(bool State);
    void DeactivateAI();
    void ResetChangeDirectionWait(bool State);

    static void Publish(Publisher<HumanAI>& p);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    CivilianHealth* Health() const;
    mutable Ref<CivilianHealth> health_;  // found on the parent, kept while it stays the parent's
    mutable const Transform* healthOf_ = nullptr;  // the parent it was found on
    void TurnBack();
    void EnterGunmanMode();
};

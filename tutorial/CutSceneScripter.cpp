/*
 * Plays the cutscene as a chain of delayed calls: each step cuts to a camera, triggers gestures,
 * shows a line and schedules its successor by name. Line and Cut do the work the shots have in
 * common. The first showing is scheduled by Start and later ones by OnEnable, with Mutex deciding
 * between them. OnDisable ends a showing at whatever step it has reached, through ResetScene and
 * the cancelling of pending calls.
 */
#include "tutorial/CutSceneScripter.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Text.h"
#include "session/SceneRefs.h"

namespace {
// The robots replace the cars at 5 s and the first line comes 2 s later. Six shots of 7 s then
// lead to 49 s, and the last camera follows at 52 s.
constexpr float kFirstCut = 5;
constexpr float kShot = 7;   // each speaking shot
constexpr float kAside = 3;  // the scene-1 cast leaves, and the last camera follows, 3 s into their shots

// An unset actor only misses its gesture; the schedule runs on.
void Trigger(const Ref<Animator>& actor, const char* trigger) {
    if (actor) actor->SetTrigger(trigger);
}
}  // namespace

void CutSceneScripter::Start() {
    Invoke("TurnOnEnemyRobots", kFirstCut);
    Mutex = true;
}

// On the first enabling Mutex is still false and Start does the scheduling. Without the test the
// first showing would be scheduled twice.
void CutSceneScripter::OnEnable() {
    if (Mutex) Invoke("TurnOnEnemyRobots", kFirstCut);
}

void CutSceneScripter::OnDisable() {
    ResetScene();
    // A showing cut short leaves none of its schedule behind: a replay within
    // the 52 s would otherwise run two schedules at once.
    CancelInvoke();
}

// Text and voice are looked up separately, so either list may be shorter than the other. A number
// outside Dialogues keeps the previous text and logs a warning; one outside DialogueClips just
// leaves the line silent.
void CutSceneScripter::Line(int n) {
    if (DialogText) {
        if (n >= 0 && n < static_cast<int>(Dialogues.size()))
            DialogText->text = Dialogues[static_cast<size_t>(n)];
        else
            Debug::LogWarning("CutSceneScripter: no dialogue line " + std::to_string(n));
    }
    // Silences the previous speaker first, so two lines never sound together.
    DisableAllDialogueClips();
    if (n >= 0 && n < static_cast<int>(DialogueClips.size())) SetActive(DialogueClips[static_cast<size_t>(n)], true);
}

// The new camera comes on before the old one goes off, so there is no moment with neither.
void CutSceneScripter::Cut(const Ref<GameObject>& to, const Ref<GameObject>& from) {
    SetActive(to, true);
    SetActive(from, false);
}

// The swap happens in view of the cars' camera, which stays on for 2 s more.
void CutSceneScripter::TurnOnEnemyRobots() {
    SetActive(EnemyCars, false);
    SetActive(EnemyRobots, true);
    Invoke("SwitchToBossCamera", 2);
}

void CutSceneScripter::SwitchToBossCamera() {
    Cut(EnemyBossCamera, EnemyCarsCamera);
    Trigger(EnemyBoss, "TalkA");
    // The box stays open through all the later lines, until ResetScene closes it.
    SetActive(DialogBox, true);
    Line(0);
    Invoke("SwitchToEnemyRobotACam", kShot);
}

void CutSceneScripter::SwitchToEnemyRobotACam() {
    Cut(EnemyRobotACam, EnemyBossCamera);
    Trigger(AuroraZetaRobot, "TalkA");
    Line(1);
    Invoke("SwitchToBossCamera2", kShot);
}

void CutSceneScripter::SwitchToBossCamera2() {
    Cut(EnemyBossCamera, EnemyRobotACam);
    Trigger(EnemyBoss, "TalkB");
    Line(2);
    Invoke("SwitchToEnemyRobotBCam", kShot);
}

void CutSceneScripter::SwitchToEnemyRobotBCam() {
    Cut(EnemyRobotBCam, EnemyBossCamera);
    Trigger(MurderWitchRobot, "TalkA");
    // The previous speaker goes back to idle while the other robot talks.
    Trigger(AuroraZetaRobot, "Idle");
    Line(3);
    Invoke("SwitchToBossCamera3", kShot);
}

void CutSceneScripter::SwitchToBossCamera3() {
    SetActive(CellPhone, true);
    Cut(EnemyBossCamera, EnemyRobotBCam);
    Trigger(EnemyBoss, "TalkC");
    Line(4);
    Invoke("SwitchToHenchmanCamera", kShot);
}

// Leaves two calls pending: the scene-1 cast goes at 45 s, when the henchman's camera has already
// taken over, and the next shot comes at 49 s.
void CutSceneScripter::SwitchToHenchmanCamera() {
    SetActive(HenchmanCellphone, true);
    SetActive(Scene2Characters, true);
    Cut(EnemyHenchmanCamera, EnemyBossCamera);
    Line(5);
    Invoke("DeactivateScene1Characters", kAside);
    Invoke("SwitchToHenchmanCameraB", kShot);
}

void CutSceneScripter::DeactivateScene1Characters() { SetActive(Scene1Characters, false); }

void CutSceneScripter::SwitchToHenchmanCameraB() {
    SetActive(HenchmanCellphone, false);
    Cut(EnemyHenchmanCameraB, EnemyHenchmanCamera);
    Trigger(EnemyHenchman, "AttackPointer");
    for (const Ref<Animator>& gangster : Gangsters) Trigger(gangster, "Attack");
    Line(6);
    Invoke("ActivateLastCamera", kAside);
}

// The end of the chain: nothing more is scheduled, and this shot stays until the cutscene is
// hidden.
void CutSceneScripter::ActivateLastCamera() { Cut(EnemyHenchmanCameraC, EnemyHenchmanCameraB); }

void CutSceneScripter::DisableAllDialogueClips() {
    for (const Ref<GameObject>& clip : DialogueClips) SetActive(clip, false);
}

// May run after any step, so it sets each state outright and does not ask how far the showing got.
void CutSceneScripter::ResetScene() {
    SetActive(EnemyCarsCamera, true);
    for (const Ref<GameObject>* camera : {&EnemyBossCamera, &EnemyRobotACam, &EnemyRobotBCam, &EnemyHenchmanCamera,
                                          &EnemyHenchmanCameraB, &EnemyHenchmanCameraC})
        SetActive(*camera, false);
    SetActive(DialogBox, false);
    // The last line's voice too: left on, it would speak again as the next showing begins.
    DisableAllDialogueClips();
    SetActive(Scene2Characters, false);
    SetActive(Scene1Characters, true);
    SetActive(EnemyCars, true);
    SetActive(EnemyRobots, false);
    // Pairs gangsters and poses by index and stops at the shorter list: with three gangsters and
    // two poses, the third stays where it is.
    for (size_t i = 0; i < Gangsters.size() && i < ResetterTransforms.size(); ++i) {
        if (!Gangsters[i] || !ResetterTransforms[i]) continue;
        const Transform& pose = ResetterTransforms[i]->transform;
        Gangsters[i]->transform().SetPositionAndRotation(pose.Position(), pose.Rotation());
    }
    SetActive(CellPhone, false);
}

// Every step that Invoke names above is listed here under the same name.
void CutSceneScripter::Publish(Publisher<CutSceneScripter>& p) {
    p.Op("TurnOnEnemyRobots", &CutSceneScripter::TurnOnEnemyRobots)
        .Op("SwitchToBossCamera", &CutSceneScripter::SwitchToBossCamera)
        .Op("SwitchToEnemyRobotACam", &CutSceneScripter::SwitchToEnemyRobotACam)
        .Op("SwitchToBossCamera2", &CutSceneScripter::SwitchToBossCamera2)
        .Op("SwitchToEnemyRobotBCam", &CutSceneScripter::SwitchToEnemyRobotBCam)
        .Op("SwitchToBossCamera3", &CutSceneScripter::SwitchToBossCamera3)
        .Op("SwitchToHenchmanCamera", &CutSceneScripter::SwitchToHenchmanCamera)
        .Op("DeactivateScene1Characters", &CutSceneScripter::DeactivateScene1Characters)
        .Op("SwitchToHenchmanCameraB", &CutSceneScripter::SwitchToHenchmanCameraB)
        .Op("ActivateLastCamera", &CutSceneScripter::ActivateLastCamera)
        .Op("DisableAllDialogueClips", &CutSceneScripter::DisableAllDialogueClips)
        .Op("ResetScene", &CutSceneScripter::ResetScene)
        .Field("Mutex", &CutSceneScripter::Mutex);
}

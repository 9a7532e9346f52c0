// The scripted quest cutscene: 52 s of timed camera cuts, dialog lines and
// animation triggers, run from the start of each showing. Hiding the
// cutscene puts every actor, camera and prop back to its opening pose and
// cancels what is still pending, so the next showing runs one schedule.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"

class Animator;
class Text;

class CutSceneScripter : public Component {
public:
    // Set in the scene.
    Ref<GameObject> EnemyRobots, EnemyCars;  // groups of actors
    Ref<Animator> EnemyBoss, MurderWitchRobot, AuroraZetaRobot;
    std::vector<Ref<Animator>> Gangsters;
    Ref<Animator> EnemyHenchman;
    Ref<GameObject> EnemyBossCamera, EnemyCarsCamera, EnemyRobotACam, EnemyRobotBCam, EnemyHenchmanCamera,
        EnemyHenchmanCameraB, EnemyHenchmanCameraC;
    std::vector<std::string> Dialogues;          // one per line, 7
    std::vector<Ref<GameObject>> DialogueClips;  // each sounds its line when shown, 7
    Ref<GameObject> DialogBox;
    Ref<Text> DialogText;
    Ref<GameObject> Scene1Characters, Scene2Characters;
    std::vector<Ref<GameObject>> ResetterTransforms;  // one per gangster: its opening pose
    Ref<GameObject> CellPhone, HenchmanCellphone;

    // Run-time.
    bool Mutex = false;  // started once: later showings schedule from OnEnable

    // The schedule, each operation scheduling the next.
    void TurnOnEnemyRobots();
    void SwitchToBossCamera();
    void SwitchToEnemyRobotACam();
    void SwitchToBossCamera2();
    void SwitchToEnemyRobotBCam();
    void SwitchToBossCamera3();
    void SwitchToHenchmanCamera();
    void DeactivateScene1Characters();
    void SwitchToHenchmanCameraB();
    void ActivateLastCamera();

    void DisableAllDialogueClips();
    void ResetScene();

    static void Publish(Publisher<CutSceneScripter>& p);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Line(int n);
    void Cut(const Ref<GameObject>& to, const Ref<GameObject>& from);
};

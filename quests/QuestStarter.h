// The quest giver in the city: met by the player, speaks the quest's lines,
// may play a cutscene, then hands over to the fight (the hub's StartQuest).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

class Animator;
class AudioClip;
class AudioSource;
class BoxCollider;
class EnableFocusCamera;
class PlayableDirector;
class Text;

class QuestStarter : public Component {
public:
    bool once = false;  // the player has arrived
    Ref<GameObject> Cam;                 // frames the conversation
    Ref<EnableFocusCamera> enableFocusCamera;  // the focus effect, enabled only for agent calls
    Ref<GameObject> TempAudioListener;   // hears while the player cameras are off
    Ref<Animator> HumanAnimator;         // of the character shown
    Ref<Text> DialogText;
    // Copied from the quest when the giver is loaded.
    int NumberOfDialogs = 0;
    std::vector<std::string> Dialogs;
    std::vector<std::shared_ptr<AudioClip>> DialogClips;
    Ref<GameObject> NextDialogButton;
    Ref<AudioSource> QuestVoiceOverAudioSource;  // plays every quest voice clip
    int Counter = 0;        // the next line
    bool OddDialog = false; // alternates the talking animations
    Ref<GameObject> Particles;
    Ref<GameObject> CutScenes;  // parent of every quest cutscene
    int CutSceneIndex = 0;
    std::vector<Ref<GameObject>> CutSceneContainer;  // each with a timeline director
    Ref<GameObject> CutsceneSkipButton;
    Ref<GameObject> QuestLocation;
    int CharacterNumber = 0;
    std::vector<Ref<GameObject>> Characters;
    bool isCutscene = false;
    bool isAgentLocation = false;
    Ref<GameObject> SecretModeTimer;  // found by name when enabled; may be absent
    // The shot of each vehicle form while the player is sent on (the robot has none).
    Ref<GameObject> CarCamTransition, FlyCarCamTransition, TigerCamTransition, BikeCamTransition, RickshwCamTransition;

    void NextDialog();
    void NextDialogDelay();
    void EnableNextDialogButton();
    void PlayVideo();
    void SkipCutScene();
    void StopVideo(PlayableDirector* director);
    void StartQuest();
    void EnablePlayerCameras();
    void DisablePlayerCameras();
    // Shows the transition camera of the vehicle form that is out; whether there was one to show.
    bool EnableTransitionCameras();

    static void Publish(Publisher<QuestStarter>& p);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

private:
    PlayableDirector* CurrentDirector() const;
    Ref<PlayableDirector> subscribed_;  // whose stop notification runs StopVideo
    int subscription_ = 0;
    bool cutscenePlaying_ = false;      // one hand-over per cutscene, however it ends
};

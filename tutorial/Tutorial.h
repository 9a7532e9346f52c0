// The guided tutorial of the tutorial scene (build index 4): a fixed walk
// through ordered steps. Each step shows its objects (highlighted buttons,
// pointers, panels), puts its heading and text into the tutorial box, plays
// its voice-over and places the player; it is left when the player does
// what it asks (pans the camera, fires, presses a highlighted button, toggles
// the path, moves the flying joystick and presses the flying axis buttons).
// The screen fades between steps; at the end the closing sounds play and the
// city loads.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

class AudioClip;
class AudioSource;
class Button;
class GameManager;
class Image;
class Text;

// One step, set in the scene.
struct TutorialStep {
    std::vector<Ref<GameObject>> TutorialStepObjects;  // shown while current; its buttons and "TutorialPointer"s
    std::string TutorialTexts;
    std::string TutorialHeadingTexts;
    Ref<GameObject> PlayerPositions;         // the player starts the step here
    std::shared_ptr<AudioClip> VoiceOver;    // may be empty
    Ref<GameObject> TextBoxPosition;         // where the box goes, if ChangeTextBoxPosition
    bool ChangeTextBoxPosition = false;
    bool isGunShooting = false;  // entering the step gives the player weapon slot 2
    bool isLastStep = false;     // leaves by itself after StepTime, with the box hidden
    float StepTime = 0;          // seconds from the trigger to the fade
    std::string eventString;     // logged when the step is left
};

// One flying axis button's lesson, in the order of FlyingAxisButtons.
struct FlyingSteps {
    std::string HeadingText;
    std::string DescriptionText;
    std::shared_ptr<AudioClip> Voiceover;
    std::string AnalyticsEvent;
};

class Tutorial : public Component {
public:
    // Set in the scene.
    Ref<GameObject> Player;        // the robot
    Ref<GameObject> PlayerCamera;  // carries the third-person camera
    std::vector<TutorialStep> tutorialSteps;
    Ref<Text> TutorialText, TutorialHeadingText;
    Ref<GameObject> TutorialBox;
    Ref<GameObject> FadeImage;  // fades in and out and hides itself when shown
    Ref<Image> PathToggleImage;
    Ref<GameObject> PathLine;
    Ref<GameObject> MapBackButton;
    Ref<GameObject> FlyingJoystick;
    std::vector<Ref<GameObject>> FlyingAxisButtons;
    std::vector<FlyingSteps> flyingStep;
    std::shared_ptr<AudioClip> TutorialStartClip, TutorialEndClip, MapBackClip;
    Ref<GameManager> GM;
    Ref<AudioSource> audioSource;
    // The control the player's gun fires with: its going down is the "fire" trigger.
    std::string FireButton = "RobotGunFire";

    // Run-time.
    int Counter = 0;
    int FlyingAxisButtonCounter = 0;
    bool isCameraPanned = false, isWeaponFired = false, isTutorialStart = false, isMusicChanged = false,
         isPathToggleButtonPressed = false, isPathToggled = false, isFlyingJoystickMoved = false;
    bool isFlyingAxisButtonPressed = true;  // the axis buttons wait for the joystick's lesson
    bool isTutorialEnding = false;          // the closing sequence has started

    // Bound to the scene's buttons and events.
    void ChangeTutorialMusic();
    void ToggleNavPath();
    void OpenMapTutorialDelay();
    void OpenMapTutorial();
    void AutoAssignGun();
    void ForceTransformToCar();
    void ForceTransformToFlyingCar();
    void RotatePlayer(GameObject* rotateToTransform);
    void TutorialAnalyticsEvent(const std::string& eventString);
    void NextStepDelay();
    Coroutine EnableClickableButtonAfterVoiceOver(bool state, float timeToWait);
    Coroutine EnablePopupButtonAfterVoiceOver(GameObject* gameObject, float timeToWait);
    Coroutine ButtonInteractableState(Ref<Button> button, bool state, float timeToWait);

    void StartTutorial();
    void DisableEnableAllClickableButtons(bool state);
    Coroutine NextStep(float delay);
    Coroutine EndTutorial();
    void DisabelFlyingJoystick();
    void EnableFlyingAxisButton();

    static void Publish(Publisher<Tutorial>& p);

protected:
    void Start() override;
    void Update() override;

private:
    TutorialStep* CurrentStep();
    void ShowStep(const TutorialStep& step);
    void ShowFlyingStep(int index);
    void PlayOnce(const std::shared_ptr<AudioClip>& clip);
    void PlacePlayer(const TutorialStep& step);
    void LockCamera();
};

/*
 * Moves Counter through the ordered steps. StartTutorial shows the first one; after that, Update's
 * input checks and the button handlers start NextStep, a coroutine that waits, raises the fade,
 * swaps the steps' objects and advances Counter, or starts the ending at the last step. The flying
 * lessons form a smaller chain inside a step: the joystick, then each axis button in turn, and the
 * last of them leaves the step through NextStepDelay. Each NextStep moves Counter by one, so the
 * bool flags exist to let a trigger count once.
 */
#include "tutorial/Tutorial.h"

#include "audio/SoundManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/input/CrossPlatformInputManager.h"
#include "platform/input/Input.h"
#include "platform/packages/thirdperson/ThirdPersonCamera.h"
#include "platform/packages/thirdperson/ThirdPersonInput.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "session/GameManager.h"
#include "session/SceneRefs.h"

namespace {
constexpr float kPanThreshold = 0.2f;
constexpr float kFlyingLessonSeconds = 3;  // from the joystick or an axis button to the next lesson
constexpr float kMapHintDelay = 1.5f;
constexpr int kTutorialGunSlot = 2;
constexpr int kGuidedTutorialGun = 5;
const Color kPathShown(0, 1, 0, 1), kPathHidden(1, 0, 0, 1);

// A missing clip has length zero, so waits built on it do not hold the tutorial up.
float LengthOf(const std::shared_ptr<AudioClip>& clip) { return clip ? clip->length() : 0.0f; }

bool AnyKeyHeld(std::initializer_list<KeyCode> keys) {
    for (KeyCode key : keys)
        if (Input::GetKey(key)) return true;
    return false;
}

// Objects without a Button are passed over, so a step's list can mix buttons with pointers and
// panels.
void SetClickable(const Ref<GameObject>& object, bool state) {
    if (Button* button = object ? object->GetComponent<Button>() : nullptr) button->interactable = state;
}

// Gives null for an index outside the list, which lets callers treat "past the end" and "empty
// list" alike. The pointer goes into the vector itself, so it must not be kept across a resize.
template <class T>
T* At(std::vector<T>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<size_t>(i)] : nullptr;
}
}  // namespace

void Tutorial::Start() { Invoke("StartTutorial", LengthOf(TutorialStartClip)); }

TutorialStep* Tutorial::CurrentStep() { return At(tutorialSteps, Counter); }

void Tutorial::StartTutorial() {
    if (GM) GM->ActivateTutorial();
    TutorialStep* step = CurrentStep();
    if (!step) {
        Debug::LogError("Tutorial: no steps to teach; the tutorial does not start");
        return;
    }
    for (const Ref<GameObject>& object : step->TutorialStepObjects) SetActive(object, true);
    // Covers the buttons of all steps, not just the first.
    DisableEnableAllClickableButtons(true);
    PlayOnce(step->VoiceOver);
    ShowStep(*step);
    PlacePlayer(*step);
    // Opens Update's input checks; keys pressed during the start clip trigger nothing.
    isTutorialStart = true;
    Analytics::LogEvent("TutorialStart");
}

void Tutorial::Update() {
    if (!isTutorialStart) return;
    // The flying axis buttons report as the keys J, L, I, K.
    if (AnyKeyHeld({KeyCode::J, KeyCode::L, KeyCode::I, KeyCode::K}) && !isFlyingAxisButtonPressed) {
        // Set on the first frame of a hold, so a key held for many frames schedules one call. The
        // flag starts true, which keeps these keys shut off until DisabelFlyingJoystick clears it.
        isFlyingAxisButtonPressed = true;
        Invoke("EnableFlyingAxisButton", kFlyingLessonSeconds);
    }
    // In the frames after the joystick's first move, only the axis keys above are still watched.
    if (isFlyingJoystickMoved) return;
    // The flying joystick reports as W, A, S, D; the keyboard's walking keys
    // are the same keys, so they count only while the joystick is shown.
    const bool joystickShown = FlyingJoystick && FlyingJoystick->ActiveInHierarchy();
    if (joystickShown && AnyKeyHeld({KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D})) {
        Analytics::LogEvent("MoveSharkJoystick");
        isFlyingJoystickMoved = true;
        Invoke("DisabelFlyingJoystick", kFlyingLessonSeconds);
    }
    // Once a shot has been counted, neither firing nor panning starts another step from here.
    if (isWeaponFired) return;
    // Read when the trigger comes and handed over as the delay, so a later change of step does not
    // alter a wait already running.
    const float stepTime = CurrentStep() ? CurrentStep()->StepTime : 0.0f;
    if (CrossPlatformInputManager::GetButtonDown(FireButton)) {
        isWeaponFired = true;
        StartCoroutine(NextStep(stepTime));
    }
    if (!isCameraPanned && (CrossPlatformInputManager::GetAxis("Mouse X") > kPanThreshold ||
                            CrossPlatformInputManager::GetAxis("Mouse Y") > kPanThreshold)) {
        isCameraPanned = true;
        StartCoroutine(NextStep(stepTime));
    }
}

// Timeline for a delay of 2: the fade is shown at 2 s, the steps swap at 3 s, and the new
// voice-over starts at 4 s. The one-second waits match ScreenFade's default times, so the swap
// falls where the screen is darkest and the voice starts as it clears.
Coroutine Tutorial::NextStep(float delay) {
    co_await WaitForSeconds(delay);
    SetActive(FadeImage, true);
    co_await WaitForSeconds(1.0f);
    // Silences the old step's voice-over so that it does not run into the next one.
    if (audioSource && audioSource->isPlaying()) audioSource->Stop();
    // With five steps, Counter 4 leads to the ending. The size is cast to int before the
    // subtraction, so an empty list gives -1 instead of wrapping to a huge number.
    if (Counter >= static_cast<int>(tutorialSteps.size()) - 1) {
        // A second sequence reaching the end finds the ending started: one ending.
        if (!isTutorialEnding) {
            isTutorialEnding = true;
            StartCoroutine(EndTutorial());
        }
    } else {
        TutorialStep& left = tutorialSteps[static_cast<size_t>(Counter)];
        // The old objects go off before the new ones come on, so an object listed in both steps
        // ends up shown.
        for (const Ref<GameObject>& object : left.TutorialStepObjects) SetActive(object, false);
        if (!left.eventString.empty()) Analytics::LogEvent(left.eventString);
        ++Counter;
        TutorialStep& step = tutorialSteps[static_cast<size_t>(Counter)];
        for (const Ref<GameObject>& object : step.TutorialStepObjects) SetActive(object, true);
        // Has to follow the increment, as does everything below that works on the step being
        // entered.
        if (step.isGunShooting) AutoAssignGun();
        ShowStep(step);
        PlacePlayer(step);
        if (step.ChangeTextBoxPosition && TutorialBox && step.TextBoxPosition) {
            TutorialBox->transform.SetLocalPosition(step.TextBoxPosition->transform.LocalPosition());
            TutorialBox->transform.SetLocalRotation(step.TextBoxPosition->transform.LocalRotation());
        }
        co_await WaitForSeconds(1.0f);
        // The step may have changed while the fade played; this sequence finishes the one it entered.
        PlayOnce(step.VoiceOver);
        // A last step waits for no player action: NextStepDelay starts the next sequence itself,
        // which finds the ending if this step also closes the list.
        if (step.isLastStep) {
            NextStepDelay();
            SetActive(TutorialBox, false);
        }
        // Counter is zero-based: entering index 1 logs TutorialStep2. The first step has
        // TutorialStart instead.
        Analytics::LogEvent("TutorialStep" + std::to_string(Counter + 1));
    }
    // Reached from both branches, so after the first shot every completed sequence activates this
    // gun again.
    if (isWeaponFired)
        if (GameManager* hub = GameManager::Instance.get()) hub->ActivateGun(kGuidedTutorialGun);
}

// Locks the step's buttons at once, because a second press during StepTime would start a second
// sequence and skip a step. Pointers vanish now, while the other objects stay until NextStep swaps
// them out.
void Tutorial::NextStepDelay() {
    TutorialStep* step = CurrentStep();
    if (!step) return;
    for (const Ref<GameObject>& object : step->TutorialStepObjects) {
        SetClickable(object, false);
        if (object && object->CompareTag("TutorialPointer")) object->SetActive(false);
    }
    StartCoroutine(NextStep(step->StepTime));
}

// Plays the closing in strict order, each wait covering the sound before it. With a 2 s quest
// sound and a 4 s end clip, MoveOnFromTutorial comes at 7.5 s. Without a sound manager the first
// wait is zero.
Coroutine Tutorial::EndTutorial() {
    if (GM) GM->EndTutorial();
    SoundManager* sounds = SoundManager::Instance.get();
    if (sounds) sounds->PlayQuestCompleteSound();
    co_await WaitForSeconds(sounds ? LengthOf(sounds->QuestCompleteSound) : 0.0f);
    PlayOnce(TutorialEndClip);
    co_await WaitForSeconds(LengthOf(TutorialEndClip) + 1.5f);
    if (GM) GM->MoveOnFromTutorial();
    Analytics::LogEvent("TutorialEnd");
}

void Tutorial::DisableEnableAllClickableButtons(bool state) {
    for (const TutorialStep& step : tutorialSteps)
        for (const Ref<GameObject>& object : step.TutorialStepObjects) SetClickable(object, state);
}

// The first call counts as the step's trigger and starts NextStep; later calls return at once.
void Tutorial::ChangeTutorialMusic() {
    if (isMusicChanged) return;
    isMusicChanged = true;
    if (TutorialStep* step = CurrentStep()) StartCoroutine(NextStep(step->StepTime));
}

// isPathToggled means the path is hidden, so the first press hides it. The path goes on switching
// with every press, but only the first press moves the tutorial on.
void Tutorial::ToggleNavPath() {
    if (isPathToggled) {
        SetActive(PathLine, true);
        if (PathToggleImage) PathToggleImage->color = kPathShown;
        isPathToggled = false;
    } else {
        SetActive(PathLine, false);
        if (PathToggleImage) PathToggleImage->color = kPathHidden;
        isPathToggled = true;
    }
    if (isPathToggleButtonPressed) return;
    isPathToggleButtonPressed = true;
    if (TutorialStep* step = CurrentStep()) StartCoroutine(NextStep(step->StepTime));
}

void Tutorial::OpenMapTutorialDelay() { Invoke("OpenMapTutorial", kMapHintDelay); }

// The back button becomes clickable only when the clip has played out. A missing button travels on
// as null and is checked after the wait.
void Tutorial::OpenMapTutorial() {
    PlayOnce(MapBackClip);
    StartCoroutine(ButtonInteractableState(MapBackButton ? MapBackButton->GetComponent<Button>() : nullptr, true,
                                           LengthOf(MapBackClip)));
}

// ---- the flying controls --------------------------------------------------------

void Tutorial::ShowFlyingStep(int index) {
    // The buttons and lessons are separate lists looked up by the same index; a button without a
    // lesson is still shown, and the text and voice stay as they were.
    FlyingSteps* lesson = At(flyingStep, index);
    if (Ref<GameObject>* button = At(FlyingAxisButtons, index)) SetActive(*button, true);
    if (!lesson) return;
    if (TutorialText) TutorialText->text = lesson->DescriptionText;
    if (TutorialHeadingText) TutorialHeadingText->text = lesson->HeadingText;
    PlayOnce(lesson->Voiceover);
    if (!lesson->AnalyticsEvent.empty()) Analytics::LogEvent(lesson->AnalyticsEvent);
}

void Tutorial::DisabelFlyingJoystick() {
    SetActive(FlyingJoystick, false);
    // Lets Update watch the axis keys from now on, with the first button's lesson shown right
    // after.
    isFlyingAxisButtonPressed = false;
    ShowFlyingStep(FlyingAxisButtonCounter);
}

// Ends one axis button's lesson: hides that button and moves on. With four buttons, the first
// three calls show buttons 1, 2 and 3, and the fourth brings the counter to 4 and leaves the step.
void Tutorial::EnableFlyingAxisButton() {
    if (Ref<GameObject>* button = At(FlyingAxisButtons, FlyingAxisButtonCounter)) SetActive(*button, false);
    ++FlyingAxisButtonCounter;
    if (FlyingAxisButtonCounter < static_cast<int>(FlyingAxisButtons.size())) {
        ShowFlyingStep(FlyingAxisButtonCounter);
        isFlyingAxisButtonPressed = false;
    } else {
        // Every axis button taught: the keys are no longer watched, so holding
        // one cannot leave a later step too.
        NextStepDelay();
    }
}

// ---- small operations -------------------------------------------------------------

void Tutorial::AutoAssignGun() {
    // The hub's input component comes first; the one on Player is the fallback when the hub or its
    // reference is missing.
    ThirdPersonInput* input = GM && GM->TPI ? GM->TPI.get() : nullptr;
    if (!input && Player) input = Player->GetComponent<ThirdPersonInput>();
    if (input) input->SelectWeapon(kTutorialGunSlot);
}

void Tutorial::ForceTransformToCar() {
    if (GM) GM->TransformRobotToCarTutorial();
}

void Tutorial::ForceTransformToFlyingCar() {
    if (GM) GM->TransformCarToFlyingCar();
}

void Tutorial::RotatePlayer(GameObject* rotateToTransform) {
    if (!Player || !rotateToTransform) return;
    Vector3 toward = rotateToTransform->transform.Position() - Player->transform.Position();
    // Dropping the height keeps the player upright while turning.
    toward.y = 0;
    // A target straight above or below leaves a zero vector, which has no direction to face, so
    // the player keeps its heading.
    if (Vec3::SqrMagnitude(toward) > 0) Player->transform.SetForward(toward);
    LockCamera();
}

void Tutorial::TutorialAnalyticsEvent(const std::string& eventString) { Analytics::LogEvent(eventString); }

Coroutine Tutorial::EnableClickableButtonAfterVoiceOver(bool state, float timeToWait) {
    co_await WaitForSeconds(timeToWait);
    // The step is looked up after the wait, so the state goes to whichever step is current by
    // then, not the one current at the call.
    if (TutorialStep* step = CurrentStep())
        for (const Ref<GameObject>& object : step->TutorialStepObjects) SetClickable(object, state);
}

Coroutine Tutorial::EnablePopupButtonAfterVoiceOver(GameObject* gameObject, float timeToWait) {
    // Kept as a Ref over the wait rather than as the raw pointer. The parameter hides the
    // component's own gameObject here, so the popup is the object passed in.
    Ref<GameObject> popup = gameObject;
    co_await WaitForSeconds(timeToWait);
    SetActive(popup, true);
}

Coroutine Tutorial::ButtonInteractableState(Ref<Button> button, bool state, float timeToWait) {
    co_await WaitForSeconds(timeToWait);
    if (button) button->interactable = state;
}

// ---- helpers --------------------------------------------------------------------

void Tutorial::ShowStep(const TutorialStep& step) {
    // Empty strings are written too, which clears the previous step's words.
    if (TutorialHeadingText) TutorialHeadingText->text = step.TutorialHeadingTexts;
    if (TutorialText) TutorialText->text = step.TutorialTexts;
    SetActive(TutorialBox, true);
}

void Tutorial::PlayOnce(const std::shared_ptr<AudioClip>& clip) {
    if (clip && audioSource) audioSource->PlayOneShot(clip);
}

void Tutorial::PlacePlayer(const TutorialStep& step) {
    // Only the position is taken, not the marker's rotation. A step without a marker leaves the
    // player in place but still locks the camera.
    if (Player && step.PlayerPositions) Player->transform.SetPosition(step.PlayerPositions->transform.Position());
    LockCamera();
}

void Tutorial::LockCamera() {
    if (auto* camera = PlayerCamera ? PlayerCamera->GetComponent<ThirdPersonCamera>() : nullptr) camera->LockToPlayer();
}

// The method names passed to Invoke in this class appear here as well, so renaming one means
// changing both strings, the spelling of DisabelFlyingJoystick included.
void Tutorial::Publish(Publisher<Tutorial>& p) {
    p.Op("ChangeTutorialMusic", &Tutorial::ChangeTutorialMusic)
        .Op("ToggleNavPath", &Tutorial::ToggleNavPath)
        .Op("OpenMapTutorialDelay", &Tutorial::OpenMapTutorialDelay)
        .Op("OpenMapTutorial", &Tutorial::OpenMapTutorial)
        .Op("AutoAssignGun", &Tutorial::AutoAssignGun)
        .Op("ForceTransformToCar", &Tutorial::ForceTransformToCar)
        .Op("ForceTransformToFlyingCar", &Tutorial::ForceTransformToFlyingCar)
        .Op("RotatePlayer", &Tutorial::RotatePlayer)
        .Op("TutorialAnalyticsEvent", &Tutorial::TutorialAnalyticsEvent)
        .Op("NextStepDelay", &Tutorial::NextStepDelay)
        .Op("StartTutorial", &Tutorial::StartTutorial)
        .Op("DisabelFlyingJoystick", &Tutorial::DisabelFlyingJoystick)
        .Op("EnableFlyingAxisButton", &Tutorial::EnableFlyingAxisButton)
        .Field("Counter", &Tutorial::Counter)
        .Field("FlyingAxisButtonCounter", &Tutorial::FlyingAxisButtonCounter)
        .Field("isTutorialStart", &Tutorial::isTutorialStart)
        .Field("isCameraPanned", &Tutorial::isCameraPanned)
        .Field("isWeaponFired", &Tutorial::isWeaponFired)
        .Field("isFlyingJoystickMoved", &Tutorial::isFlyingJoystickMoved)
        .Field("isFlyingAxisButtonPressed", &Tutorial::isFlyingAxisButtonPressed)
        .Field("isTutorialEnding", &Tutorial::isTutorialEnding)
        .Field("FireButton", &Tutorial::FireButton);
}

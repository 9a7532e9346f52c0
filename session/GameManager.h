// The hub of one play session: one per gameplay scene (the city, and the
// tutorial scene with TutorialActive set), reached through Instance. Its
// fields live in one struct per subject; each subject defines its own
// operations in its own folder (session/, forms/, combat/, quests/, ...).
#pragma once
#include <memory>
#include <string>

#include "combat/CombatFields.h"
#include "enemies/FlyingEnemyFields.h"
#include "forms/FormFields.h"
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "police/WantedLevelFields.h"
#include "session/EconomyFields.h"
#include "quests/QuestFields.h"
#include "session/SessionFields.h"
#include "session/VitalsFields.h"
#include "tutorial/InteractableTutorialFields.h"

class AudioSource;
class Transform;

class GameManager : public Component,
                    public SessionFields,
                    public VitalsFields,
                    public FormFields,
                    public QuestFields,
                    public WantedLevelFields,
                    public InteractableTutorialFields,
                    public CombatFields,
                    public EconomyFields,
                    public FlyingEnemyFields {
public:
    static inline Ref<GameManager> Instance;  // the newest hub; empty once its scene is gone

    // ---- session (session/) ----
    void InitializeVisuals();
    void InitializeGame();
    void CalculateGameTime();  // one step of the play-time counter, on unscaled time
    void Pause();
    void Resume();
    void Restart();  // reloads the city
    void Home();     // the main menu
    void ActivateMasterUIDelay();
    void ActivateMasterUI();
    void ChangeSkybox();
    void DisableAllInputs();  // releases every on-screen control
    void UpBGVolume();

    // ---- vitals and HUD (session/) ----
    void PlayerDamage(int Damage);  // the only way the player loses health
    void AddHealth(int HealthPoints);
    void AddEnergy(int EnergyPoints);
    void ConsumeEnergy(int EnergyPoints);
    void ToggleEnergyFunctions(bool State);
    void UpdateHealthFiller(int Value, bool Positive);
    void UpdateEnergyFiller(int Value, bool Positive);
    void ActivateHurtScreen();
    void CheckHurtScreenTimer();
    void CheckDeath();
    void Die();
    void ActivateFailedScreen();
    void FlashRespectText();
    // Shows a notice object unless it is already showing (it hides itself).
    void ShowNotice(const Ref<GameObject>& notice);
    // Rewrites the coin and experience counters.
    void UpdateCounterTexts();
    Coroutine ShowPlayerPowerUp();
    void FlashPowerUpText(int ignored);
    Coroutine Celebration();
    void EnableDisableCelCam(bool state);
    Coroutine EnableCollectablePopup(std::string message, std::shared_ptr<AudioClip> playableClip, float timeToWait);

    // ---- economy and pickups (session/) ----
    void AddCoinsByATM();
    // Drops a kind's one pickup at Position, unless it is already out.
    void ActivateHealthPickUp(Transform& Position);
    void ActivateGoatPickUp(Transform& Position);
    void ActivateSwanPickUp(Transform& Position);
    void ActivateDeerPickUp(Transform& Position);
    void ActivateChickenPickUp(Transform& Position);

    // ---- forms (forms/) ----
    void DisconnectStickyInput();
    void EnableDisablePlayerMainCameras(bool state);
    void ResetCamera();
    void HideBigMap();
    // Shows or hides the control set of every form whose flag is set.
    void ShowActiveFormControls(bool state);
    // The transformations, bound to the HUD buttons.
    void TransformRobotToCar();
    void TransformRobotToFlyingCar();
    void TransformRobotToTiger();
    void TransformCarToRobot();
    void TransformCarToFlyingCar();
    void TransformCarToTiger();
    void TransformFlyingCarToCar();
    void TransformFlyingCarToRobot();
    void TransformFlyingCarToTiger();
    void TransformTigerToRobot();
    void TransformTigerToCar();
    void TransformTigerToFlyingCar();
    void TransformRobotToBike();
    void TransformBikeToRobot();
    void TransformRobotToRickshaw();
    void TransformRickshawToRobot();
    void ActivateRobotTransformationButtons();
    void ActivateCarTransformationButtons();
    void ActivateFlyingCarTransformationButtons();
    void ActivateTigerTransformationButtons();
    void TurnOffTransformationParticles();
    void EnableVehicleKinematic(bool state);  // freezes (true) or releases the car; nothing in other forms
    void EnableDisablePlayerFrontCameras(bool state);
    void LockFlyingCarCamera(float UnlockTime);
    void UnlockFlyingCarCamera();
    void BikeCutsceneon();
    void BikeCutsceneoff();

    // ---- enemy forces (enemies/) ----
    // Sends the first idle flier from the second-nearest flying spawn point and
    // asks again 2 s later, while the player flies and fewer than the maximum are out.
    void SpawnFlyingEnemies();

    // ---- guns (combat/) ----
    void ActivateGun(int index);
    void ToggleGunInventoryButtonSprites(int Index);  // the gun button's picture; melee or fire button
    void OpenInventory();
    void CloseInventory();  // also sets the time scale back to 1

    // ---- quests (quests/) ----
    void ActivateQuest();
    void StartQuest();
    void SpawnQuestEnemies();
    void PlayQuest();
    void ResumeUserInterface();
    void RegisterQuestEnemyKill(Transform* Caller);
    void InstantiateQuestCollectible(Transform* Caller);
    void DeliveryQuest();
    void CompleteQuest();
    void DeactivateQuest();
    void InitializeNextQuest();
    void NextQuestApproaching();
    void MapPathAssistActivateDelay();
    void MathPathAssistActivate();
    void RotateTowardEnemies(Transform& rotateToTransform);
    // Reads the saved quest index; one beyond the list starts it over.
    void LoadCurrentQuest();

    // ---- phone calls and dialogs (quests/) ----
    void CheckCallFirstTime();
    void CheckCallTime();
    void InitateCallScreen();
    void NextCallScreen();
    void GoToAgentLocation();
    void AgentLiveCallScreen();
    void InitializePreQuestData();
    void NextDialog();
    void NextDialogDelay();
    void EnableContinueButton();
    void EnableLiveCallContinueButton();
    void CancelCallScreen();
    void ActivateCallResume();
    void ResumeCall();
    void DeactivateAgentLiveCallScreen();
    void AcceptQuest();
    void DeclineQuest();
    void EndQuest();
    void WinQuest();

    // ---- wanted level (police/) ----
    void IncreaseWantedLevel(int Increase);
    void CheckWantedLevel();
    void WantedLevelTimer();  // the cool-down, every frame outside the tutorials
    void ResetWantedLevelTimer();  // police in contact with the player
    void SpawnPoliceCars();
    // A dispatched unit is back in its pool: one slot free (never below 0), and a new dispatch.
    void FreePoliceSlot();
    static int GetIndexOfLowestValue(const std::vector<float>& values);  // the second lowest's index
    void EvadePoliceCars();
    // A police unit made during play (a traffic car's officer): withdrawn with the others.
    void RegisterPoliceUnit(GameObject& unit);
    void RegisterEnemyKill(int value);
    void RegisterPoliceKill(int points);
    std::vector<Ref<GameObject>>* PolicePool(int level);  // null outside 1..5

    // ---- interactable tutorial and hint box (tutorial/) ----
    Coroutine ActivateInteractableTutorial();
    Coroutine InteractableTutorialNextStep();
    void SkipInteractableTutorial();
    void ShowInteractableTutorialBox(int MessageIdentifier);
    // The guided tutorial's entry points (the tutorial scene).
    void ActivateTutorial();
    void EndTutorial();
    void MoveOnFromTutorial();  // on to the city
    // The tutorial's transformations: the form only; its controls, flags and buttons are the lesson's.
    void TransformRobotToCarTutorial();
    void TransformCarToFlyingCarTutorial();
    void TransformCarToTigerTutorial();
    void TransformTigerToFlyingCarTutorial();
    void TransformFlyingCarToRobotTutorial();

    static void Publish(Publisher<GameManager>& p);

protected:
    void Awake() override;  // creation: registration and the session's initial values
    void Start() override;  // the session start-up
    void Update() override; // the per-frame checks

private:
    // Each subject's operations and fields, defined in its own folder.
    static void PublishSession(Publisher<GameManager>& p);
    static void PublishQuests(Publisher<GameManager>& p);
    static void PublishCalls(Publisher<GameManager>& p);
    static void PublishWantedLevel(Publisher<GameManager>& p);
    static void PublishVitals(Publisher<GameManager>& p);
    static void PublishForms(Publisher<GameManager>& p);
    static void PublishTutorial(Publisher<GameManager>& p);
    static void PublishCombat(Publisher<GameManager>& p);
    static void PublishEconomy(Publisher<GameManager>& p);
    static void PublishEnemies(Publisher<GameManager>& p);
    void LoadFromMenu(int sceneIndex);
    void PlayOnHubSource(const std::shared_ptr<AudioClip>& clip);
    void ShowTutorialLine(int shot);
    // Quest helpers (quests/).
    std::string QuestEventName(const std::string& suffix) const;  // "Quest" n suffix
    AudioSource* QuestGiverVoice() const;
    void ShowRiddenControls(bool state);  // the HUD and the form's controls; a ridden vehicle stops while hidden
    void LogAcceptCall();
    int LiveCallLineCount() const;
    void PointPathAt(const Ref<GameObject>& target);
    void SetBanner(const std::string& text);  // the shot's line in the dialog box
    CoroutineHandle flyThrough_;
};

// Publishes a field that lives in one of the hub's per-subject structs, for the
// subjects' own Publish functions.
template <class M, class B>
void ShowHubField(Publisher<GameManager>& p, const char* name, M B::*member) {
    p.Field(name, static_cast<M GameManager::*>(member));
}

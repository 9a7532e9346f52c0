/*
 * Turns the player's arrival at the fight location into the running fight, and shows the
 * instruction popups around it. Entering the trigger goes straight to PlayQuest. The other way in
 * is StartQuestAfterTransform, which waits for the robot to land, then shows the reach message
 * through StartQuest and leaves PlayQuest to the continue button. That one button also closes the
 * collectable popup, so each popup routes it anew before showing itself.
 */
#include "quests/QuestPlayer.h"

#include "audio/SoundManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/packages/thirdperson/CharacterMotor.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "population/ActivateEnemyAI.h"
#include "quests/QuestActorSupport.h"
#include "quests/QuestData.h"
#include "session/GameManager.h"
#include "session/PrefKeys.h"
#include "session/SceneRefs.h"

using namespace questactors;

void QuestPlayer::OnTriggerEnter(Collider& other) {
    if (Once || !other.CompareTag("Player")) return;
    // Blocks further triggers during this arrival. Deactivating the marker in PlayQuest leads to
    // OnDisable, which clears the flag so that the marker works again at its next activation.
    Once = true;
    SetActive(LocationParticles, false);
    PlayQuest();
    if (ActivateEnemyAI::HasListeners()) ActivateEnemyAI::OnActivateEnemyAI(true);
    GameManager* hub = GameManager::Instance.get();
    if (hub) SetActive(hub->DirectionArrow, false);
    if (SoundManager* sound = SoundManager::Instance.get()) sound->ChangeBGMusic(sound->SoundDuringQuestFight);
    if (hub) hub->DisableAllInputs();
    LogQuestEvent("GangsterLocation");
}

void QuestPlayer::PlayQuest() {
    gameObject->SetActive(false);
    SetActive(UserInterface, true);
    SetActive(InstructionPopup, false);
    if (GameManager* hub = GameManager::Instance.get()) hub->PlayQuest();
    // Hidden again so that the next popup opens without the button until its own delay has run
    // out.
    SetActive(ContinueButton, false);
}

void QuestPlayer::EnableTransformButton() {
    SetActive(InstructionPopup, false);
    GameManager* hub = GameManager::Instance.get();
    if (!hub) return;
    if (hub->PlayerCarMode) SetActive(CarToRobotTransfrom, true);
    if (hub->PlayerFlightMode) SetActive(FlyingToRobotTransform, true);
}

void QuestPlayer::StartQuestAfterTransform() { StartCoroutine(WaitForLanding()); }

Coroutine QuestPlayer::WaitForLanding() {
    co_await WaitForSeconds(1);
    // The hub and motor are looked up afresh at each check, as either may change during the wait.
    // A missing hub, robot or motor counts as landed; otherwise the quest would wait forever.
    co_await WaitUntil([] {
        GameManager* hub = GameManager::Instance.get();
        CharacterMotor* motor = hub && hub->RobotPlayer ? hub->RobotPlayer->GetComponent<CharacterMotor>() : nullptr;
        return motor == nullptr || motor->isGrounded;
    });
    StartQuest();
}

void QuestPlayer::StartQuest() {
    PlayPickupSound();
    RouteContinueButton("PlayQuest");
    SetActive(UserInterface, false);
    QuestData* quest = CurrentQuest();
    if (InstructionText && quest) InstructionText->text = quest->QuestReachMessage;
    SetActive(InstructionPopup, true);
    std::shared_ptr<AudioClip> clip = quest ? quest->QuestReachClip : nullptr;
    if (clip && VoiceOverAudioSource) VoiceOverAudioSource->PlayOneShot(clip);
    // The button comes only after the voice clip's length, so the message cannot be dismissed
    // while it is being spoken.
    Invoke("EnableContinueButton", LengthOf(clip));
    SetActive(CarFrontCamera, false);
    SetActive(FlyingCarFrontCamera, false);
    gameObject->SetActive(false);
}

void QuestPlayer::EnableContinueButton() { SetActive(ContinueButton, true); }

void QuestPlayer::EnableCollectablePopup(const std::string& Instruction, std::shared_ptr<AudioClip> VoiceOver) {
    SetActive(UserInterface, false);
    RouteContinueButton("DisableCollectablePopup");
    if (InstructionText) InstructionText->text = Instruction;
    SetActive(InstructionPopup, true);
    // VoiceOver only sets the delay of the button here; this method does not play it.
    Invoke("EnableContinueButton", LengthOf(VoiceOver));
}

void QuestPlayer::DisableCollectablePopup() {
    SetActive(InstructionPopup, false);
    SetActive(ContinueButton, false);
    SetActive(UserInterface, true);
    // A key that was never stored also reads as 0, so the master UI comes up in that case too.
    if (PlayerPrefs::GetInt(PrefKeys::GamePlayFirstRun, 0) == 0)
        if (GameManager* hub = GameManager::Instance.get()) hub->ActivateMasterUI();
}

void QuestPlayer::ChangeRigidBodyKinematicState(bool state) {
    GameManager* hub = GameManager::Instance.get();
    if (!hub) return;
    // The list holds pointers to the hub's references, so nothing is copied. A vehicle that is
    // unset or has no Rigidbody of its own is skipped.
    for (const Ref<GameObject>* vehicle : {&hub->CarPlayer, &hub->FlyingCarPlayer})
        if (auto* body = *vehicle ? (*vehicle)->GetComponent<Rigidbody>() : nullptr) body->isKinematic = state;
}

void QuestPlayer::RouteContinueButton(const std::string& operation) {
    auto* button = ContinueButton ? ContinueButton->GetComponent<Button>() : nullptr;
    if (!button) return;
    // Without this, listeners would pile up and one click could run both PlayQuest and
    // DisableCollectablePopup.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(*this, operation);
}

void QuestPlayer::Publish(Publisher<QuestPlayer>& p) {
    // Invoke and RouteContinueButton name their operations by string, so a name changed here must
    // be changed at those calls too.
    p.Op("EnableTransformButton", &QuestPlayer::EnableTransformButton)
        .Op("StartQuestAfterTransform", &QuestPlayer::StartQuestAfterTransform)
        .Op("StartQuest", &QuestPlayer::StartQuest)
        .Op("PlayQuest", &QuestPlayer::PlayQuest)
        .Op("EnableContinueButton", &QuestPlayer::EnableContinueButton)
        .Op("DisableCollectablePopup", &QuestPlayer::DisableCollectablePopup)
        .Op("ChangeRigidBodyKinematicState", &QuestPlayer::ChangeRigidBodyKinematicState)
        .Field("Once", &QuestPlayer::Once);
}

/*
 * Plays the closing scene of a delivery. Enabling the object shows the chosen character; the
 * player's entry into the trigger then freezes play, shows the closing words and starts the voice.
 * The next button appears when the clip's time is up, and EndQuest completes the quest and
 * switches the object off. That runs OnDisable, which puts the scene back for the next delivery.
 * CharacterNumber must therefore be set before the object is enabled.
 */
#include "quests/QuestEnding.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/engine/Log.h"
#include "platform/ui/Text.h"
#include "quests/QuestActorSupport.h"
#include "quests/QuestData.h"
#include "quests/QuestStarter.h"
#include "session/GameManager.h"
#include "session/SceneRefs.h"

using namespace questactors;

void QuestEnding::OnEnable() {
    // The range is tested before the cast to size_t, since -1 would become a huge index. An empty
    // slot is turned away as well.
    if (CharacterNumber < 0 || CharacterNumber >= static_cast<int>(Characters.size()) || !Characters[static_cast<size_t>(CharacterNumber)]) {
        Debug::LogWarning("QuestEnding: no character " + std::to_string(CharacterNumber));
        return;
    }
    GameObject& character = *Characters[static_cast<size_t>(CharacterNumber)];
    HumanAnimator = character.GetComponentInChildren<Animator>(true);
    character.SetActive(true);
}

void QuestEnding::OnTriggerEnter(Collider& other) {
    // Without the once test, stepping out and in again would restart the speech and log the
    // delivery twice.
    if (once || !other.CompareTag("Player")) return;
    GameManager* hub = GameManager::Instance.get();
    QuestData* quest = CurrentQuest();
    if (hub) {
        hub->EnableVehicleKinematic(true);
        hub->PlayerInvincible = true;
    }
    if (FinalDialogueText && quest) FinalDialogueText->text = quest->QuestEndMessage;
    // Without its clip the receiver offers the next button at once, so the quest can still end.
    std::shared_ptr<AudioClip> clip = quest ? quest->QuestEndClip : nullptr;
    if (clip) {
        QuestStarter* giver = hub && hub->QuestStarterObject ? hub->QuestStarterObject->GetComponent<QuestStarter>() : nullptr;
        if (giver && giver->QuestVoiceOverAudioSource) giver->QuestVoiceOverAudioSource->PlayOneShot(clip);
        // The wait follows the clip's length even when no giver is there to play it: a 4-second
        // clip brings the button after 4 seconds.
        Invoke("EnableNextButton", LengthOf(clip));
    } else {
        EnableNextButton();
    }
    if (hub) SetActive(hub->UserInterface, false);
    SetActive(Cam, true);
    SetActive(Particles, false);
    if (HumanAnimator) HumanAnimator->SetTrigger("TalkA");
    once = true;
    PlayPickupSound();
    if (hub) hub->DisableAllInputs();
    LogQuestEvent("itemDelivered");
}

void QuestEnding::EnableNextButton() { SetActive(NextButton, true); }

void QuestEnding::EndQuest() {
    GameManager* hub = GameManager::Instance.get();
    if (hub) SetActive(hub->UserInterface, true);
    if (hub) hub->CompleteQuest();
    SetActive(NextButton, false);
    // Switching the object off leads to OnDisable, which resets the camera, characters and arrival
    // flag.
    gameObject->SetActive(false);
    if (hub) hub->PlayerInvincible = false;
}

void QuestEnding::OnDisable() {
    StopTalking(HumanAnimator.get());
    SetActive(Cam, false);
    SetActive(Particles, true);
    // Hides all characters, not just the current one, because CharacterNumber may differ at the
    // next enabling.
    for (const Ref<GameObject>& character : Characters) SetActive(character, false);
    once = false;
    if (GameManager* hub = GameManager::Instance.get()) hub->DisconnectStickyInput();
}

void QuestEnding::Publish(Publisher<QuestEnding>& p) {
    p.Op("EnableNextButton", &QuestEnding::EnableNextButton)
        .Op("EndQuest", &QuestEnding::EndQuest)
        .Field("once", &QuestEnding::once)
        .Field("CharacterNumber", &QuestEnding::CharacterNumber);
}

/*
 * Gives the quest actors stateless helpers that read the hub on each call and cope with a missing
 * hub, clip or animator. The talking helpers work through animator triggers, with the caller
 * keeping the odd or even state.
 */
#include "quests/QuestActorSupport.h"

#include "audio/SoundManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Analytics.h"
#include "quests/QuestData.h"
#include "session/GameManager.h"

namespace questactors {
QuestData* CurrentQuest() {
    GameManager* hub = GameManager::Instance.get();
    return hub ? hub->CurrentQuestData.get() : nullptr;
}

void LogQuestEvent(const std::string& suffix) {
    GameManager* hub = GameManager::Instance.get();
    // CurrentQuest counts from 0 and the events from 1: quest 0 with "itemDelivered" logs
    // "Quest1itemDelivered". Without a hub the number is also 1.
    const int n = (hub ? hub->CurrentQuest : 0) + 1;
    const std::string event = "Quest" + std::to_string(n) + suffix;
    Analytics::LogEvent(event);
    Debug::Log(event);
}

float LengthOf(const std::shared_ptr<AudioClip>& clip) { return clip ? clip->length() : 0; }

void PlayPickupSound() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayPickupSound();
}

void AlternateTalking(Animator* animator, bool& oddDialog) {
    if (animator) {
        // A trigger stays set until a transition uses it, so a leftover one could start the wrong
        // animation later.
        animator->ResetTrigger(oddDialog ? "TalkA" : "TalkB");
        animator->SetTrigger(oddDialog ? "TalkB" : "TalkA");
    }
    // Flips without an animator too, so the alternation stays in step with the lines spoken.
    oddDialog = !oddDialog;
}

void StopTalking(Animator* animator) {
    if (!animator) return;
    animator->ResetTrigger("TalkA");
    animator->ResetTrigger("TalkB");
    animator->SetTrigger("Idle");
}

void HoldRiddenVehicle(GameManager& hub, bool held) {
    const float drag = held ? 100.0f : 0.01f;
    auto setDrag = [drag](const Ref<GameObject>& ride) {
        if (auto* body = ride ? ride->GetComponent<Rigidbody>() : nullptr) body->drag = drag;
    };
    if (hub.PlayerBikeMode) setDrag(hub.BikePlayer);
    if (hub.PlayerRickshawMode) setDrag(hub.RickshawPlayer);
}
}  // namespace questactors

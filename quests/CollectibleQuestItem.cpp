/*
 * Takes a single pickup by the player, fills the hub's item box from the current quest, and then
 * hides the item.
 */
#include "quests/CollectibleQuestItem.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Text.h"
#include "quests/QuestActorSupport.h"
#include "quests/QuestData.h"
#include "session/GameManager.h"
#include "session/SceneRefs.h"

using namespace questactors;

void CollectibleQuestItem::OnTriggerEnter(Collider& other) {
    if (once || !other.CompareTag("Player")) return;
    once = true;
    GameManager* hub = GameManager::Instance.get();
    QuestData* quest = CurrentQuest();
    if (hub) {
        if (hub->QuestCollectibleItemBoxText && quest) hub->QuestCollectibleItemBoxText->text = quest->CollectibleItemName;
        SetActive(hub->QuestCollectibleItemBox, true);
    }
    // Only a delivery item moves the quest on: DeliveryQuest shows the receiver and leads the
    // player there.
    if (DeliverItem) {
        LogQuestEvent("ItemPicked");
        if (hub) hub->DeliveryQuest();
    }
    gameObject->SetActive(false);
    PlayPickupSound();
}

/*
 * Listens to two timeline directors while enabled and switches objects as they play and stop. The
 * directors subscribed to are remembered in intro_ and boss_, so Unsubscribe reaches the right
 * ones even if the public fields are changed meanwhile.
 */
#include "tutorial/EnableItemsAfterCutScene.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/timeline/PlayableDirector.h"
#include "session/SceneRefs.h"

void EnableItemsAfterCutScene::OnEnable() {
    // The single = is meant: it remembers the director and tests that one is set.
    if ((intro_ = IntroCutscene)) intro_->stopped.Subscribe([this] { IntroStopped(); }, this);
    if ((boss_ = BossCutscene)) {
        boss_->played.Subscribe([this] { BossPlayed(); }, this);
        boss_->stopped.Subscribe([this] { BossStopped(); }, this);
    }
}

// Every listener goes, the boss cutscene's "played" too: a listener left on
// a director would reach this component after it is gone.
void EnableItemsAfterCutScene::OnDisable() { Unsubscribe(); }

void EnableItemsAfterCutScene::Unsubscribe() {
    for (Ref<PlayableDirector>* director : {&intro_, &boss_}) {
        if (PlayableDirector* d = director->get()) {
            d->played.UnsubscribeOwner(this);
            d->stopped.UnsubscribeOwner(this);
        }
        *director = nullptr;
    }
}

// Searches only for what is still unset; a failed search is logged and tried again at the next
// call.
void EnableItemsAfterCutScene::FindMissing() {
    if (!UI) UI = GameObject::FindWithTag(UItag);
    if (!Player) Player = GameObject::FindWithTag(PlayerTag);
    if (!UI) Debug::LogWarning("EnableItemsAfterCutScene: no object tagged " + UItag);
    if (!Player) Debug::LogWarning("EnableItemsAfterCutScene: no object tagged " + PlayerTag);
}

void EnableItemsAfterCutScene::IntroStopped() {
    if (IntroCutscene) IntroCutscene->gameObject->SetActive(false);
    for (const Ref<GameObject>& item : EnableStartItems) SetActive(item, true);
    FindMissing();
}

void EnableItemsAfterCutScene::BossPlayed() {
    // Must come before the hiding: BossStopped does no search of its own and brings back whatever
    // was found here.
    FindMissing();
    SetActive(Player, false);
    SetActive(UI, false);
}

void EnableItemsAfterCutScene::BossStopped() {
    SetActive(Player, true);
    SetActive(UI, true);
    if (BossCutscene) BossCutscene->gameObject->SetActive(false);
}

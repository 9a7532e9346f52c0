/*
 * Loads scene 0 and, when a target is set, replaces the first other scene that loads with the
 * target.
 */
#include "app/run/StartChain.h"

#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

StartChain::StartChain(World& world, int target) : world_(world), target_(target), pending_(target > 0) {
    // Subscribed before the load is requested, so its event cannot be missed.
    subscription_ = world_.sceneLoaded.Subscribe([this] { OnSceneLoaded(); }, this);
    world_.RequestLoad(0);
}

StartChain::~StartChain() {
    world_.sceneLoaded.Unsubscribe(subscription_);
}

void StartChain::OnSceneLoaded() {
    if (!pending_ || world_.activeSceneIndex == 0) return;
    // Cleared before the target is requested: the target's own load raises this event too and must
    // not be redirected again.
    pending_ = false;
    if (world_.activeSceneIndex == target_) return;  // the start scene went straight there
    Debug::Log("Start-up done: loading scene " + std::to_string(target_) + " instead of " +
               std::to_string(world_.activeSceneIndex) + " (" + world_.activeSceneName + ")");
    // The scene just built never gets its first frame: its objects go inactive now.
    std::vector<GameObject*> roots;
    // Persistent roots stay active, and the walk over the objects is finished before SetActive
    // runs.
    for (const auto& o : world_.Objects())
        if (o->IsAlive() && !o->transform.Parent() && !o->IsPersistent() && o->ActiveSelf())
            roots.push_back(o.get());
    for (GameObject* root : roots) root->SetActive(false);
    world_.RequestLoad(target_);
}

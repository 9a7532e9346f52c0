// The quest tests' world: a later visit to the city's hub (no streets) with
// the game's quest list placed at a few crossings, stepped to the moment the
// master user interface opens and the first-call countdown starts.
#pragma once
#include <string>

class Rigidbody;

#include "platform/engine/Time.h"
#include "quests/QuestData.h"
#include "tests/session/SessionWorld.h"

struct QuestWorld {
    SessionWorld w;
    GameManager* hub = nullptr;

    // Opens the visit with the saved quest index `savedQuest` (none when negative).
    explicit QuestWorld(int firstCallTime = 20, int savedQuest = -1);

    QuestData& Quest(int index) { return *hub->QuestDataHolder->QuestDataContainer[index]; }
    // Steps until `seconds` of game time have passed from now.
    void Run(float seconds);
    // Steps until the phone rings (at most `seconds`); returns whether it did.
    bool RunToRing(float seconds = 200);
    // Clicks the named active button, as a finger would.
    void Click(const std::string& button);
    bool Shown(const Ref<GameObject>& object) const { return object && object->ActiveInHierarchy(); }
    std::string Banner() const;
    // Kills every enemy the quest placed, through the damage the guns deal.
    void KillPlacedEnemies(int quest);
    // Puts the player in a car of its own, with its engine sounds, controls and
    // main camera behind it; returns its body.
    Rigidbody& Drive();
};

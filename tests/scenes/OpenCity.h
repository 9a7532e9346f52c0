// The city scene loaded in a test world, past its fly-through and start
// popup, with its interface open.
#pragma once
#include "platform/engine/GameObject.h"
#include "scenes/GameScenes.h"
#include "session/GameManager.h"
#include "tests/support/TestWorld.h"

struct OpenCity {
    TestWorld test;
    GameManager* hub = nullptr;
    OpenCity() {
        RegisterGameScenes();
        SceneManager::LoadScene(GameScenes::City);
        test.Step(2);
        hub = GameManager::Instance.get();
        if (!hub) return;
        hub->SkipInteractableTutorial();
        test.StepUntil([this] { return hub->MasterUserInterface->ActiveInHierarchy(); }, 60 * 20);
    }
};

// The tutorial scene, loaded by its build index, on the combat tests' gameplay world.
#pragma once
#include "platform/engine/Scenes.h"
#include "scenes/GameScenes.h"
#include "tests/combat/world/GameplayWorld.h"

struct TutorialScene {
    GameplayWorld w;
    GameManager* hub = nullptr;

    TutorialScene() {
        RegisterGameScenes();
        SceneManager::LoadScene(GameScenes::Tutorial);
        w.Step(2);  // built at the end of the first frame, started in the next
        hub = GameManager::Instance.get();
    }
    Vector3 Euler(const Ref<GameObject>& form) const { return form->transform.LocalEulerAngles(); }
};

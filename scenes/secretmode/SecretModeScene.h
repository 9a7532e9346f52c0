// The global timer's persistent canvas and the secret-mode scene.
//
// The scene is a brawler arena: the robot against waves of droids and, last,
// a boss. Its cutscenes (an intro before the fight, the boss's arrival) are
// added by a hook: SecretModeCutscenes() is called, when set, once the scene
// is built, with the parts a cutscene needs to hide, show and start.
#pragma once
#include <functional>
#include <vector>

class BrawlerLevel;
class GameObject;
class GlobalTimer;

// Builds the one timer, with its badge and screens, unless one is there already.
GlobalTimer& MakeGlobalTimer();

struct SecretModeParts {
    GameObject& player;                   // the robot, tagged "Player"
    GameObject& ui;                       // the fight's HUD canvas, tagged "UI"
    BrawlerLevel& level;                  // the waves; its object starts the fight when it starts
    GameObject& boss;                     // shown when the last wave begins
    std::vector<GameObject*> startItems;  // what a cutscene keeps hidden until the fight begins
};
std::function<void(SecretModeParts&)>& SecretModeCutscenes();

void BuildSecretModeScene();

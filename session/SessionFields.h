// The session hub's own state: flags, counters, screens, sky and weather,
// appearance and input. Other subjects keep their fields in their own folders.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"

class AudioClip;
class AudioSource;
class Component;
class GameObject;
class Image;
class Material;
class Text;
class ThirdPersonInput;
class TouchButton;

struct SessionFields {
    // Set in the scene: true in the tutorial scene, where no session starts.
    bool TutorialActive = false;
    bool InteractableTutorialPlaying = false;
    bool OnQuest = false;
    bool MapNavigationActive = false;
    bool PlayerRobotMode = false;
    bool PlayerCarMode = false;
    bool PlayerFlightMode = false;
    bool PlayerTigerMode = false;
    bool PlayerBikeMode = false;
    bool PlayerRickshawMode = false;
    bool Dead = false;  // never reset: a new session brings a new hub
    bool PlayerInvincible = false;
    bool AnalyticsTimeFreeze = false;
    bool DeveloperTutorialWindowOverride = false;  // set in the scene
    bool MobActive = false;                        // set in the scene
    bool TrafficRobotActive = false;
    Ref<GameObject> TrafficRobot;
    Ref<GameObject> TrafficRobotMesh;

    // Counters.
    int Coins = 0;
    int XP = 0;
    int KillPoints = 0;
    int EnemyKillCount = 0;
    int CurrentGun = 0;  // 0 bare fists, 1..4 the guns, 5 the tutorial's gun
    float AnalyticsTime = 60;  // seconds of play left in the current minute
    int CurrentAnalyticMinutes = 0;
    int index = 0;  // the next entry of the sky cycle

    // Read by the enemy spawner; the hub only sets their starting values.
    int MaximumNumberOfFlyingEnemies = 2;
    std::vector<int> EnemyOccupiedLocation;

    // Screens and panels.
    Ref<GameObject> DeathScreen;
    Ref<GameObject> FailedScreen;
    Ref<GameObject> PassedScreen;
    Ref<GameObject> PauseScreen;
    Ref<GameObject> UserInterface;
    Ref<GameObject> IndicatorCanvas;
    Ref<GameObject> PlayerInterface;
    Ref<GameObject> AllControls;
    Ref<GameObject> NavigationInterface;
    Ref<GameObject> MasterUserInterface;
    Ref<GameObject> GameStartPopup;
    std::shared_ptr<AudioClip> GameStartPopupClip;
    Ref<GameObject> Loader;  // carries the Loading component
    Ref<GameObject> BotsSpawner;
    Ref<GameObject> DirectionArrow;

    // Appearance: the selected robot's and car's skins.
    std::shared_ptr<Material> RobotBodyMaterial;
    std::shared_ptr<Material> RobotHeadMaterial;
    std::vector<std::string> RobotBodyTextures;
    std::vector<std::string> RobotHeadTextures;
    std::shared_ptr<Material> CarBodyMaterial;
    std::vector<std::string> CarBodyTextures;
    std::shared_ptr<Material> FlyingBodyMaterial;
    std::shared_ptr<Material> FlyingTailMaterial;
    std::vector<std::string> FlyingBodyTextures;
    std::vector<std::string> FlyingTailTextures;
    std::shared_ptr<Material> Road;
    std::vector<std::string> RoadTexture;  // at least two

    // The sky cycle: one material, label and button picture per sky.
    std::vector<std::shared_ptr<Material>> SkyboxMaterial;
    std::vector<std::string> SkyboxString;
    std::vector<std::string> Skyboxsprite;
    Ref<Image> Skyboxchange;  // the sky button's picture
    Ref<Text> Skyboxtext;
    Ref<GameObject> Light;
    Ref<GameObject> RainEffects;  // children 0, 1, 2: the weather layers

    // Input.
    Ref<ThirdPersonInput> TPI;
    Ref<TouchButton> ShootButton;
    Ref<TouchButton> SprintButton;
    // The vehicle package's mobile button set; it publishes "ResetAllInputs".
    Ref<Component> vehicleMobileButtons;

    // The hub's one-shot sound source, shared with the interactable tutorial.
    Ref<AudioSource> InteractableTutorialAudioSource;

    // Declared in the scene; no operation uses them.
    Ref<GameObject> MiniMap;
    Ref<GameObject> BigMap;
    Ref<GameObject> PlayerGuns;
    Ref<GameObject> PowerUpText;
    Ref<GameObject> TrafficParent;
    Ref<GameObject> PedestrianParent;
    Ref<GameObject> CarLookAtPoint;
    Ref<GameObject> Rotation;
    int InteractableTutorialSkipTimes = 0;
};

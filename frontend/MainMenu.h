// The main menu: the chain of five screens (main, robot, car, animal, mode),
// the coin and experience displays, the start of play (the guided tutorial the
// first time, the city afterwards), the secret mode once the global timer has
// unlocked it, the exit dialog and the outside links. Every step forward is an
// analytics event.
#pragma once
#include <memory>
#include <string>

#include "platform/engine/Component.h"

class AnimalSelectionController;
class AudioClip;
class AudioSource;
class Button;
class CarSelectionController;
class GlobalTimer;
class RobotSelection;
class SelectionScreen;
class Text;

enum class CurrentSelectionScreen : int { MainMenu = 0, RobotSelection = 1, VehicleSelection = 2, AnimalSelection = 3, ModeSelection = 4 };

class MainMenu : public Component {
public:
    CurrentSelectionScreen currentSelectionScreen = CurrentSelectionScreen::MainMenu;
    // Set in the scene.
    Ref<::RobotSelection> RobotSelectionController;
    Ref<CarSelectionController> _CarSelectionController;
    Ref<AnimalSelectionController> _AnimalSelectionController;
    Ref<GameObject> MainMenuWindow;
    Ref<GameObject> TopBar;
    Ref<Text> HeaderText;
    std::string CoinsKey = "Coins";
    Ref<Text> CoinsText;
    std::string XPKey = "XP";
    Ref<Text> XPText;
    Ref<GameObject> MainMenuCamera;
    Ref<GameObject> Loading;  // carries the loading screen's Loading component
    std::string RateUsLink, MoreGamesLink, PrivacyPolicyLink;
    Ref<AudioSource> SoundPlayer;
    std::shared_ptr<AudioClip> ClickSound;
    Ref<GameObject> ModeSelectionWindow;
    Ref<GameObject> ModeSelectionCamera;
    Ref<GameObject> ExitWindow;
    Ref<GameObject> SecretModeLock;
    Ref<Button> SecretModeButton;
    // Found at run time when not set in the scene, and told about this menu.
    Ref<GlobalTimer> globalTimer;

    void UpdateEconomy();
    // Adds Change to (or takes it from) the integer under Key; a total below 0 is refused.
    void ChangeEconomy(const std::string& Key, int Change, bool Add);
    void ChangeHeader(const std::string& HeaderString);

    void SwitchToRobotSelection() { otherSwitchToRobotSelection(); }
    void otherSwitchToRobotSelection();
    void SwitchToCarSelection() { otherSwitchToCarSelection(); }
    void otherSwitchToCarSelection();
    void SwitchToAnimalSelection() { otherSwitchToAnimalSelection(); }
    void otherSwitchToAnimalSelection();
    void SwitchToModeSelection();
    void BackToMainMenu();
    void BackToRobotSelection();
    void BackToCarSelection();
    void BackToAnimalSelection();

    void NextScene();
    void GoToSecretMode();
    void ResumeTime();
    void RateUs() { OpenLink(RateUsLink); }
    void MoreGames() { OpenLink(MoreGamesLink); }
    void PrivacyPolicy() { OpenLink(PrivacyPolicyLink); }
    void PlayClickSound();
    void OpenExitWindow();
    void CloseExitWindow();
    void ExitGame();

    static void Publish(Publisher<MainMenu>& p);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void OpenLink(const std::string& link);
};

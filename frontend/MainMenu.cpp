/*
 * Moves the player along a chain of screens by switching cameras, windows and models on and off,
 * and keeps the coin and experience displays in step with PlayerPrefs. Each switch turns the next
 * camera on before the old one goes off, runs the header anew and records the screen in
 * currentSelectionScreen. The selection screens do their own work through Refresh, which shows the
 * current item and stores it as the choice, and ResetList, which goes back to the first item.
 * NextScene leaves the menu by handing a scene index to the loading screen.
 */
#include "frontend/MainMenu.h"

#include <cstdint>
#include <limits>

#include "frontend/Loading.h"
#include "frontend/SelectionScreen.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/services/Analytics.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "session/PrefKeys.h"
#include "timers/GlobalTimer.h"

namespace {
// Scene indices handed to the loading screen, which passes them to LoadSceneAsync. They must match
// the order of the game's scenes.
constexpr int kTutorialScene = 4;
constexpr int kCityScene = 5;

// A reference not set in the scene is skipped, so the remaining steps of a screen switch still
// run.
void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

// A selection screen's three parts, each switched on or off.
void Window(SelectionScreen* s, bool on) {
    // Both the screen itself and the part it returns may be missing.
    if (s) Show(s->Window(), on);
}
void Camera(SelectionScreen* s, bool on) {
    if (s) Show(s->Camera(), on);
}
void Models(SelectionScreen* s, bool on) {
    if (s) Show(s->Models(), on);
}
// Without a timer (none was made before the menu) the secret mode stays locked.
bool SecretModeUnlocked() { return GlobalTimer::Instance && GlobalTimer::Instance->isSecretModeUnlocked; }

// Hides all of the screen's models and returns to index 0. It shows nothing and leaves the stored
// choice alone, so a screen about to be seen needs Refresh afterwards.
void Reset(SelectionScreen* s) {
    if (s) s->ResetList();
}
// Besides drawing the current item, this writes its index to PlayerPrefs, so calling it changes
// the player's choice.
void Refresh(SelectionScreen* s) {
    if (s) s->Refresh();
}
}  // namespace

void MainMenu::Awake() {
    // Time scale and listener volume are global, so values left by an earlier scene would
    // otherwise carry into the menu.
    Time::SetTimeScale(1);
    UpdateEconomy();
    AudioListener::SetVolume(1);
}

void MainMenu::Start() {
    Analytics::LogEvent("MainMenu");
}

void MainMenu::OnEnable() {
    // Checked each time the menu is enabled, so an unlock gained in the meantime shows up then.
    // Nothing here locks the button again.
    if (SecretModeUnlocked()) {
        if (SecretModeButton) SecretModeButton->interactable = true;
        Show(SecretModeLock.get(), false);
    }
    // The search runs only while the reference is empty. A timer found here gets a pointer back to
    // this menu; one set in the scene skips this block.
    if (!globalTimer) {
        globalTimer = FindObjectOfType<GlobalTimer>();
        if (globalTimer) globalTimer->mainMenu = this;
    }
}

void MainMenu::UpdateEconomy() {
    // A missing entry shows as 0. SelectionScreen::Buy spends from PrefKeys::Coins, so CoinsKey
    // must name the same entry for a purchase to show here.
    if (CoinsText) CoinsText->text = std::to_string(PlayerPrefs::GetInt(CoinsKey, 0));
    if (XPText) XPText->text = std::to_string(PlayerPrefs::GetInt(XPKey, 0));
}

void MainMenu::ChangeEconomy(const std::string& Key, int Change, bool Add) {
    // Summed in 64 bits because two ints can overflow an int, and negating the smallest int would
    // too. With 100 stored, taking 150 gives -50, which is refused below and leaves the 100
    // untouched.
    int64_t total = PlayerPrefs::GetInt(Key, 0);
    total += Add ? int64_t{Change} : -int64_t{Change};
    // Any total below 0 is refused, whichever way the change went; one past the
    // largest balance stays at the largest instead of wrapping round.
    if (total < 0) {
        Debug::Log("ERROR - ECONOMY CANNOT GO INTO NEGATIVE NUMBERS, OPERATION FAILED");
        return;
    }
    // For example, 2147483600 plus 100 is 2147483700, which is stored as 2147483647.
    if (total > std::numeric_limits<int>::max()) total = std::numeric_limits<int>::max();
    PlayerPrefs::SetInt(Key, static_cast<int>(total));
    // Redraws both displays whichever key changed, and must follow the write because it reads the
    // store.
    UpdateEconomy();
}

void MainMenu::ChangeHeader(const std::string& HeaderString) {
    // Off and on again: whatever the bar does when it is shown runs anew.
    Show(TopBar.get(), false);
    // Changed while the bar is off, so the bar comes back with the new text already in place.
    if (HeaderText) HeaderText->text = HeaderString;
    Show(TopBar.get(), true);
}

void MainMenu::otherSwitchToRobotSelection() {
    // This pointer is null when no robot screen is set; the helpers accept that, and the menu
    // still changes its header and state.
    RobotSelection* robot = RobotSelectionController.get();
    Camera(robot, true);
    Show(MainMenuCamera.get(), false);
    Show(MainMenuWindow.get(), false);
    Window(robot, true);
    Models(robot, true);
    ChangeHeader("Robot Selection");
    // The robot screen keeps its index here. Coming from the main menu that is 0 after an earlier
    // BackToMainMenu, which resets the list.
    Refresh(robot);
    currentSelectionScreen = CurrentSelectionScreen::RobotSelection;
    Analytics::LogEvent("RobotSelect");
}

void MainMenu::otherSwitchToCarSelection() {
    RobotSelection* robot = RobotSelectionController.get();
    CarSelectionController* car = _CarSelectionController.get();
    Camera(car, true);
    Camera(robot, false);
    Window(car, true);
    Window(robot, false);
    // Switches off the parent of the robot models only. The robot index stays as it is, and so
    // does the stored robot.
    Models(robot, false);
    Models(car, true);
    ChangeHeader("Select Taxi Car");
    Refresh(car);
    currentSelectionScreen = CurrentSelectionScreen::VehicleSelection;
    Analytics::LogEvent("CarSelect");
}

void MainMenu::otherSwitchToAnimalSelection() {
    CarSelectionController* car = _CarSelectionController.get();
    AnimalSelectionController* animal = _AnimalSelectionController.get();
    Camera(animal, true);
    Camera(car, false);
    Window(animal, true);
    Window(car, false);
    Models(car, false);
    Models(animal, true);
    ChangeHeader("Select Taxi Helicopter");
    // The animal screen stores its choice under the same key as the car screen, so from here the
    // animal's index replaces the car's. With no animals to show, Refresh returns early and the
    // car's index stays.
    Refresh(animal);
    currentSelectionScreen = CurrentSelectionScreen::AnimalSelection;
    Analytics::LogEvent("AnimalSelect");
}

void MainMenu::SwitchToModeSelection() {
    CarSelectionController* car = _CarSelectionController.get();
    AnimalSelectionController* animal = _AnimalSelectionController.get();
    ChangeHeader("Select Mode");
    Camera(car, false);
    Show(ModeSelectionWindow.get(), true);
    Show(ModeSelectionCamera.get(), true);
    Window(car, false);
    Models(car, false);
    // Resets only the car screen's index and models. The stored choice, last written by the animal
    // screen, is kept for the city.
    Reset(car);
    // The mode screen is reached from the animal screen: it goes off too, or
    // its panel and models would stay on under the mode screen.
    Camera(animal, false);
    Window(animal, false);
    Models(animal, false);
    currentSelectionScreen = CurrentSelectionScreen::ModeSelection;
    Analytics::LogEvent("ModeSelect");
}

void MainMenu::BackToMainMenu() {
    RobotSelection* robot = RobotSelectionController.get();
    Show(MainMenuCamera.get(), true);
    Camera(robot, false);
    Show(MainMenuWindow.get(), true);
    Window(robot, false);
    Models(robot, false);
    // Puts the robot list back to its first item for the next visit; the stored robot does not
    // change until that screen is refreshed.
    Reset(robot);
    ChangeHeader("Main Menu");
    currentSelectionScreen = CurrentSelectionScreen::MainMenu;
}

void MainMenu::BackToRobotSelection() {
    RobotSelection* robot = RobotSelectionController.get();
    CarSelectionController* car = _CarSelectionController.get();
    Camera(robot, true);
    Camera(car, false);
    Window(robot, true);
    Window(car, false);
    Models(car, false);
    Reset(car);
    // Must come before Refresh: it hides every robot model, and Refresh then shows the first one.
    // Going back therefore also stores robot 0 as the choice.
    Reset(robot);
    Models(robot, true);
    Refresh(robot);
    ChangeHeader("Select Robot");
    currentSelectionScreen = CurrentSelectionScreen::RobotSelection;
}

void MainMenu::BackToCarSelection() {
    CarSelectionController* car = _CarSelectionController.get();
    AnimalSelectionController* animal = _AnimalSelectionController.get();
    Camera(car, true);
    Camera(animal, false);
    Window(animal, false);
    // The car list restarts at its first item, so the Refresh below stores 0 over the index the
    // animal screen left under the shared key. The animal list is not reset and keeps its index
    // for the next visit.
    Reset(car);
    Window(car, true);
    Models(car, true);
    Models(animal, false);
    Refresh(car);
    ChangeHeader("Select Taxi Car");
    currentSelectionScreen = CurrentSelectionScreen::VehicleSelection;
}

void MainMenu::BackToAnimalSelection() {
    AnimalSelectionController* animal = _AnimalSelectionController.get();
    Camera(animal, true);
    Show(ModeSelectionCamera.get(), false);
    Show(ModeSelectionWindow.get(), false);
    // Again reset first, refresh last: the first animal is shown and stored, whichever one was
    // chosen before the mode screen opened.
    Reset(animal);
    Window(animal, true);
    Models(animal, true);
    Refresh(animal);
    ChangeHeader("Select Taxi Helicopter");
    currentSelectionScreen = CurrentSelectionScreen::AnimalSelection;
}

void MainMenu::NextScene() {
    // The member Loading hides the class of the same name here, hence the :: on the type below.
    GameObject* loader = Loading.get();
    ::Loading* loading = loader ? loader->GetComponent<::Loading>() : nullptr;
    if (!loading) {
        Debug::LogError("MainMenu: no loading screen to start the game with");
        return;
    }
    // A missing entry counts as not played. The flag is set as the tutorial is started, not when
    // it is finished, so leaving it early still leads to the city next time.
    if (PlayerPrefs::GetInt(PrefKeys::TutorialPlayed, 0) == 0) {
        loading->DefaultSceneIndex = kTutorialScene;
        PlayerPrefs::SetInt(PrefKeys::TutorialPlayed, 1);
    } else {
        loading->DefaultSceneIndex = kCityScene;
    }
    // Comes last because activating the object can start the load at once, and that load reads
    // DefaultSceneIndex.
    loader->SetActive(true);
}

void MainMenu::GoToSecretMode() {
    // Asks again instead of relying on the button's state. The check also proves that Instance is
    // not null.
    if (SecretModeUnlocked()) GlobalTimer::Instance->LoadSecretModeThroughSelection();
}

void MainMenu::ResumeTime() {
    Time::SetTimeScale(1);
}

void MainMenu::OpenLink(const std::string& link) {
    // An empty link means none was set in the scene, and the button then does nothing.
    if (!link.empty()) Application::OpenURL(link);  // http and https only
}

void MainMenu::PlayClickSound() {
    if (!SoundPlayer) return;
    // A new pitch for each click, from a little lower to a little higher than normal, keeps
    // repeated clicks from sounding identical. The source keeps this pitch afterwards.
    SoundPlayer->pitch = Random::Range(0.8f, 1.1f);
    SoundPlayer->PlayOneShot(ClickSound);
}

void MainMenu::OpenExitWindow() {
    Show(ExitWindow.get(), true);
    PlayClickSound();
}

void MainMenu::CloseExitWindow() {
    Show(ExitWindow.get(), false);
    PlayClickSound();
}

void MainMenu::ExitGame() {
    Application::Quit();
}

void MainMenu::Publish(Publisher<MainMenu>& p) {
    // The strings are the published names of operations and fields, so renaming a C++ member need
    // not change them, while changing a string affects whatever looks it up.
    p.Op("UpdateEconomy", &MainMenu::UpdateEconomy)
        .Op("ChangeHeader", &MainMenu::ChangeHeader)
        .Op("SwitchToRobotSelection", &MainMenu::SwitchToRobotSelection)
        .Op("otherSwitchToRobotSelection", &MainMenu::otherSwitchToRobotSelection)
        .Op("SwitchToCarSelection", &MainMenu::SwitchToCarSelection)
        .Op("otherSwitchToCarSelection", &MainMenu::otherSwitchToCarSelection)
        .Op("SwitchToAnimalSelection", &MainMenu::SwitchToAnimalSelection)
        .Op("otherSwitchToAnimalSelection", &MainMenu::otherSwitchToAnimalSelection)
        .Op("SwitchToModeSelection", &MainMenu::SwitchToModeSelection)
        .Op("BackToMainMenu", &MainMenu::BackToMainMenu)
        .Op("BackToRobotSelection", &MainMenu::BackToRobotSelection)
        .Op("BackToCarSelection", &MainMenu::BackToCarSelection)
        .Op("BackToAnimalSelection", &MainMenu::BackToAnimalSelection)
        .Op("NextScene", &MainMenu::NextScene)
        .Op("GoToSecretMode", &MainMenu::GoToSecretMode)
        .Op("ResumeTime", &MainMenu::ResumeTime)
        .Op("RateUs", &MainMenu::RateUs)
        .Op("MoreGames", &MainMenu::MoreGames)
        .Op("PrivacyPolicy", &MainMenu::PrivacyPolicy)
        .Op("PlayClickSound", &MainMenu::PlayClickSound)
        .Op("OpenExitWindow", &MainMenu::OpenExitWindow)
        .Op("CloseExitWindow", &MainMenu::CloseExitWindow)
        .Op("ExitGame", &MainMenu::ExitGame)
        .Field("currentSelectionScreen", &MainMenu::currentSelectionScreen)
        .Field("RobotSelectionController", &MainMenu::RobotSelectionController)
        .Field("_CarSelectionController", &MainMenu::_CarSelectionController)
        .Field("_AnimalSelectionController", &MainMenu::_AnimalSelectionController)
        .Field("MainMenuWindow", &MainMenu::MainMenuWindow)
        .Field("TopBar", &MainMenu::TopBar)
        .Field("HeaderText", &MainMenu::HeaderText)
        .Field("CoinsKey", &MainMenu::CoinsKey)
        .Field("CoinsText", &MainMenu::CoinsText)
        .Field("XPKey", &MainMenu::XPKey)
        .Field("XPText", &MainMenu::XPText)
        .Field("MainMenuCamera", &MainMenu::MainMenuCamera)
        .Field("Loading", &MainMenu::Loading)
        .Field("RateUsLink", &MainMenu::RateUsLink)
        .Field("MoreGamesLink", &MainMenu::MoreGamesLink)
        .Field("PrivacyPolicyLink", &MainMenu::PrivacyPolicyLink)
        .Field("ModeSelectionWindow", &MainMenu::ModeSelectionWindow)
        .Field("ModeSelectionCamera", &MainMenu::ModeSelectionCamera)
        .Field("ExitWindow", &MainMenu::ExitWindow)
        .Field("SecretModeLock", &MainMenu::SecretModeLock)
        .Field("SecretModeButton", &MainMenu::SecretModeButton)
        .Field("globalTimer", &MainMenu::globalTimer);
}

// The robot, car and animal screens of the main menu: one design with its own
// field names per screen. Each pages through its item records side by side
// with their display models (wrapping at both ends), shows the item's name,
// four stat bars and price, sells a locked item for coins, and writes the item
// shown under its choice key for the city to read.
#pragma once
#include <array>
#include <vector>

#include "frontend/ItemStats.h"
#include "platform/engine/Component.h"

class Image;
class MainMenu;
class Text;

class SelectionScreen : public Component {
public:
    // Set in the scene.
    Ref<Text> PriceTag;
    Ref<GameObject> NextButton;  // on to the next screen; hidden while the item is locked
    Ref<GameObject> BackButton;
    Ref<GameObject> Locked;      // the lock overlay with the buy button
    Ref<GameObject> PreviousItemButton, NextItemButton;
    Ref<GameObject> NoCashWindow;
    Ref<MainMenu> MainMenuController;
    // Run-time: the item shown.
    int CurrentIndex = 0;

    // Shows the item at CurrentIndex and writes it under the choice key
    // (UpdateRobot, UpdateCar and UpdateAnimal of the three screens).
    void Refresh();
    void LockedItem(bool Status);
    void NextItem();
    void PreviousItem();
    // Back to item 0 with every model hidden; no refresh, no write.
    void ResetList();
    void Buy();

    // The screen's panel, camera object and model root (the main menu switches them).
    GameObject* Window() { return View().window; }
    GameObject* Camera() { return View().camera; }
    GameObject* Models() { return View().root; }

    static void Publish(Publisher<SelectionScreen>& p);

protected:
    // What differs between the screens: their named fields.
    struct Fields {
        GameObject* window = nullptr;
        GameObject* camera = nullptr;
        GameObject* root = nullptr;
        std::vector<GameObject*> models;
        std::vector<ItemStats*> records;
        Text* name = nullptr;
        std::array<Image*, 4> bars{};
        const char* choiceKey = "";
    };
    virtual Fields View() { return {}; }

    void Awake() override;

private:
    // Records and models paired up: the shorter list bounds the screen.
    int Count();
    void ShowModel(int i, bool shown);
};

class RobotSelection : public SelectionScreen {
public:
    Ref<GameObject> RobotSelectionWindow, RobotSelectionCamera, Robots;
    std::vector<Ref<GameObject>> RobotCharacters;
    std::vector<Ref<RobotStats>> RobotsData;
    Ref<Text> RobotNameText;
    Ref<Image> PowerFiller, DamageFiller, RangeFiller, ReloadFiller;

    void UpdateRobot() { Refresh(); }
    static void Publish(Publisher<RobotSelection>& p);

protected:
    Fields View() override;
};

class CarSelectionController : public SelectionScreen {
public:
    Ref<GameObject> CarSelectionWindow, CarSelectionCamera, Cars;
    std::vector<Ref<GameObject>> CarCharacters;
    std::vector<Ref<CarStats>> CarsData;
    Ref<Text> CarNameText;
    Ref<Image> SpeedFiller, HandlingFiller, BrakingFiller, FuelFiller;

    void UpdateCar() { Refresh(); }
    static void Publish(Publisher<CarSelectionController>& p);

protected:
    Fields View() override;
};

class AnimalSelectionController : public SelectionScreen {
public:
    Ref<GameObject> AnimalSelectionWindow, AnimalSelectionCamera, Animals;
    std::vector<Ref<GameObject>> AnimalCharacters;
    std::vector<Ref<AnimalStats>> AnimalsData;
    Ref<Text> AnimalNameText;
    // The animal screen's bars keep the robot screen's names.
    Ref<Image> PowerFiller, DamageFiller, RangeFiller, ReloadFiller;

    void UpdateAnimal() { Refresh(); }
    static void Publish(Publisher<AnimalSelectionController>& p);

protected:
    Fields View() override;
};

// Build index 3: the main menu. Five screens share one canvas: the top bar with
// the header, coins and XP; the main screen; the robot, car and animal screens,
// each over its own showroom with its camera; the mode screen; and the exit and
// no-cash dialogs. Every button clicks.
#include <functional>

#include "frontend/ItemCatalog.h"
#include "frontend/ItemStats.h"
#include "frontend/Loading.h"
#include "frontend/MainMenu.h"
#include "frontend/SelectionScreen.h"
#include "forms/addons/TouchControls.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/InputSystem.h"
#include "platform/input/TouchPad.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneParts.h"
#include "scenes/UiBuilder.h"
#include "scenes/forms/FormPieces.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/secretmode/SecretModeScene.h"
#include "session/QuorvaneDataManager.h"

using formscene::Shape;
using ui::At;

namespace {
// Alpha below 1 lets the showroom show through. kPanel is also the default colour of the menu and
// screen buttons, so a change here recolours both.
const Color kPanel{0.06f, 0.09f, 0.16f, 0.88f};
const Color kGold{1, 0.8f, 0.2f, 1};
const Color kGo{0.1f, 0.55f, 0.25f, 0.95f};
const Color kBack{0.35f, 0.12f, 0.12f, 0.95f};

// The showrooms stand apart, each seen by its own camera.
constexpr float kRoomSpacing = 60;

// A camera object looking at a showroom from the front, a little to the side
// so the model stands right of the stats panel; inactive until its screen shows.
GameObject& ShowroomCamera(const std::string& name, Vector3 room, float distance, float height, bool active) {
    // The camera stands on the +z side and looks along -z, so its right is -x. For the car screen,
    // distance 10 puts it at {2.8, 2.2, 10} from the room's centre, and the model, 2.8 towards -x,
    // lands right of the middle. The 8 degree pitch drops about 1.4 over 10 metres, aiming near
    // height 0.8.
    GameObject& o = GameObject::Create(name);
    o.transform.SetPosition(room + Vector3(distance * 0.28f, height, distance));
    o.transform.SetEulerAngles({8, 180, 0});
    auto& camera = o.AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = Color(0.1f, 0.13f, 0.22f, 1);
    camera.fieldOfView = 40;
    o.SetActive(active);
    return o;
}

// A turntable floor and a back wall in the room's colour.
void Showroom(const std::string& name, Vector3 at, Color wall) {
    // Models stand at the room's origin on a floor whose centre is just below 0. The ring is set
    // lower and wider, 7.4 against 7, so it shows as a gold rim. The wall is behind at z -6, away
    // from the camera; at 30 wide it stays well inside the 60 between rooms.
    GameObject& room = GameObject::Create(name);
    room.transform.SetPosition(at);
    Shape(name + "Floor", room.transform, PrimitiveShape::Cylinder, {0, -0.05f, 0}, {7, 0.05f, 7},
          Color(0.22f, 0.24f, 0.3f, 1));
    Shape(name + "Ring", room.transform, PrimitiveShape::Cylinder, {0, -0.08f, 0}, {7.4f, 0.04f, 7.4f}, kGold);
    Shape(name + "Wall", room.transform, PrimitiveShape::Box, {0, 4, -6}, {30, 10, 0.5f}, wall);
}

// A button that runs `operation` on the menu and clicks.
Button& MenuButton(MainMenu& menu, const std::string& name, Transform& parent, ui::Place place, const std::string& label,
                   const std::string& operation, Color color = kPanel) {
    // The operation is bound by name, so the string has to match one that the menu knows. The two
    // exit-window operations get no click listener here, so their buttons carry a single listener.
    Button& b = ui::PushButton(name, parent, place, label, color);
    b.onClick.AddListener(menu, operation);
    if (operation != "OpenExitWindow" && operation != "CloseExitWindow") b.onClick.AddListener(menu, "PlayClickSound");
    return b;
}

// A screen's button bound to one of the controller's own operations.
Button& ScreenButton(MainMenu& menu, Component& target, const std::string& name, Transform& parent, ui::Place place,
                     const std::string& label, const std::string& operation, Color color = kPanel) {
    // Same button, but the operation runs on the screen's controller while the click still goes to
    // the menu, which holds the sound.
    Button& b = ui::PushButton(name, parent, place, label, color);
    b.onClick.AddListener(target, operation);
    b.onClick.AddListener(menu, "PlayClickSound");
    return b;
}

// Filled by position in BuildMainMenuScene, so a field added or moved here changes the meaning of
// the lists there.
struct ScreenLayout {
    const char* prefix;                       // "Robot", "Car", "Animal"
    const char* barNames[4];                  // the bars' labels
    const char* next;                         // the next button's operation on the menu
    const char* back;                         // the back button's operation on the menu
    float cameraDistance, cameraHeight;
    Color wall;
    float turn;  // the models' heading: a three-quarter view
};

// The parts of a selection screen that the three controllers share.
struct BuiltScreen {
    GameObject* window;
    GameObject* camera;
    GameObject* models;
    std::vector<Ref<GameObject>> characters;
    Text* name;
    // Same order as ScreenLayout::barNames: entry 0 is the top bar of the panel.
    std::array<Image*, 4> bars;
};

// Declared without a general body: a new record type has to bring its own specialisation or the
// build fails.
template <class Stats>
void SetStats(Stats& s, const ItemEntry& e);
template <>
void SetStats(RobotStats& s, const ItemEntry& e) {
    // Robots read their own four columns of the item; cars and animals share another four.
    s.Power = e.Power, s.Damage = e.Damage, s.Range = e.Range, s.Reload = e.Reload;
}
template <>
void SetStats(CarStats& s, const ItemEntry& e) {
    s.Speed = e.Speed, s.Handling = e.Handling, s.Braking = e.Braking, s.Fuel = e.Fuel;
}
template <>
void SetStats(AnimalStats& s, const ItemEntry& e) {
    s.Speed = e.Speed, s.Handling = e.Handling, s.Braking = e.Braking, s.Fuel = e.Fuel;
}

// The item records, one object each under an always-active holder; they read
// their unlock keys when they are switched on at the end of the build.
template <class Stats>
std::vector<Ref<Stats>> Records(const ItemCatalog& catalog, const std::string& prefix, GameObject& holder) {
    // Walks the catalog in the same order as BuildScreen does for the models, so a record and a
    // model at the same position are the same item. The callers pass a holder that is still
    // inactive, which keeps the records asleep until their fields are filled.
    std::vector<Ref<Stats>> records;
    for (const ItemEntry& e : catalog.Items) {
        GameObject& o = GameObject::Create(prefix + "Stats" + std::to_string(e.Index), &holder.transform);
        auto& s = o.AddComponent<Stats>();
        s.Index = e.Index;
        s.Name = e.Name;
        SetStats(s, e);
        s.Key = e.Key;
        s.OverRideKeyIndexing = e.OverRideKeyIndexing;
        s.UnlockPrice = e.UnlockPrice;
        s.DefaultUnlockedItem = e.DefaultUnlockedItem;
        records.push_back(&s);
    }
    return records;
}

// The window (name, bars, paging, lock with the price tag, next and back), the
// showroom with one model per item and its camera.
BuiltScreen BuildScreen(MainMenu& menu, SelectionScreen& controller, const ScreenLayout& layout, const ItemCatalog& catalog,
                        int room, Transform& canvas,
                        const std::function<GameObject&(const ItemEntry&, Transform&)>& model) {
    // Leaves the screen fully hidden: camera, models, window, lock and dialog start inactive. The
    // controller gets its buttons, lock and dialog directly; the parts whose fields differ between
    // controllers are returned.
    std::string p = layout.prefix;
    BuiltScreen built{};
    // Rooms line up along x: 1, 2 and 3 give 60, 120 and 180. The front showroom takes -60 and the
    // mode showroom 240, so a new room needs a number of its own.
    Vector3 at(kRoomSpacing * room, 0, 0);
    Showroom(p + "Showroom", at, layout.wall);
    built.camera = &ShowroomCamera(p + "SelectionCamera", at, layout.cameraDistance, layout.cameraHeight, false);
    GameObject& models = GameObject::Create(p + "s");
    models.transform.SetPosition(at);
    for (const ItemEntry& e : catalog.Items) {
        GameObject& m = model(e, models.transform);
        // The heading is set on the transform and again as startRotation, so the turntable starts
        // from the view the model was placed in.
        m.transform.SetLocalEulerAngles({0, layout.turn, 0});
        // A turntable: it turns slowly by itself and by swipes over the showroom.
        m.AddComponent<TrackPadRotation>().startRotation = {0, layout.turn, 0};
        // Each model is off on its own, as is their parent below: a model is seen once both are
        // on, which lets one be picked out of the set.
        m.SetActive(false);
        built.characters.push_back(&m);
    }
    models.SetActive(false);
    built.models = &models;

    // Order matters among the window's children: the touch pad is made first because later
    // siblings lie on top of it and take the touch.
    GameObject& window = ui::Layer(p + "SelectionWindow", canvas, false);
    built.window = &window;
    // Swipes anywhere the window's controls are not turn the model (the pad lies under them).
    ui::Picture(p + "ModelTouchPad", window.transform, At(0.5f, 0.5f, 0, 0, 1920, 1080), Color(1, 1, 1, 0.01f))
        .gameObject->AddComponent<TouchPad>();
    Image& panel = ui::Picture(p + "StatsPanel", window.transform, At(0, 0.5f, 60, -20, 640, 620), kPanel, "Panel");
    built.name = &ui::Label(p + "NameText", panel.transform(), At(0.5f, 1, 0, -30, 580, 90), "", 64, kGold);
    for (int i = 0; i < 4; ++i) {
        // Rows go down from the panel's top edge at -170, -275, -380 and -485, 105 apart; the last
        // still fits the 620 high panel.
        float y = -170 - 105.0f * i;
        ui::Label(p + "Stat" + std::to_string(i + 1) + "Label", panel.transform(), At(0, 1, 40, y, 200, 60), layout.barNames[i],
                  34, Color::white(), TextAnchor::MiddleLeft);
        const char* fillers[2][4] = {{"PowerFiller", "DamageFiller", "RangeFiller", "ReloadFiller"},
                                     {"SpeedFiller", "HandlingFiller", "BrakingFiller", "FuelFiller"}};
        // Car picks the second row; Robot and Animal both take the first. These are object names,
        // while the player reads barNames: an animal's first bar is AnimalPowerFiller but is
        // labelled SPEED.
        const char* filler = fillers[p == "Car" ? 1 : 0][i];
        built.bars[i] = &ui::Bar(p + filler, panel.transform(), At(0, 1, 250, y - 10, 340, 40), Color(0.2f, 0.75f, 1, 1), 0);
    }

    // Paging runs on the controller, which is given the items; next and back change screens and so
    // go to the menu.
    controller.PreviousItemButton =
        ScreenButton(menu, controller, p + "PreviousItemButton", window.transform, At(0.5f, 0.5f, 40, -60, 120, 120), "<",
                     "PreviousItem")
            .gameObject;
    controller.NextItemButton = ScreenButton(menu, controller, p + "NextItemButton", window.transform,
                                             At(1, 0.5f, -80, -60, 120, 120), ">", "NextItem")
                                    .gameObject;
    controller.BackButton =
        MenuButton(menu, p + "BackButton", window.transform, At(0, 0, 60, 50, 300, 110), "BACK", layout.back, kBack).gameObject;
    controller.NextButton =
        MenuButton(menu, p + "NextButton", window.transform, At(1, 0, -60, 50, 300, 110), "NEXT", layout.next, kGo).gameObject;

    // The lock: the price on the buy button, in place of the next button.
    GameObject& locked = ui::Element(p + "Locked", window.transform, At(1, 0, -60, 50, 520, 230), false);
    ui::Label(p + "LockedText", locked.transform, At(0.5f, 1, 0, 0, 520, 80), "LOCKED", 52, Color(1, 0.35f, 0.3f, 1));
    Button& buy = ScreenButton(menu, controller, p + "BuyButton", locked.transform, At(0.5f, 0, 0, 0, 420, 120), "BUY", "Buy",
                               Color(0.75f, 0.55f, 0.05f, 0.95f));
    controller.PriceTag = buy.GetComponentInChildren<Text>(true);  // the lock starts hidden
    controller.Locked = &locked;

    // Not enough coins: a dialog over everything, closed by its button.
    Image& noCash = ui::Backdrop(p + "NoCashWindow", canvas, Color(0, 0, 0, 0.6f), false);
    Image& box = ui::Picture(p + "NoCashBox", noCash.transform(), At(0.5f, 0.5f, 0, 0, 900, 420), kPanel, "Panel");
    ui::Label(p + "NoCashTitle", box.transform(), At(0.5f, 1, 0, -30, 800, 90), "NOT ENOUGH COINS", 60, kGold);
    ui::Label(p + "NoCashText", box.transform(), At(0.5f, 0.5f, 0, 20, 800, 80),
              "Earn coins in the city: beat enemies and use the ATMs.", 32);
    // The closing lambda outlives this function, so it holds a Ref by value instead of the local
    // reference, and checks it: a click after the dialog is destroyed does nothing.
    Ref<GameObject> dialog = noCash.gameObject;
    Button& close = ui::PushButton(p + "NoCashCloseButton", box.transform(), At(0.5f, 0, 0, 40, 300, 100), "OK", kGo);
    close.onClick.AddListener([dialog] {
        if (dialog) dialog->SetActive(false);
    });
    close.onClick.AddListener(menu, "PlayClickSound");
    controller.NoCashWindow = noCash.gameObject;
    controller.MainMenuController = &menu;
    return built;
}

void BuildTopBar(MainMenu& menu, Transform& canvas) {
    Image& bar = ui::Picture("TopBar", canvas, At(0.5f, 1, 0, 0, 1920, 120), Color(0.04f, 0.06f, 0.12f, 0.92f), "Panel");
    menu.TopBar = bar.gameObject;
    // Coins and XP start as "0" and the header as "Main Menu"; the menu keeps the three texts so
    // that it can rewrite them.
    menu.HeaderText = &ui::Label("HeaderText", bar.transform(), At(0.5f, 0.5f, -80, 0, 900, 100), "Main Menu", 50, kGold);
    ui::Label("CoinsLabel", bar.transform(), At(1, 0.5f, -420, 0, 110, 80), "$", 56, kGold);
    menu.CoinsText = &ui::Label("CoinsText", bar.transform(), At(1, 0.5f, -240, 0, 220, 80), "0", 48, Color::white(),
                                TextAnchor::MiddleLeft);
    ui::Label("XPLabel", bar.transform(), At(1, 0.5f, -150, 0, 90, 80), "XP", 44, Color(0.4f, 0.9f, 1, 1));
    menu.XPText =
        &ui::Label("XPText", bar.transform(), At(1, 0.5f, -20, 0, 120, 80), "0", 48, Color::white(), TextAnchor::MiddleLeft);
}

void BuildMainScreen(MainMenu& menu, Transform& canvas) {
    // Unlike the other screens, this layer is not built hidden, and its camera is the one showroom
    // camera made active: together they are what the player sees first.
    GameObject& window = ui::Layer("MainMenuWindow", canvas);
    menu.MainMenuWindow = &window;
    ui::Label("GameTitle", window.transform, At(0, 1, 80, -170, 900, 160), "ROBO CITY", 130, kGold, TextAnchor::MiddleLeft);
    // The start of the chain of screens: robot, car, animal, then mode, each with a way back to
    // the one before.
    MenuButton(menu, "PlayButton", window.transform, At(0, 0.5f, 80, 60, 520, 130), "PLAY", "SwitchToRobotSelection", kGo);
    MenuButton(menu, "RateUsButton", window.transform, At(0, 0.5f, 80, -90, 520, 100), "RATE US", "RateUs");
    MenuButton(menu, "MoreGamesButton", window.transform, At(0, 0.5f, 80, -210, 520, 100), "MORE GAMES", "MoreGames");
    MenuButton(menu, "PrivacyPolicyButton", window.transform, At(0, 0.5f, 80, -330, 520, 100), "PRIVACY POLICY",
               "PrivacyPolicy");
    MenuButton(menu, "ExitButton", window.transform, At(0, 0, 80, 40, 260, 100), "EXIT", "OpenExitWindow", kBack);
}

void BuildModeScreen(MainMenu& menu, Transform& canvas) {
    GameObject& window = ui::Layer("ModeSelectionWindow", canvas, false);
    menu.ModeSelectionWindow = &window;
    // The cards are 560 wide and centred 330 to each side of the middle, which leaves a gap of 100
    // between them.
    Image& story = ui::Picture("StoryModeCard", window.transform, At(0.5f, 0.5f, -330, 0, 560, 560), kPanel, "Panel");
    ui::Label("StoryModeTitle", story.transform(), At(0.5f, 1, 0, -40, 500, 90), "STORY MODE", 56, kGold);
    ui::Label("StoryModeText", story.transform(), At(0.5f, 0.5f, 0, 40, 480, 160), "Take the calls, beat the gangs, rule the city.", 32);
    MenuButton(menu, "StoryModeButton", story.transform(), At(0.5f, 0, 0, 40, 400, 120), "PLAY", "NextScene", kGo);
    Image& secret = ui::Picture("SecretModeCard", window.transform, At(0.5f, 0.5f, 330, 0, 560, 560), kPanel, "Panel");
    ui::Label("SecretModeTitle", secret.transform(), At(0.5f, 1, 0, -40, 500, 90), "SECRET MODE", 56, Color(0.8f, 0.5f, 1, 1));
    ui::Label("SecretModeText", secret.transform(), At(0.5f, 0.5f, 0, 70, 480, 110), "Beat the droid waves and their boss.", 32);
    Button& secretButton = MenuButton(menu, "SecretModeButton", secret.transform(), At(0.5f, 0, 0, 40, 400, 120), "PLAY",
                                      "GoToSecretMode", Color(0.45f, 0.2f, 0.6f, 0.95f));
    secretButton.interactable = false;  // until the global timer unlocks it
    menu.SecretModeButton = &secretButton;
    // Laid over the button with the same place and size, and made after it so that it lies on top.
    // The cover and the button's interactable flag are separate, and the menu receives both:
    // opening the mode means changing the two.
    Image& lock = ui::Picture("SecretModeLock", secret.transform(), At(0.5f, 0, 0, 40, 400, 120), Color(0, 0, 0, 0.75f), "Panel");
    ui::Label("SecretModeLockText", lock.transform(), At(0.5f, 0.5f, 0, 0, 380, 100), "LOCKED", 44, Color(1, 0.35f, 0.3f, 1));
    // How it opens: said only while it is locked.
    ui::Label("SecretModeLockHint", lock.transform(), At(0.5f, 1, 0, 100, 480, 90), "Opens when the city's timer runs out.", 28,
              Color(1, 0.75f, 0.7f, 1));
    menu.SecretModeLock = lock.gameObject;
    MenuButton(menu, "ModeBackButton", window.transform, At(0, 0, 60, 50, 300, 110), "BACK", "BackToAnimalSelection", kBack);
}

void BuildExitWindow(MainMenu& menu, Transform& canvas) {
    Image& exit = ui::Backdrop("ExitWindow", canvas, Color(0, 0, 0, 0.65f), false);
    Image& box = ui::Picture("ExitBox", exit.transform(), At(0.5f, 0.5f, 0, 0, 900, 420), kPanel, "Panel");
    ui::Label("ExitTitle", box.transform(), At(0.5f, 1, 0, -40, 800, 90), "EXIT GAME?", 60, kGold);
    ui::Label("ExitText", box.transform(), At(0.5f, 0.5f, 0, 20, 800, 80), "Your coins and robots are saved.", 34);
    MenuButton(menu, "ExitYesButton", box.transform(), At(0.5f, 0, -170, 40, 280, 100), "YES", "ExitGame", kBack);
    MenuButton(menu, "ExitNoButton", box.transform(), At(0.5f, 0, 170, 40, 280, 100), "NO", "CloseExitWindow", kGo);
    menu.ExitWindow = exit.gameObject;
}

// The main screen's showroom: the free robot, car and animal side by side.
void BuildFrontShowroom(const ItemCatalog& robots, const ItemCatalog& cars, const ItemCatalog& animals, MainMenu& menu) {
    Vector3 at(-kRoomSpacing, 0, 0);
    Showroom("FrontShowroom", at, Color(0.16f, 0.2f, 0.34f, 1));
    GameObject& lineUp = GameObject::Create("FrontLineUp");
    lineUp.transform.SetPosition(at);
    // Each catalog is checked on its own, because front() on an empty list is undefined: with no
    // cars, the robot and the animal still stand in their places.
    if (!cars.Items.empty()) {
        GameObject& car = menumodels::Car(cars.Items.front(), lineUp.transform);
        car.transform.SetLocalPosition({-3.2f, 0, -1.5f});
        car.transform.SetLocalEulerAngles({0, 35, 0});
    }
    if (!robots.Items.empty()) menumodels::Robot(robots.Items.front(), lineUp.transform).transform.SetLocalScale({1.4f, 1.4f, 1.4f});
    if (!animals.Items.empty()) {
        GameObject& animal = menumodels::Animal(animals.Items.front(), lineUp.transform);
        animal.transform.SetLocalPosition({2.6f, 0, -0.5f});
        animal.transform.SetLocalEulerAngles({0, -40, 0});
    }
    // Seen from the side so the buttons stand over open floor.
    GameObject& camera = ShowroomCamera("MainMenuCamera", at + Vector3(-0.6f, 0, 0), 11, 2.2f, true);
    menu.MainMenuCamera = &camera;
}

void BuildModeShowroom(MainMenu& menu) {
    Vector3 at(kRoomSpacing * 4, 0, 0);
    Showroom("ModeShowroom", at, Color(0.12f, 0.12f, 0.2f, 1));
    // A skyline behind the two cards.
    GameObject& skyline = GameObject::Create("ModeSkyline");
    skyline.transform.SetPosition(at);
    for (int i = 0; i < 9; ++i) {
        // Heights look uneven but are fixed: i * 7 % 5 runs 0, 2, 4, 1, 3 and repeats, giving 3,
        // 6.2, 9.4, 4.6 and 7.8.
        float h = 3.0f + static_cast<float>((i * 7) % 5) * 1.6f;
        // Raised by half its height so that the base rests at floor level. Towers stand 3 apart
        // from -12 to 12 and are 2.4 wide, leaving gaps of 0.6.
        Shape("Tower" + std::to_string(i + 1), skyline.transform, PrimitiveShape::Box, {-12.0f + 3 * i, h * 0.5f, -5},
              {2.4f, h, 2.4f}, Color(0.2f + 0.03f * (i % 3), 0.24f, 0.38f, 1));
    }
    menu.ModeSelectionCamera = &ShowroomCamera("ModeSelectionCamera", at, 14, 3, false);
}

}  // namespace

void BuildMainMenuScene() {
    // Made only when there is none yet, so an instance that is already there is kept with its
    // data.
    if (!QuorvaneDataManager::Instance) MakeRemoteDataManager();
    InputSystem::Current().RegisterAxis("Mouse X");  // the showrooms' turntables read it
    // The menu is the first scene after the remote data are in: the timer starts here.
    MakeGlobalTimer();
    GameObject& sun = GameObject::Create("Light");
    // A yaw of -150 sends the light mostly towards -z and down, onto the sides of the models that
    // the cameras on the +z side see.
    sun.transform.SetEulerAngles({40, -150, 0});
    sun.AddComponent<Light>().type = LightType::Directional;

    ItemCatalog robots = ItemCatalog::Load("robots.json");
    ItemCatalog cars = ItemCatalog::Load("cars.json");
    ItemCatalog animals = ItemCatalog::Load("animals.json");

    // Built inactive and switched on at the end, so every component starts with its designer values.
    GameObject& menuObject = GameObject::Create("MainMenu");
    menuObject.SetActive(false);
    MainMenu& menu = menuObject.AddComponent<MainMenu>();
    menu.RateUsLink = "https://robocity.example/rate";
    menu.MoreGamesLink = "https://robocity.example/games";
    menu.PrivacyPolicyLink = "https://robocity.example/privacy";
    auto& click = menuObject.AddComponent<AudioSource>();
    click.playOnAwake = false;
    menu.SoundPlayer = &click;
    menu.ClickSound = AudioClip::Tone("Click", 880, 0.06f, 0.3f);

    GameObject& canvasObject = ui::Canvas("MenuCanvas");
    // Later children of the canvas lie over earlier ones, so the build order is also the stacking
    // order: screens first, then the top bar, then the exit window.
    Transform& canvas = canvasObject.transform;
    BuildFrontShowroom(robots, cars, animals, menu);
    BuildMainScreen(menu, canvas);

    // Next and back name the menu operations that link this screen to its neighbours; renaming one
    // there breaks the button here without a compile error.
    const ScreenLayout robotScreen{"Robot", {"POWER", "DAMAGE", "RANGE", "RELOAD"}, "SwitchToCarSelection",
                               "BackToMainMenu", 6.5f, 1.5f, Color(0.3f, 0.12f, 0.12f, 1), -15};
    const ScreenLayout carScreen{"Car", {"SPEED", "HANDLING", "BRAKING", "FUEL"}, "SwitchToAnimalSelection",
                             "BackToRobotSelection", 10, 2.2f, Color(0.12f, 0.2f, 0.3f, 1), -40};
    const ScreenLayout animalScreen{"Animal", {"SPEED", "HANDLING", "BRAKING", "STAMINA"}, "SwitchToModeSelection",
                                "BackToCarSelection", 6.5f, 1.4f, Color(0.14f, 0.24f, 0.14f, 1), -50};

    // Each controller on its own object, its records below it.
    GameObject& robotObject = GameObject::Create("RobotSelection");
    robotObject.SetActive(false);
    auto& robot = robotObject.AddComponent<RobotSelection>();
    robot.RobotsData = Records<RobotStats>(robots, "Robot", robotObject);
    BuiltScreen r = BuildScreen(menu, robot, robotScreen, robots, 1, canvas, menumodels::Robot);
    // The shared parts are copied into fields with names of this controller's own; the car and the
    // animal below repeat the pattern with theirs.
    robot.RobotSelectionWindow = r.window, robot.RobotSelectionCamera = r.camera, robot.Robots = r.models;
    robot.RobotCharacters = r.characters;
    robot.RobotNameText = r.name;
    // The bars come back by position, so this order has to match barNames above: entry 2 is RANGE
    // and goes to RangeFiller.
    robot.PowerFiller = r.bars[0], robot.DamageFiller = r.bars[1], robot.RangeFiller = r.bars[2], robot.ReloadFiller = r.bars[3];
    menu.RobotSelectionController = &robot;

    GameObject& carObject = GameObject::Create("CarSelectionController");
    carObject.SetActive(false);
    auto& car = carObject.AddComponent<CarSelectionController>();
    car.CarsData = Records<CarStats>(cars, "Car", carObject);
    BuiltScreen c = BuildScreen(menu, car, carScreen, cars, 2, canvas, menumodels::Car);
    car.CarSelectionWindow = c.window, car.CarSelectionCamera = c.camera, car.Cars = c.models;
    car.CarCharacters = c.characters;
    car.CarNameText = c.name;
    car.SpeedFiller = c.bars[0], car.HandlingFiller = c.bars[1], car.BrakingFiller = c.bars[2], car.FuelFiller = c.bars[3];
    menu._CarSelectionController = &car;

    GameObject& animalObject = GameObject::Create("AnimalSelectionController");
    animalObject.SetActive(false);
    auto& animal = animalObject.AddComponent<AnimalSelectionController>();
    animal.AnimalsData = Records<AnimalStats>(animals, "Animal", animalObject);
    BuiltScreen a = BuildScreen(menu, animal, animalScreen, animals, 3, canvas, menumodels::Animal);
    animal.AnimalSelectionWindow = a.window, animal.AnimalSelectionCamera = a.camera, animal.Animals = a.models;
    animal.AnimalCharacters = a.characters;
    animal.AnimalNameText = a.name;
    // The animal controller names its fillers as the robot's does, while its bars are labelled
    // SPEED, HANDLING, BRAKING and STAMINA; they are matched by position, not by name.
    animal.PowerFiller = a.bars[0], animal.DamageFiller = a.bars[1], animal.RangeFiller = a.bars[2],
    animal.ReloadFiller = a.bars[3];
    menu._AnimalSelectionController = &animal;

    BuildModeShowroom(menu);
    BuildModeScreen(menu, canvas);
    BuildTopBar(menu, canvas);
    BuildExitWindow(menu, canvas);
    menu.Loading = MakeLoader(GameScenes::City, false).gameObject;

    // The controllers go on before the menu, so when the menu's components wake, the three
    // controllers and their records are already active.
    robotObject.SetActive(true);
    carObject.SetActive(true);
    animalObject.SetActive(true);
    menuObject.SetActive(true);
}

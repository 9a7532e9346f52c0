// The city's HUD on a 1920x1080 canvas: health and energy bars top left,
// coins, experience, sky and pause buttons along the top right, the robot's
// controls along the bottom. The forms' transformation buttons take the
// right edge between the two (scenes/forms/FormHud.cpp).
#include "common/DeactiveDelay.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Joystick.h"
#include "platform/input/TintAnimator.h"
#include "platform/input/TouchButton.h"
#include "platform/input/TouchPad.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scenes/CityBuilders.h"
#include "scenes/UiBuilder.h"
#include "session/GameManager.h"
#include "timers/OpacitySetter.h"
#include "tutorial/PathAssistIntroduction.h"

using ui::At;

namespace {
// A notice that shows for `seconds` and then hides itself.
GameObject& Notice(const std::string& name, Transform& parent, ui::Place place, const std::string& text, Color color,
                   float seconds) {
    Text& label = ui::Label(name, parent, place, text, 36, color);
    label.gameObject->AddComponent<DeactiveDelay>().LifeTime = seconds;
    label.gameObject->SetActive(false);
    return *label.gameObject;
}

using ui::TouchControl;

void BuildPlayerInterface(GameManager& hub, Transform& parent) {
    GameObject& player = ui::Layer("PlayerInterface", parent);
    hub.PlayerInterface = &player;
    Transform& p = player.transform;

    ui::Label("HealthLabel", p, At(0, 1, 40, -30, 80, 40), "HP", 30, Color::white(), TextAnchor::MiddleLeft);
    hub.HealthFiller = &ui::Bar("HealthFiller", p, At(0, 1, 110, -30, 400, 40), Color(0.2f, 0.85f, 0.3f, 1));
    ui::Label("EnergyLabel", p, At(0, 1, 40, -82, 80, 30), "EN", 26, Color::white(), TextAnchor::MiddleLeft);
    hub.EnergyFiller = &ui::Bar("EnergyFiller", p, At(0, 1, 110, -82, 400, 30), Color(0.2f, 0.6f, 1.0f, 1));

    // Top right: the coins and experience beside their marks, then the sky and pause buttons.
    const Color coins(1, 0.85f, 0.2f, 1), xp(0.6f, 0.9f, 1, 1);
    ui::Picture("CoinsIcon", p, At(1, 1, -528, -36, 48, 48), Color(1, 0.8f, 0.1f, 1), "Coin");
    hub.CoinsText = &ui::Label("CoinsText", p, At(1, 1, -300, -30, 212, 60), "0", 44, coins, TextAnchor::MiddleLeft);
    ui::Label("XpLabel", p, At(1, 1, -528, -100, 90, 50), "XP", 34, xp, TextAnchor::MiddleRight);
    hub.XpText = &ui::Label("XpText", p, At(1, 1, -300, -100, 212, 50), "0", 38, xp, TextAnchor::MiddleLeft);

    Button& sky = ui::PushButton("SkyboxButton", p, At(1, 1, -160, -30, 110, 110), "");
    sky.onClick.AddListener(hub, "ChangeSkybox");
    hub.Skyboxchange = dynamic_cast<Image*>(sky.targetGraphic.get());
    hub.Skyboxtext = &ui::Label("Skyboxtext", p, At(1, 1, -135, -146, 160, 40), "Day", 28);

    Button& pause = ui::PushButton("PauseButton", p, At(1, 1, -30, -30, 110, 110), "II");
    pause.onClick.AddListener(hub, "Pause");

    Image& crosshairPicture = ui::Picture("Crosshair", p, At(0.5f, 0.5f, 0, 0, 56, 56), Color(1, 1, 1, 0.9f), "Crosshair");
    crosshairPicture.raycastTarget = false;
    GameObject& crosshair = *crosshairPicture.gameObject;
    crosshair.SetActive(false);
    hub.Crosshair = &crosshair;

    hub.CoinsFlashText = &Notice("CoinsFlashText", p, At(1, 1, -300, -150, 360, 44), "+100 Coins", coins, 1.5f);
    hub.XPFlashText = &Notice("XPFlashText", p, At(1, 1, -300, -195, 360, 44), "+ XP", xp, 1.5f);
    hub.HealthUpTextFlash = &Notice("HealthUpTextFlash", p, At(0, 1, 650, -30, 360, 44), "+ Health", Color(0.3f, 1, 0.4f, 1), 1.5f);
    hub.EnergyUpTextFlash = &Notice("EnergyUpTextFlash", p, At(0, 1, 650, -78, 360, 44), "Energy Restored", Color(0.4f, 0.7f, 1, 1), 1.5f);
    hub.RespectFlashText = &Notice("RespectFlashText", p, At(0.5f, 1, 0, -160, 600, 60), "+ Respect", Color(1, 0.5f, 0.2f, 1), 2);
}

void BuildRobotControls(GameManager& hub, Transform& parent) {
    GameObject& robot = ui::Layer("RobotControls", parent);
    hub.RobotControls = &robot;
    Transform& r = robot.transform;

    // Swipes on the right of the screen turn the camera; the buttons sit above the pad.
    Image& swipe = ui::Picture("CameraTouchPad", r, At(1, 0.5f, 0, 0, 960, 1080), Color(1, 1, 1, 0.01f), "");
    swipe.gameObject->AddComponent<TouchPad>();

    Image& pad = ui::Picture("Joystick", r, At(0, 0, 80, 80, 320, 320), Color(1, 1, 1, 0.15f), "JoystickPad");
    pad.gameObject->AddComponent<Joystick>().MovementRange = 120;

    hub.ShootButton = &TouchControl("ShootButton", r, At(1, 0, -60, 260, 170, 170), "RobotGunFire", "FIRE", Color(0.85f, 0.25f, 0.2f, 0.85f));
    TouchControl("MeleeButton", r, At(1, 0, -60, 60, 170, 170), "MeeleButton", "PUNCH", Color(0.9f, 0.55f, 0.15f, 0.85f));
    hub.SprintButton = &TouchControl("SprintButton", r, At(1, 0, -260, 250, 130, 130), "Sprint", "RUN", Color(0.3f, 0.5f, 0.9f, 0.85f));
    TouchControl("WebButton", r, At(0, 0, 80, 430, 130, 130), "web", "WEB", Color(0.92f, 0.92f, 0.98f, 0.85f));

    // The jump button: the touch control, and over it the picture that the energy rules tint.
    // A dark rim round the pale picture keeps it visible on white pavement.
    TouchButton& jump = TouchControl("JumpButton", r, At(1, 0, -260, 60, 150, 150), "Jump", "", Color(0.08f, 0.1f, 0.15f, 0.85f));
    hub.JumpButton = jump.gameObject;
    Image& jumpPicture = ui::Picture("JumpButtonSprite", jump.transform(), At(0.5f, 0.5f, 0, 0, 134, 134),
                                     Color::white(), "JumpButton");
    jumpPicture.raycastTarget = false;  // the touch button below takes the touches
    jumpPicture.gameObject->AddComponent<TintAnimator>().fadeDuration = 0.2f;
    ui::Label("JumpLabel", jumpPicture.transform(), At(0.5f, 0.5f, 0, 0, 150, 150), "JUMP", 28, Color::black());
    hub.JumpButtonSprite = jumpPicture.gameObject;

    hub.GroundSmashButton = &ui::PushButton("GroundSmashButton", r, At(1, 0, -430, 60, 130, 130), "SMASH");
    hub.EnergyLightningButton = &ui::PushButton("EnergyLightningButton", r, At(1, 0, -430, 220, 130, 130), "BOLT");
}
}  // namespace

void BuildCityHud(GameManager& hub, Transform& canvas) {
    // Every control the robot reads, known from the first frame on; the app's
    // keyboard and gamepad drive the ones without an on-screen widget.
    InputSystem& input = InputSystem::Current();
    for (const char* axis : {"Horizontal", "Vertical", "Horizontal Camera", "Vertical Camera", "Mouse X", "Mouse Y"})
        input.RegisterAxis(axis);
    for (const char* button : {"Jump", "Sprint", "Run", "RobotGunFire", "MeeleButton", "web"}) input.RegisterButton(button);

    GameObject& userInterface = ui::Layer("UserInterface", canvas);
    hub.UserInterface = &userInterface;
    // The first quest introduces the path-assist button once the controls are back.
    userInterface.AddComponent<PathAssistIntroduction>();
    // The master user interface opens after the start popup.
    GameObject& master = ui::Layer("MasterUserInterface", userInterface.transform, false);
    hub.MasterUserInterface = &master;
    // The markers over the world come first, so every HUD piece draws over them.
    hub.IndicatorCanvas = &ui::Layer("IndicatorCanvas", master.transform);

    BuildPlayerInterface(hub, master.transform);

    GameObject& controls = ui::Layer("AllControls", master.transform);
    hub.AllControls = &controls;
    BuildRobotControls(hub, controls.transform);

    GameObject& navigation = ui::Layer("NavigationInterface", master.transform);
    hub.NavigationInterface = &navigation;
    hub.MiniMap = ui::Picture("MiniMap", navigation.transform, At(0, 1, 40, -140, 260, 260),
                              Color(0.1f, 0.15f, 0.1f, 0.7f), "MiniMap").gameObject;
    GameObject& bigMap = ui::Layer("BigMap", navigation.transform, false);
    // The big map draws over the HUD and takes the touches on it first, under
    // the screens (pause, calls) above.
    auto& mapCanvas = bigMap.AddComponent<Canvas>();
    mapCanvas.overrideSorting = true;
    mapCanvas.sortingOrder = 5;
    bigMap.AddComponent<OpacitySetter>();  // the secret mode's countdown stays off the map
    hub.BigMap = &bigMap;
}

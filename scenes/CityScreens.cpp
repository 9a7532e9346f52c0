// The city's screens above the HUD. Each starts hidden; the hub shows them.
#include "platform/audio/AudioClip.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/CityBuilders.h"
#include "scenes/UiBuilder.h"
#include "session/GameManager.h"
#include "timers/OpacitySetter.h"

using ui::At;

namespace {
// A screen over the whole HUD with its title `titleY` above the middle.
GameObject& FullScreen(const std::string& name, Transform& canvas, Color backdrop, const std::string& title, Color titleColor,
                       float titleY = 220) {
    Image& back = ui::Backdrop(name, canvas, backdrop);
    ui::Label(name + "Title", back.transform(), At(0.5f, 0.5f, 0, titleY, 1400, 140), title, 96, titleColor);
    back.gameObject->SetActive(false);
    return *back.gameObject;
}

// A panel in the middle of the screen with a line of text.
GameObject& Popup(const std::string& name, Transform& canvas, ui::Place place, const std::string& text, Color color) {
    Image& panel = ui::Picture(name, canvas, place, color, "Panel");
    ui::Label(name + "Text", panel.transform(), At(0.5f, 0.5f, 0, 0, place.size.x - 60, place.size.y - 40), text, 44);
    panel.gameObject->SetActive(false);
    return *panel.gameObject;
}

void MenuButton(const std::string& name, Transform& screen, float y, const std::string& label, GameManager& hub,
                const std::string& operation) {
    ui::PushButton(name, screen, At(0.5f, 0.5f, 0, y, 440, 100), label).onClick.AddListener(hub, operation);
}
}  // namespace

void BuildCityScreens(GameManager& hub, Transform& canvas) {
    Image& hurt = ui::Backdrop("HurtScreen", canvas, Color(0.9f, 0.05f, 0.05f, 0.3f), false);
    hurt.raycastTarget = false;  // the flash never blocks the controls
    hub.HurtScreen = hurt.gameObject;

    GameObject& pause = FullScreen("PauseScreen", canvas, Color(0, 0, 0, 0.7f), "PAUSED", Color::white());
    MenuButton("ResumeButton", pause.transform, 40, "Resume", hub, "Resume");
    MenuButton("PauseRestartButton", pause.transform, -90, "Restart", hub, "Restart");
    MenuButton("PauseHomeButton", pause.transform, -220, "Home", hub, "Home");
    pause.AddComponent<OpacitySetter>();  // no countdown over the pause menu
    hub.PauseScreen = &pause;

    hub.DeathScreen = &FullScreen("DeathScreen", canvas, Color(0.3f, 0, 0, 0.45f), "YOU DIED", Color(1, 0.2f, 0.2f, 1));

    // The death screen stays on under the failed screen: its title shows through, below this one.
    GameObject& failed =
        FullScreen("FailedScreen", canvas, Color(0, 0, 0, 0.8f), "MISSION FAILED", Color(1, 0.3f, 0.2f, 1), 370);
    MenuButton("FailedRestartButton", failed.transform, 0, "Restart", hub, "Restart");
    MenuButton("FailedHomeButton", failed.transform, -130, "Home", hub, "Home");
    failed.AddComponent<OpacitySetter>();  // nor over the failed screen
    hub.FailedScreen = &failed;

    hub.PassedScreen = &FullScreen("PassedScreen", canvas, Color(0, 0.15f, 0, 0.7f), "MISSION PASSED", Color(0.3f, 1, 0.4f, 1));

    Color panel(0.08f, 0.12f, 0.22f, 0.92f);
    hub.GameStartPopup = &Popup("GameStartPopup", canvas, At(0.5f, 0.5f, 0, 0, 1000, 360),
                                "Welcome to Robo City! Walk, fight and answer the calls.", panel);
    hub.GameStartPopupClip = AudioClip::Create("GameStartPopup", 3.0f);
    hub.PowerUpWindow = &Popup("PowerUpWindow", canvas, At(0.5f, 0.5f, 0, 0, 1000, 360), "POWER UP!", panel);
    hub.MissionAccomplishedClip = AudioClip::Create("MissionAccomplished", 4.0f);
    hub.Congratulation = &Popup("Congratulation", canvas, At(0.5f, 1, 0, -200, 760, 200), "Congratulations!", panel);

    // The hint box, closed by its own button.
    Image& hint = ui::Picture("InteractableTutorialWindow", canvas, At(0.5f, 1, 0, -260, 1100, 200), panel, "Panel");
    hub.InteractableTutorialText = &ui::Label("InteractableTutorialText", hint.transform(), At(0.5f, 0.5f, 0, 20, 1000, 120), "", 36);
    Button& close = ui::PushButton("HintCloseButton", hint.transform(), At(1, 0, -20, 20, 160, 60), "OK");
    hint.gameObject->SetActive(false);
    hub.InteractableTutorialWindow = hint.gameObject;
    // The path-assist hint's pointer, just left of the button it points at.
    GameObject& pointer = *ui::Picture("NavTogglePointer", canvas, At(0, 1, 320, -315, 80, 80), Color(1, 0.9f, 0.2f, 1), "Arrow").gameObject;
    ui::Label("NavTogglePointerArrow", pointer.transform, At(0.5f, 0.5f, 0, 0, 80, 80), ">", 64, Color(0.08f, 0.08f, 0.1f, 1));
    pointer.SetActive(false);
    // Closing the hint takes its pointer with it.
    Ref<GameObject> hintObject = hint.gameObject, pointerObject = &pointer;
    close.onClick.AddListener([hintObject, pointerObject] {
        if (hintObject) hintObject->SetActive(false);
        if (pointerObject) pointerObject->SetActive(false);
    });
    hub.NavTogglePointer = &pointer;
    hub.NavToggleClip = AudioClip::Create("NavToggle", 2.0f);
    hub.CallRejectClip = AudioClip::Create("CallReject", 2.0f);
}

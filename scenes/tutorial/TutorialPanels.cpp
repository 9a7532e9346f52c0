// The tutorial scene's panels and the guided tutorial's steps: the opening
// window (up while the opening jingle plays), the tutorial box, the fade,
// each step's highlighted buttons and pointers, the path line with its
// toggle, and the closing window.
#include "platform/audio/AudioSource.h"
#include "platform/input/TouchButton.h"
#include "platform/engine/GameObject.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuilder.h"
#include "scenes/sound/ClipSynth.h"
#include "scenes/tutorial/TutorialScene.h"
#include "session/GameManager.h"
#include "tutorial/ScreenFade.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialScreenGuard.h"

using ui::At;

namespace {
constexpr Color kPanel{0.08f, 0.12f, 0.22f, 0.92f};
constexpr Color kHighlight{0.95f, 0.65f, 0.1f, 0.95f};
constexpr Color kPointer{1, 0.85f, 0.2f, 1};
constexpr float kVoicePitch = 190;

// The window comes back visible; a caller that wants it later has to hide it, as the closing
// window does.
GameObject& Window(const std::string& name, Transform& canvas, const std::string& title, const std::string& text) {
    Image& window = ui::Picture(name, canvas, At(0.5f, 0.5f, 0, 0, 1100, 420), kPanel, "Panel");
    ui::Label(name + "Title", window.transform(), At(0.5f, 1, 0, -90, 1000, 100), title, 72, kPointer);
    ui::Label(name + "Text", window.transform(), At(0.5f, 0.5f, 0, -40, 1000, 160), text, 40);
    return *window.gameObject;
}

// A pointer beside what a step asks for: hidden with the step, or when a button of the step is pressed.
GameObject& Pointer(const std::string& name, Transform& parent, ui::Place place, const std::string& text) {
    Text& label = ui::Label(name, parent, place, text, 44, kPointer);
    label.gameObject->tag = "TutorialPointer";
    label.gameObject->SetActive(false);
    return *label.gameObject;
}

// A highlighted button of a step: its operations on the tutorial, then the step ends.
GameObject& StepButton(const std::string& name, Transform& parent, ui::Place place, const std::string& label,
                       Tutorial& tutorial, std::initializer_list<const char*> operations) {
    // The listeners are added in the order given, so the transform is asked for before
    // NextStepDelay. Operations are bound by name, so renaming one on Tutorial means changing the
    // string here.
    Button& button = ui::PushButton(name, parent, place, label, kHighlight);
    for (const char* operation : operations) button.onClick.AddListener(tutorial, operation);
    button.gameObject->SetActive(false);
    return *button.gameObject;
}

// An empty marker with no parent, so its position is a world position.
GameObject& Spot(const std::string& name, Vector3 at) {
    GameObject& o = GameObject::Create(name);
    o.transform.SetPosition(at);
    return o;
}

// The seed varies the babble between clips that share one pitch.
std::shared_ptr<AudioClip> Voice(const std::string& name, int syllables, unsigned seed) {
    return synth::Babble(name, kVoicePitch, syllables, seed);
}

// The road path ahead of the start, as the path assist draws it in the city.
GameObject& PathLine() {
    // Three points make one right-angled bend: 34 ahead from just behind the origin, then 25 to
    // the side. The line lies 0.15 up, so that it doesn't coincide with ground at height zero.
    GameObject& o = GameObject::Create("TutorialPathLine");
    auto& line = o.AddComponent<LineRenderer>();
    line.SetPositions({{0, 0.15f, -4}, {0, 0.15f, 30}, {25, 0.15f, 30}});
    line.SetWidth(0.8f);
    line.startColor = line.endColor = Color(0.15f, 0.75f, 1.0f, 0.9f);
    line.castShadows = false;
    o.SetActive(false);
    return o;
}

// Gives null both when the parent is unset and when it has no child of that name, so callers test
// one result.
GameObject* Child(const Ref<GameObject>& parent, const char* name) {
    Transform* t = parent ? parent->transform.Find(name) : nullptr;
    return t ? t->gameObject : nullptr;
}

// Fills two lists in step: FlyingAxisButtons[i] is the button taught by flyingStep[i].
void AddFlyingLessons(Tutorial& tutorial, GameManager& hub) {
    const struct {
        const char* button;
        const char* heading;
        const char* text;
        const char* event;
    } lessons[] = {
        {"TurnLeft", "TURN LEFT", "Hold TURN < (or J) to turn left.", "FlyingTurnLeft"},
        {"TurnRight", "TURN RIGHT", "Hold TURN > (or L) to turn right.", "FlyingTurnRight"},
        {"Up", "CLIMB", "Hold UP (or I) to climb.", "FlyingUp"},
        {"Down", "DESCEND", "Hold DOWN (or K) to come down.", "FlyingDown"},
    };
    // Seeds 40 to 43 go to the four lessons, clear of the steps' 1 to 7 and of the 90 and 91 used
    // for the closing and map clips.
    unsigned seed = 40;
    for (const auto& lesson : lessons) {
        GameObject* button = Child(hub.FlyingCarControls, lesson.button);
        if (button) {
            button->SetActive(false);  // taught one by one
            // Pointer returns its label hidden. This one is switched on at once because it sits
            // under the button, which is hidden itself, and so appears together with it.
            Pointer(std::string(lesson.button) + "Pointer", button->transform, At(0.5f, 1, 0, 50, 200, 60), "HOLD")
                .SetActive(true);
        }
        // Added even when the button is null, or later buttons would slip to the wrong lesson.
        tutorial.FlyingAxisButtons.push_back(button);
        tutorial.flyingStep.push_back({lesson.heading, lesson.text, Voice(lesson.event, 7, seed++), lesson.event});
    }
    tutorial.FlyingJoystick = Child(hub.FlyingCarControls, "Joystick");
}

// Makes the buttons, pointers and spots first and the step list after, since each step names the
// objects it uses. What is made here for a step starts hidden. The steps run in the order they are
// added.
void AddSteps(Tutorial& tutorial, GameManager& hub, Transform& ui) {
    GameObject& start = Spot("TutorialStartSpot", {0, 0, -10});
    GameObject& range = Spot("TutorialRangeSpot", {0, 0, -9});
    // Stays empty when the hub has no shoot button, so the shooting step's list then holds an
    // empty entry.
    const Ref<GameObject> shootButton = hub.ShootButton ? hub.ShootButton->gameObject : nullptr;

    GameObject& panHint = Pointer("PanPointer", ui, At(0.5f, 0.5f, 0, -120, 900, 80), "<<  drag to look around  >>");
    GameObject& firePointer = Pointer("FirePointer", ui, At(1, 0, -300, 345, 200, 80), "FIRE >");
    GameObject& carButton = StepButton("TutorialCarButton", ui, At(1, 0.5f, -40, 240, 200, 100), "CAR", tutorial,
                                       {"ForceTransformToCar", "NextStepDelay"});
    GameObject& carPointer = Pointer("CarPointer", ui, At(1, 0.5f, -260, 240, 200, 80), "TAP >");
    // Not made with StepButton, because pressing it must not end the step: the player is asked to
    // press it twice, to hide the path and to show it again. Its one listener is the toggle.
    Button& pathButton = ui::PushButton("TutorialPathButton", ui, At(1, 0.5f, -40, 240, 200, 100), "PATH",
                                        Color(0, 1, 0, 1));
    pathButton.onClick.AddListener(tutorial, "ToggleNavPath");
    pathButton.gameObject->SetActive(false);
    // The same Image the button draws with, so the tutorial can recolour the button; it starts
    // green.
    tutorial.PathToggleImage = pathButton.GetComponent<Image>();
    GameObject& pathPointer = Pointer("PathPointer", ui, At(1, 0.5f, -260, 240, 200, 80), "TAP >");
    GameObject& flyButton = StepButton("TutorialFlyButton", ui, At(1, 0.5f, -40, 240, 200, 100), "FLY", tutorial,
                                       {"ForceTransformToFlyingCar", "NextStepDelay"});
    GameObject& flyPointer = Pointer("FlyPointer", ui, At(1, 0.5f, -260, 240, 200, 80), "TAP >");
    // On the joystick, so it goes when the joystick does.
    GameObject* stick = Child(hub.FlyingCarControls, "Joystick");
    // Falls back to the tutorial's layer when the flying controls have no joystick.
    GameObject& stickPointer =
        Pointer("JoystickPointer", stick ? stick->transform : ui, At(1, 0.5f, 120, 0, 200, 80), "< PUSH");
    GameObject& path = PathLine();
    tutorial.PathLine = &path;

    // Appends one step and returns it, so a caller can set a flag on it. Use the reference at
    // once, as the shooting and last steps do, since adding another step may move the stored ones.
    auto step = [&](const char* heading, const char* text, std::vector<Ref<GameObject>> objects, GameObject* spot,
                    int syllables, float stepTime, const char* event) -> TutorialStep& {
        TutorialStep s;
        s.TutorialHeadingTexts = heading;
        s.TutorialTexts = text;
        s.TutorialStepObjects = std::move(objects);
        s.PlayerPositions = spot;
        // The seed is the step's place in the list counting from 1, taken before the step is
        // added: LOOK AROUND gets 1 and WELL DONE gets 7. Inserting a step therefore changes the
        // voices after it.
        s.VoiceOver = Voice(std::string("TutorialVoice") + heading, syllables,
                            static_cast<unsigned>(tutorial.tutorialSteps.size() + 1));
        s.StepTime = stepTime;
        s.eventString = event;
        tutorial.tutorialSteps.push_back(std::move(s));
        return tutorial.tutorialSteps.back();
    };
    // The two numbers after the spot are the voice's syllables and the StepTime: here 9 and 1.
    step("LOOK AROUND", "Drag on the screen (or move the mouse with the right button held) to look around.",
         {&panHint}, &start, 9, 1, "TutorialLookDone");
    step("SHOOT", "Press FIRE (or the left mouse button) to shoot the red targets.", {&firePointer, shootButton},
         &range, 8, 2, "TutorialShootDone")
        .isGunShooting = true;
    step("TRANSFORM", "You can turn into a car at any time. Press CAR.", {&carButton, &carPointer}, &range, 8, 1.5f,
         "TutorialCarDone");
    // The path line is among the step's objects as well as being tutorial.PathLine. From this step
    // on no spot is given.
    step("PATH ASSIST", "On a mission a path shows the way. Press PATH to hide it, and again to show it.",
         {pathButton.gameObject, &pathPointer, &path, hub.CarControls}, nullptr, 10, 2,
         "TutorialPathDone");
    step("TAKE OFF", "Cars can fly in Robo City. Press FLY.", {&flyButton, &flyPointer, hub.CarControls}, nullptr, 6,
         1.5f, "TutorialFlyDone");
    step("FLY", "Push the joystick (or W, A, S, D) to fly.", {hub.FlyingCarControls, &stickPointer}, nullptr, 6, 1,
         "TutorialFlyingDone");
    // No objects and no spot, just the text and voice; the flag marks it as the end of the list.
    step("WELL DONE", "You are ready for the city.", {}, nullptr, 6, 2, "TutorialComplete").isLastStep = true;
}
}  // namespace

// Fills in the hub's tutorial references, so RobotPlayer, RobotCamera and the control groups must
// be set on the hub before the call. The manager stays inactive while its steps and lessons are
// added.
void BuildTutorialPanels(GameManager& hub, Transform& canvas) {
    // Up while the opening jingle plays; the tutorial's start takes it away.
    hub.TutorialStartWindow = &Window("TutorialStartWindow", canvas, "TRAINING GROUND",
                                      "Learn to look, shoot, drive and fly before you hit the streets.");

    // The group sits on the canvas itself, so through it the guard reaches all the panels under
    // that canvas at once.
    canvas.gameObject->AddComponent<TutorialScreenGuard>().Panels = &canvas.gameObject->AddComponent<CanvasGroup>();
    GameObject& tutorialUI = ui::Layer("TutorialUI", canvas, false);
    hub.TutorialUI = &tutorialUI;

    GameObject& manager = GameObject::Create("TutorialManager");
    manager.SetActive(false);  // woken with its steps set
    Tutorial& tutorial = manager.AddComponent<Tutorial>();
    hub.TutorialManager = &manager;
    tutorial.GM = &hub;
    tutorial.Player = hub.RobotPlayer;
    tutorial.PlayerCamera = hub.RobotCamera;
    auto& voice = manager.AddComponent<AudioSource>();
    // The source gets its clips later, so it must not start by itself when the manager wakes.
    voice.playOnAwake = false;
    tutorial.audioSource = &voice;
    tutorial.TutorialStartClip = synth::Jingle("TutorialStart", {60, 64, 67, 72, 0, 72}, 0.3f);
    tutorial.TutorialEndClip = Voice("TutorialEnd", 8, 90);
    tutorial.MapBackClip = Voice("TutorialMapBack", 6, 91);

    // The box, at the top between the health bars and the coins, clear of the HUD.
    Image& box = ui::Picture("TutorialBox", tutorialUI.transform, At(0.5f, 1, 0, -20, 620, 250), kPanel, "Panel");
    tutorial.TutorialHeadingText =
        &ui::Label("TutorialHeadingText", box.transform(), At(0.5f, 1, 0, -40, 590, 60), "", 36, kPointer);
    tutorial.TutorialText = &ui::Label("TutorialText", box.transform(), At(0.5f, 0.5f, 0, -25, 590, 140), "", 28);
    box.gameObject->SetActive(false);
    tutorial.TutorialBox = box.gameObject;

    // Runs after the box is built, so the step buttons and pointers are later siblings and draw
    // over it.
    AddSteps(tutorial, hub, tutorialUI.transform);
    AddFlyingLessons(tutorial, hub);

    // Over everything of the tutorial, under the pause screen.
    Image& fade = ui::Backdrop("FadeImage", tutorialUI.transform, Color(0, 0, 0, 0), false);
    // The fade covers the whole layer even while it is transparent; as a raycast target it would
    // swallow each tap meant for the buttons below.
    fade.raycastTarget = false;
    fade.gameObject->AddComponent<ScreenFade>().FadeImage = &fade;
    tutorial.FadeImage = fade.gameObject;

    // Made after the tutorial's layer on the same canvas, so it draws over the fade and can be
    // read on a black screen.
    GameObject& end = Window("TutorialEndWindow", canvas, "WELL DONE", "The city is waiting for you...");
    end.SetActive(false);
    hub.TutorialEndWindow = &end;
    // Kept to the very end: waking the manager earlier would start Tutorial without its steps, its
    // fade or the closing window.
    manager.SetActive(true);
}

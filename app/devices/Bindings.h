// The one table of device bindings: which keys, mouse buttons and controller
// buttons or sticks drive which named control of the game. The window's device
// mapping reads it, the help overlay (F1) shows it, and scripts may press any
// control it names.
#pragma once
#include <string>
#include <string_view>
#include <vector>

enum class ControlKind {
    Button,    // a named on-screen button (CrossPlatformInputManager)
    Axis,      // a named axis, held at `value` while bound keys are down
    UIButton,  // a click on the UI button `control` names (ButtonFinder.h)
    Overlay,   // an app overlay (help, debug)
    Key,       // a key the game reads itself (the flying car's); the mapper only holds it
};

struct Binding {
    std::string action;  // what the player reads on the help overlay
    ControlKind kind;
    std::string control;            // the named control, or a button target (ButtonFinder.h)
    float value = 1;                // Axis: the value while a key is held
    std::vector<std::string> keys;  // key names as KeyCodeFromName reads them
    int mouseButton = -1;           // 0 left, 1 right, 2 middle
    std::string padButton;          // a game controller button by its SDL name ("a", "start", "dpup")
};

// A stick or trigger of the controller driving a named axis.
struct PadAxisBinding {
    std::string action;
    std::string padAxis;  // SDL name: "leftx", "lefty", "rightx", "righty", "triggerleft", "triggerright"
    std::vector<std::string> controls;  // the named axes it drives
    float scale = 1;                    // y axes point down on the pad and up in the game
};

// The mouse's motion drives these named axes, in units per pixel: the mouse
// sensitivity. The robot's camera turns 3 degrees a unit, so 0.05 turns it
// 0.15 degrees a pixel (a 300-pixel drag, 45 degrees), as third-person games do.
struct MouseLookBinding {
    std::string action;
    std::vector<std::string> xControls, yControls;
    float unitsPerPixel = 0.05f;
    int heldButton = 1;  // the mouse button that lets the mouse look around (right)
};

const std::vector<Binding>& Bindings();
const std::vector<PadAxisBinding>& PadAxisBindings();
const MouseLookBinding& MouseLook();

// True when a binding drives a named button, or a named axis, of that name.
bool IsBoundButton(std::string_view name);
bool IsBoundAxis(std::string_view name);

// The tables as lines for the help overlay, one per action, in the tables'
// order: ("Move forward", "W, Up"), ("Turn the camera", "mouse with the right
// button held, pad rightx, pad righty").
std::vector<std::pair<std::string, std::string>> BindingHelpLines();

// An input script: JSON lines, each {"at": seconds, ...} with one action:
//   {"at": 1, "press": "Jump"}                 a named button goes down
//   {"at": 2, "release": "Jump"}               and up
//   {"at": 1, "axis": "Vertical", "value": 1}  a named axis holds a value
//   {"at": 1, "key": "W", "down": true}        a keyboard key
//   {"at": 3, "click": "PauseButton"}          the UI button on that object
//   {"at": 4, "call": "GameManager.Pause"}     a named operation of an object or a
//                                              component class, with an optional "arg"
//   {"at": 5, "load": 3}                       a scene by build index or name
// and the device lines a recording writes (--record), positions as 0..1 of the screen:
//   {"at": 1, "mouse": [0.5, 0.5]}                          the mouse moves
//   {"at": 1, "mouse": [0.5, 0.5], "button": 0, "down": true} a mouse button there
//   {"at": 1, "look": [12, -3]}                             the mouse look (pixels a frame) from now on
//   {"at": 1, "scroll": [0, 1]}                             the wheel
//   {"at": 1, "touch": 3, "phase": "down", "pos": [0.2, 0.3]} a finger (down, move, up)
//   {"at": 1, "pad": "a", "down": true}                     a game controller's button
//   {"at": 1, "padaxis": "leftx", "value": 0.5}             and stick
//   {"at": 1, "releaseall": true}                           everything let go (the window lost focus)
// "at" is in seconds of unscaled run time. Blank lines are skipped. Reading
// only checks the form; names are checked against the world (ScriptPlayer).
#pragma once
#include <istream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/devices/DeviceEvent.h"

enum class ScriptAction { Press, Release, Axis, Key, Click, Call, Load, Device };
const char* ScriptActionName(ScriptAction action);

struct ScriptEvent {
    int line = 0;  // 1-based, in the file
    double at = 0;
    ScriptAction action = ScriptAction::Press;
    std::string name;               // the control, key, button object, "Target.Operation" or scene name
    float value = 0;                // axis
    bool down = false;              // key
    int sceneIndex = -1;            // load by build index (name empty)
    bool hasArg = false;            // call
    nlohmann::json arg;             // call
    std::string target, operation;  // call: name split at its last '.'
    DeviceEvent device;             // device: positions as 0..1 of the screen
};

struct InputScript {
    std::string file;                 // the name used in messages
    std::vector<ScriptEvent> events;  // in time order; lines of the same time keep their order
    std::string error;                // "<file> line N: ..." when it cannot be read
    explicit operator bool() const { return error.empty(); }

    // "<file> line N: <message>"
    std::string Where(const ScriptEvent& e, const std::string& message) const;
};

InputScript ParseInputScript(std::istream& in, const std::string& fileName);
// The script line that replays a device event (a key as a "key" line), its
// positions divided by the screen's size.
nlohmann::json DeviceScriptLine(double at, const DeviceEvent& event, Vector2 screen);
InputScript ReadInputScript(const std::string& path);

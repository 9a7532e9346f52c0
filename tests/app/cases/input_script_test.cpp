/*
 * Covers the input script format, in which each line is a JSON object with a time and one action.
 * Parsing yields either events sorted by time or one error that names the file and line, with no
 * events at all. The tests check the order and fields of good lines, the exact message for bad
 * ones, and the clamping of axis values. A round trip writes device events as script lines and
 * parses them back, which ties the recording side to the reading side.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/script/InputScript.h"

namespace {
// The name passed here stands in front of the error messages, hence "s.jsonl line N" in the
// expected texts.
InputScript Parse(const std::string& text) {
    std::istringstream in(text);
    return ParseInputScript(in, "s.jsonl");
}

TEST(InputScript, ReadsEachActionAndKeepsTimeOrder) {
    // The release at time 2 comes first in the text although it happens after the press, so the
    // parser has to sort.
    InputScript s = Parse(R"({"at": 2, "release": "Jump"}
{"at": 1, "press": "Jump"}

{"at": 1, "axis": "Vertical", "value": -0.5}
{"at": 1.5, "key": "W", "down": true}
{"at": 3, "click": "PauseButton"}
{"at": 3, "call": "Game.Manager.AddCoins", "arg": 5}
{"at": 4, "load": 5}
{"at": 4, "load": "City"}
)");
    ASSERT_TRUE(s) << s.error;
    ASSERT_EQ(s.events.size(), 8u);
    std::vector<int> lines;
    for (const auto& e : s.events) lines.push_back(e.line);
    EXPECT_EQ(lines, (std::vector<int>{2, 4, 5, 1, 6, 7, 8, 9}))
        << "stable by time; the blank line is skipped";
    EXPECT_EQ(s.events[0].action, ScriptAction::Press);
    EXPECT_EQ(s.events[1].action, ScriptAction::Axis);
    EXPECT_FLOAT_EQ(s.events[1].value, -0.5f);
    EXPECT_EQ(s.events[2].name, "W");
    EXPECT_TRUE(s.events[2].down);
    EXPECT_EQ(s.events[4].name, "PauseButton");
    // The target may contain dots itself, so the last dot is the one that separates the operation.
    EXPECT_EQ(s.events[5].target, "Game.Manager") << "split at the last dot";
    EXPECT_EQ(s.events[5].operation, "AddCoins");
    EXPECT_TRUE(s.events[5].hasArg);
    EXPECT_EQ(s.events[5].arg, 5);
    // A number for "load" is a build index and a string is a scene name; they land in different
    // fields.
    EXPECT_EQ(s.events[6].sceneIndex, 5);
    EXPECT_EQ(s.events[7].name, "City");
}

TEST(InputScript, FaultsNameTheLine) {
    struct Case {
        std::string text;
        std::string error;
    };
    // Large numbers must be refused, not wrapped: 4294967301 is 2^32 + 5 and would turn into scene
    // 5 if cut to 32 bits, and -2147483649 is one below the smallest 32-bit integer. 1e999 doesn't
    // fit a double, so it already fails as JSON. The 200 brackets stay under the line limit and so
    // reach the nesting check, while three million stop at the length check. A mouse line without
    // a button is a plain move, so "button" and "down" must come together.
    std::vector<Case> cases = {
        {"{\"at\": 0, \"press\": \"Jump\"}\nnot json", "s.jsonl line 2: not valid JSON"},
        {"[1, 2]", "s.jsonl line 1: expected a JSON object like {\"at\": 1, \"press\": \"Jump\"}"},
        {R"({"press": "Jump"})", "s.jsonl line 1: missing \"at\" (seconds)"},
        {R"({"at": "soon", "press": "Jump"})",
         "s.jsonl line 1: \"at\" must be a number of seconds, 0 or more"},
        {R"({"at": 1})",
         "s.jsonl line 1: no action: expected one of press, release, axis, key, click, call, load, or a device line "
         "(mouse, look, scroll, touch, pad, padaxis, releaseall)"},
        {R"({"at": 1, "press": "A", "click": "B"})",
         "s.jsonl line 1: one action a line: both \"press\" and \"click\""},
        {R"({"at": 1, "press": ""})", "s.jsonl line 1: \"press\" must be a name"},
        {R"({"at": 1, "press": "Jump", "value": 1})", "s.jsonl line 1: unknown member \"value\" for press"},
        {R"({"at": 1, "axis": "Vertical"})", "s.jsonl line 1: \"axis\" needs a number \"value\""},
        {R"({"at": 1, "key": "W", "down": 1})", "s.jsonl line 1: \"key\" needs \"down\": true or false"},
        {R"({"at": 1, "call": "Pause"})",
         "s.jsonl line 1: \"call\" must be \"Target.Operation\", got \"Pause\""},
        {R"({"at": 1, "call": "A.B", "arg": [1]})",
         "s.jsonl line 1: \"arg\" must be a number, true or false, or a string"},
        {R"({"at": 1, "load": 2.5})", "s.jsonl line 1: \"load\" must be a build index or a scene name"},
        {R"({"at": 1, "load": 4294967301})", "s.jsonl line 1: \"load\" index 4294967301 is beyond the scenes"},
        {R"({"at": 1, "load": -1})", "s.jsonl line 1: \"load\" index -1 is beyond the scenes"},
        {R"({"at": 1, "axis": "Vertical", "value": 1e999})", "s.jsonl line 1: not valid JSON"},
        {R"({"at": 1, "call": "A.B", "arg": 4294967296})", "s.jsonl line 1: \"arg\" 4294967296 is beyond the 32-bit range"},
        {R"({"at": 1, "call": "A.B", "arg": -2147483649})",
         "s.jsonl line 1: \"arg\" -2147483649 is beyond the 32-bit range"},
        {R"({"at": 1, "call": "A.B", "arg": 1e300})", "s.jsonl line 1: \"arg\" 1e+300 is beyond the range of a float"},
        // Hostile sizes: each message quotes only a short prefix of what it rejects.
        {std::string(3'000'000, '['), "s.jsonl line 1: longer than 4096 characters: \"" + std::string(40, '[') + "...\""},
        {std::string(100, '[') + std::string(100, ']'), "s.jsonl line 1: nested deeper than 4 levels"},
        {R"({"at": 1, "press": ")" + std::string(300, 'J') + "\"}",
         "s.jsonl line 1: \"press\" names at most 80 characters, got \"" + std::string(40, 'J') + "...\""},
        {R"({"at": 1, ")" + std::string(300, 'm') + R"(": 1, "press": "Jump"})",
         "s.jsonl line 1: unknown member \"" + std::string(40, 'm') + "...\" for press"},
        // Device lines, as a recording writes them.
        {R"({"at": 1, "mouse": [0.5]})", "s.jsonl line 1: \"mouse\" must be [x, y]"},
        {R"({"at": 1, "mouse": [0.5, 0.5], "down": true})", "s.jsonl line 1: \"down\" of \"mouse\" needs a \"button\""},
        {R"({"at": 1, "mouse": [0.5, 0.5], "button": 3, "down": true})", "s.jsonl line 1: \"button\" must be 0, 1 or 2"},
        {R"({"at": 1, "mouse": [0.5, 0.5], "button": 0})", "s.jsonl line 1: \"mouse\" needs \"down\": true or false"},
        {R"({"at": 1, "look": [1e7, 0]})", "s.jsonl line 1: \"look\" must be [x, y]"},
        {R"({"at": 1, "touch": -1, "phase": "down", "pos": [0, 0]})",
         "s.jsonl line 1: \"touch\" must be a finger number, 0 or more"},
        {R"({"at": 1, "touch": 2, "phase": "lift", "pos": [0, 0]})", "s.jsonl line 1: \"phase\" must be down, move or up"},
        {R"({"at": 1, "touch": 2, "phase": "up"})", "s.jsonl line 1: \"touch\" needs \"pos\": [x, y]"},
        {R"({"at": 1, "pad": "a"})", "s.jsonl line 1: \"pad\" needs \"down\": true or false"},
        {R"({"at": 1, "padaxis": "leftx"})", "s.jsonl line 1: \"padaxis\" needs a number \"value\""},
        {R"({"at": 1, "releaseall": false})", "s.jsonl line 1: \"releaseall\" must be true"},
        {R"({"at": 1, "look": [1, 2], "down": true})", "s.jsonl line 1: unknown member \"down\" for look"},
    };
    for (const auto& c : cases) {
        InputScript s = Parse(c.text);
        EXPECT_FALSE(s) << c.text;
        // The whole message is compared, so a change of wording in the parser needs the same
        // change in the table.
        EXPECT_EQ(s.error, c.error) << c.text;
        EXPECT_TRUE(s.events.empty()) << c.text;
    }
}

TEST(InputScript, AnAxisIsClampedToTheStickRange) {
    struct Case {
        const char* value;
        float held;
    };
    // The values are kept as text so that they pass through the number parser. 1e308 is a valid
    // double but far beyond a float, and must still come out as 1. A value inside the range,
    // -0.25, is left as it is.
    for (auto [value, held] : {Case{"1e308", 1.0f}, Case{"-1e308", -1.0f}, Case{"1.5", 1.0f}, Case{"-0.25", -0.25f}}) {
        InputScript s = Parse(std::string(R"({"at": 1, "axis": "Horizontal", "value": )") + value + "}");
        ASSERT_TRUE(s) << s.error;
        EXPECT_EQ(s.events[0].value, held) << value;
    }
}

// Every device event a recording writes reads back as the same event, its
// positions as parts of the screen it was recorded on.
TEST(InputScript, ARecordedDeviceLineReadsBackAsItsEvent) {
    const Vector2 screen(1280, 720);
    // Sets the kind and leaves the other fields at their defaults, so the comparison at the end
    // also shows that reading back adds nothing of its own.
    auto event = [](DeviceKind kind) {
        DeviceEvent e;
        e.kind = kind;
        return e;
    };
    std::vector<DeviceEvent> events;
    DeviceEvent key = event(DeviceKind::Key);
    key.key = KeyCode::LeftShift;
    key.down = true;
    events.push_back(key);
    DeviceEvent move = event(DeviceKind::MouseMove);
    // A quarter of the screen both ways: 320 / 1280 and 180 / 720 are 0.25. Such fractions are
    // exact in a float, which allows the strict equality below.
    move.position = Vector2(320, 180);
    events.push_back(move);
    DeviceEvent press = event(DeviceKind::MouseButton);
    press.position = Vector2(640, 720);
    press.button = 1;
    press.down = true;
    events.push_back(press);
    DeviceEvent look = event(DeviceKind::Look);
    // Look and scroll deltas are not divided by the screen size and must return as given.
    look.delta = Vector2(12.5f, -3);
    events.push_back(look);
    DeviceEvent scroll = event(DeviceKind::Scroll);
    scroll.delta = Vector2(0, -1);
    events.push_back(scroll);
    DeviceEvent touch = event(DeviceKind::Touch);
    touch.finger = 7;
    touch.phase = FingerPhase::Up;
    touch.position = Vector2(1280, 0);
    events.push_back(touch);
    // The down flag stays false here, so this line records a release.
    DeviceEvent pad = event(DeviceKind::PadButton);
    pad.name = "leftshoulder";
    events.push_back(pad);
    DeviceEvent stick = event(DeviceKind::PadAxis);
    stick.name = "lefty";
    stick.value = -0.75f;
    events.push_back(stick);
    events.push_back(event(DeviceKind::ReleaseAll));

    std::string text;
    // The time grows before each line is written, so the first event is at 0.1 + 1/60. Rising
    // times also keep the events in order, so index i means the same event on both sides.
    double at = 0.1;
    for (const auto& e : events) text += DeviceScriptLine(at += 1.0 / 60, e, screen).dump() + "\n";
    InputScript s = Parse(text);
    ASSERT_TRUE(s) << s.error;
    ASSERT_EQ(s.events.size(), events.size());
    at = 0.1;
    for (size_t i = 0; i < events.size(); ++i) {
        const DeviceEvent& want = events[i];
        const ScriptEvent& got = s.events[i];
        // Repeats the very additions used for writing. Computing 0.1 + i / 60.0 could round
        // differently and break the exact comparison.
        at += 1.0 / 60;
        EXPECT_EQ(got.at, at) << i << ": the frame time survives exactly";
        // A key event is written as an ordinary key line and returns as ScriptAction::Key with the
        // key's name, so its device part is not compared.
        if (want.kind == DeviceKind::Key) {
            EXPECT_EQ(got.action, ScriptAction::Key);
            EXPECT_EQ(KeyCodeFromName(got.name), want.key);
            EXPECT_EQ(got.down, want.down);
            continue;
        }
        ASSERT_EQ(got.action, ScriptAction::Device) << i;
        const DeviceEvent& d = got.device;
        EXPECT_EQ(d.kind, want.kind) << i;
        // The script holds parts of the screen, so the recorded pixels are divided by the screen
        // size before comparing.
        EXPECT_EQ(d.position, Vector2(want.position.x / screen.x, want.position.y / screen.y)) << i;
        EXPECT_EQ(d.delta, want.delta) << i;
        EXPECT_EQ(d.button, want.button) << i;
        EXPECT_EQ(d.down, want.down) << i;
        EXPECT_EQ(d.finger, want.finger) << i;
        EXPECT_EQ(d.phase, want.phase) << i;
        EXPECT_EQ(d.name, want.name) << i;
        EXPECT_EQ(d.value, want.value) << i;
    }
}

TEST(InputScript, AFileThatCannotBeReadIsAFault) {
    // One path doesn't exist and the other is a directory, which on Linux may open as a stream but
    // can't be read. Both must end in the same error.
    for (std::string path : {"/no/such/file.jsonl", "/tmp"}) {
        InputScript s = ReadInputScript(path);
        EXPECT_EQ(s.error, "--input: cannot read " + path);
    }
}
}  // namespace

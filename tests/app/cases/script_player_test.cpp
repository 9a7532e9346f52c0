/*
 * Tests two ways of driving the game from text: calling a published operation by name with a JSON
 * argument, and playing a timed script of one JSON object per line. The fixture turns script text
 * into a ScriptPlayer; a test then passes RunDue a time, steps the world where a frame must go by,
 * and reads the controls, buttons, scenes or recorded calls. An empty string means success and any
 * other string is the fault itself, so the tests compare whole messages. Faults from a script
 * begin with its name and the line they arose on.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/script/OperationCall.h"
#include "app/script/ScriptPlayer.h"
#include "platform/input/CrossPlatformInputManager.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Joystick.h"
#include "platform/input/TouchButton.h"
#include "platform/ui/Button.h"
#include "tests/support/TestWorld.h"

namespace {
// Writes down every call as text, so that one comparison shows both which operation ran and what
// value its argument was converted to. There is one operation for each kind of argument under
// test, and one with none.
class Receiver : public Component {
public:
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
    // std::to_string prints six decimals, so an argument of 2 is recorded as "Scale 2.000000".
    void Scale(float f) { calls.push_back("Scale " + std::to_string(f)); }
    void Toggle(bool b) { calls.push_back(std::string("Toggle ") + (b ? "on" : "off")); }
    void Say(std::string s) { calls.push_back("Say " + s); }
    // A null object is recorded as "nobody" instead of being dereferenced.
    void Follow(GameObject* o) { calls.push_back("Follow " + (o ? o->name : "nobody")); }
    // Ties the names a script may use to the member functions. The parameter type of the member
    // decides which JSON values are accepted, so changing a signature here changes the expected
    // messages below.
    static void Publish(Publisher<Receiver>& p) {
        p.Op("Ping", &Receiver::Ping)
            .Op("Count", &Receiver::Count)
            .Op("Scale", &Receiver::Scale)
            .Op("Toggle", &Receiver::Toggle)
            .Op("Say", &Receiver::Say)
            .Op("Follow", &Receiver::Follow);
    }
};
}  // namespace

// Outside the anonymous namespace, so scripts reach it by its plain class name.
class ScriptTarget : public Receiver {
public:
    // The tests reach Ping, Count and the others through a ScriptTarget, so without this line the
    // operations of the base would not be found under the derived class.
    static void Publish(Publisher<ScriptTarget>& p) { p.Inherit<Receiver>(); }
};

namespace {
// "Hub" carries the operations. "Player" is given no component and serves as an object to pass as
// an argument and as something that cannot be clicked.
struct ScriptFixture : ::testing::Test {
    TestWorld w;
    // Set while the world is built and owned by that world; it may be used only as long as "Hub"
    // exists.
    ScriptTarget* target = nullptr;
    ScriptFixture() {
        w.Build([&] {
            target = &w.Create("Hub").AddComponent<ScriptTarget>();
            w.Create("Player");
        });
    }
    // The parameter named target hides the member of the same name. A missing argument goes on as
    // a null pointer, which keeps "no arg" apart from every JSON value; the pointer leads into the
    // local parameter and is good only during the call.
    std::string Call(const std::string& target, const std::string& op,
                     std::optional<nlohmann::json> arg = {}) {
        return CallNamedOperation(w.world, target, op, arg ? &*arg : nullptr);
    }
    // Parses the text under the name "s.jsonl", which is why that name stands in the expected
    // faults. A parse error is reported with EXPECT because the fatal ASSERT macros cannot be used
    // in a function that returns a value.
    ScriptPlayer Player(const std::string& text) {
        std::istringstream in(text);
        InputScript s = ParseInputScript(in, "s.jsonl");
        EXPECT_TRUE(s) << s.error;
        return ScriptPlayer(std::move(s));
    }
};

// The target may be an object's name or a component class name, and both end at the same component
// here.
TEST_F(ScriptFixture, CallsConvertTheArgumentToWhatTheOperationTakes) {
    struct Case {
        std::string target, op;
        std::optional<nlohmann::json> arg;
        std::string call;
    };
    // Numbers convert where nothing is lost: the JSON float 4.0 is whole and passes as the int 4,
    // and the integer 2 passes as a float. For Follow the string is an object's name, looked up in
    // the world.
    std::vector<Case> cases = {
        {"Hub", "Ping", std::nullopt, "Ping"},   {"ScriptTarget", "Count", 3, "Count 3"},
        {"Hub", "Count", 4.0, "Count 4"},        {"Hub", "Scale", 2, "Scale 2.000000"},
        {"Hub", "Scale", 0.5, "Scale 0.500000"}, {"Hub", "Toggle", true, "Toggle on"},
        {"Hub", "Say", "hello", "Say hello"},    {"Hub", "Follow", "Player", "Follow Player"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that the comparison with a one-element list also proves the
        // operation ran exactly once.
        target->calls.clear();
        EXPECT_EQ(Call(c.target, c.op, c.arg), "") << c.op;
        EXPECT_EQ(target->calls, std::vector<std::string>{c.call}) << c.op;
    }
}

TEST_F(ScriptFixture, CallFaultsSayWhatIsWrong) {
    struct Case {
        std::string target, op;
        std::optional<nlohmann::json> arg;
        std::string error;
    };
    // The numbers sit just past the limits. 4294967301 is 2^32 + 5 and would turn into 5 if cut to
    // 32 bits, and -2147483649 is one below the smallest int. 1e300 is a valid double but far
    // above the largest float, about 3.4e38. A 1 is accepted neither as a bool nor as a string.
    std::vector<Case> cases = {
        {"Nobody", "Ping", std::nullopt, "no active object or component class named 'Nobody'"},
        {"Hub", "Fly", std::nullopt, "object 'Hub' has no component with an operation named 'Fly'"},
        {"ScriptTarget", "Fly", std::nullopt, "class ScriptTarget has no operation named 'Fly'"},
        {"Hub", "Ping", 1, "Hub.Ping takes no argument"},
        {"Hub", "Count", std::nullopt, "Hub.Count takes an int \"arg\""},
        {"Hub", "Count", 2.5, "Hub.Count takes an int \"arg\", got 2.5 (not a whole number)"},
        {"Hub", "Count", 4294967301.0, "Hub.Count takes an int \"arg\", got 4294967301.0 (beyond the 32-bit range)"},
        {"Hub", "Count", -2147483649.0, "Hub.Count takes an int \"arg\", got -2147483649.0 (beyond the 32-bit range)"},
        {"Hub", "Count", nlohmann::json(4294967301LL),
         "Hub.Count takes an int \"arg\", got 4294967301 (beyond the 32-bit range)"},
        {"Hub", "Count", 1e300, "Hub.Count takes an int \"arg\", got 1e+300 (beyond the 32-bit range)"},
        {"Hub", "Scale", 1e300, "Hub.Scale takes a float \"arg\", got 1e+300 (beyond the range of a float)"},
        {"Hub", "Toggle", 1, "Hub.Toggle takes a bool \"arg\""},
        {"Hub", "Say", 1, "Hub.Say takes a string \"arg\""},
        {"Hub", "Follow", "Ghost", "Hub.Follow takes an object \"arg\": no active object named 'Ghost'"},
    };
    for (const auto& c : cases) {
        target->calls.clear();
        EXPECT_EQ(Call(c.target, c.op, c.arg), c.error) << c.op;
        // The argument must be judged before the operation is entered; a correct message after a
        // call had been made would still fail here.
        EXPECT_TRUE(target->calls.empty()) << c.op << ": nothing is called on a fault";
    }
}

// Switching the object off hides it from both lookups, by object name and by class name, so both
// calls give the same kind of message.
TEST_F(ScriptFixture, InactiveObjectsAreNotTargets) {
    w.world.Find("Hub")->SetActive(false);
    EXPECT_EQ(Call("Hub", "Ping"), "no active object or component class named 'Hub'");
    EXPECT_EQ(Call("ScriptTarget", "Ping"), "no active object or component class named 'ScriptTarget'");
}

// A frame lasts 1/60 s, so the times fall on frames 0, 3, 6 and 12: 0.05 is 3/60, 0.1 is 6/60 and
// 0.2 is 12/60. Two lines share 0.05 and must both run in frame 3.
TEST_F(ScriptFixture, LinesRunWhenTheirTimeComesAndPressTheNamedControls) {
    ScriptPlayer p = Player(R"({"at": 0, "press": "Jump"}
{"at": 0.05, "release": "Jump"}
{"at": 0.05, "axis": "Vertical", "value": 0.5}
{"at": 0.1, "key": "W", "down": true}
{"at": 0.2, "call": "Hub.Count", "arg": 1})");
    std::vector<std::string> seen;
    for (int frame = 0; frame < 15; ++frame) {
        // The due lines run before the step, so the frame that follows sees their input. In the
        // other order each entry of seen would come one frame late.
        ASSERT_EQ(p.RunDue(w.world, Time::unscaledTimeAsDouble()), "");
        w.Step();
        // The parts are added in a fixed order, each with a trailing space, and the expectations
        // below match the whole string. Anything extra in a frame therefore fails as well.
        std::string s;
        if (CrossPlatformInputManager::GetButtonDown("Jump")) s += "jump-down ";
        if (CrossPlatformInputManager::GetButtonUp("Jump")) s += "jump-up ";
        // 0.5 has an exact binary form, so comparing with == is sound. When W takes the axis to 1
        // in frame 6, this part drops out and "forward" takes its place.
        if (CrossPlatformInputManager::GetAxis("Vertical") == 0.5f) s += "vertical ";
        if (Input::GetKeyDown(KeyCode::W)) s += "w-down ";
        if (CrossPlatformInputManager::GetAxis("Vertical") == 1) s += "forward ";
        // The calls are not cleared in the loop, so this part stays from frame 12 on.
        if (!target->calls.empty()) s += "called ";
        seen.push_back(s);
    }
    EXPECT_EQ(seen[0], "jump-down ");
    EXPECT_EQ(seen[3], "jump-up vertical ") << "0.05 s is the start of the fourth frame";
    EXPECT_EQ(seen[6], "w-down forward ") << "W goes through the bindings, as the keyboard's does";
    // No line lets W go, so the axis is still at 1 when the call is made.
    EXPECT_EQ(seen[12], "forward called ");
    // The last frame starts at 14/60 s, about 0.23, which is past the last line at 0.2.
    EXPECT_TRUE(p.Finished());
}

// The times are passed in by hand and the world is not stepped, so a click must take effect inside
// RunDue itself.
TEST_F(ScriptFixture, ClicksReachInteractableButtonsAndReportTheRest) {
    int clicks = 0;
    Button* button = nullptr;
    w.Build([&] {
        button = &w.Create("Ok").AddComponent<Button>();
        button->onClick.AddListener([&] { ++clicks; });
    });
    ScriptPlayer p = Player(R"({"at": 0, "click": "Ok"}
{"at": 1, "click": "Ok"}
{"at": 2, "click": "Player"})");
    EXPECT_EQ(p.RunDue(w.world, 0), "");
    EXPECT_EQ(clicks, 1);
    button->interactable = false;
    // A locked button and a missing one are treated differently: the first goes to the log and the
    // script carries on, the second is returned as a fault.
    EXPECT_EQ(p.RunDue(w.world, 1), "") << "a click on a locked button is no fault";
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(w.log.Contains("s.jsonl line 2: button 'Ok' is not interactable; the click did nothing"));
    EXPECT_EQ(p.RunDue(w.world, 2), "s.jsonl line 3: object 'Player' has no button to click");
}

TEST_F(ScriptFixture, ControlsMustBeBoundOrRegistered) {
    ScriptPlayer p = Player(R"({"at": 0, "press": "MeeleButton"}
{"at": 0, "press": "Shield"})");
    EXPECT_EQ(p.RunDue(w.world, 0),
              "s.jsonl line 2: unknown control 'Shield' (no binding names it and no on-screen button "
              "registered it)");
    InputSystem::Current().RegisterButton("Shield");
    // A fresh player runs the same press, so the registration alone makes the difference.
    ScriptPlayer again = Player(R"({"at": 0, "press": "Shield"})");
    EXPECT_EQ(again.RunDue(w.world, 0), "") << "an on-screen button registered the name";
}

// Check is given no time and is called without RunDue, so a bad name can be reported before
// anything has been played. A scene may be given by name or by number; 5 is registered and 4 is
// not. The key name "space" is accepted in lower case.
TEST_F(ScriptFixture, CheckFindsUnknownKeysAndScenesBeforeTheRun) {
    SceneManager::Register(5, "City", [] {});
    EXPECT_EQ(Player(R"({"at": 0, "load": "City"})").Check(w.world), "");
    EXPECT_EQ(Player(R"({"at": 0, "load": 5})").Check(w.world), "");
    EXPECT_EQ(Player(R"({"at": 0, "load": 4})").Check(w.world), "s.jsonl line 1: unknown scene '4'");
    EXPECT_EQ(Player(R"({"at": 0, "key": "space", "down": true})").Check(w.world), "");
    EXPECT_EQ(Player(R"({"at": 0, "key": "Hyper", "down": true})").Check(w.world),
              "s.jsonl line 1: unknown key 'Hyper'");
}

TEST_F(ScriptFixture, LoadRequestsTheScene) {
    SceneManager::Register(5, "City", [] { GameObject::Create("CityThing"); });
    ScriptPlayer p = Player(R"({"at": 0, "load": "City"})");
    EXPECT_EQ(p.RunDue(w.world, 0), "");
    // The scene is looked at only after a frame has gone by, which gives the request time to be
    // carried out.
    w.Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "City");
    EXPECT_NE(GameObject::Find("CityThing"), nullptr);
}
// A script plays the controls a player would: the on-screen pedal by its
// name, the flying car's stick (which reports as keys) by its axis, and F1
// through the bindings to the help overlay.
TEST_F(ScriptFixture, ScriptsDriveTheOnScreenControlsAndTheBindingsAsDevicesDo) {
    TouchButton* gas = nullptr;
    Joystick* stick = nullptr;
    w.Build([&] {
        gas = &w.Create("Gas").AddComponent<TouchButton>();
        gas->buttonName = "Gas";
        stick = &w.Create("Joystick").AddComponent<Joystick>();
        // With this set, pushing the stick forward shows up as the W key, which the test reads
        // below.
        stick->reportAsKeys = true;
    });
    // One frame passes first, so that the new controls have started before a script reaches for
    // them.
    w.Step();
    ScriptPlayer p = Player(R"({"at": 0, "press": "Gas"}
{"at": 0, "axis": "Vertical", "value": 1}
{"at": 0, "key": "F1", "down": true}
{"at": 1, "release": "Gas"}
{"at": 1, "axis": "Vertical", "value": 0})");
    ASSERT_EQ(p.RunDue(w.world, 0), "");
    w.Step();
    EXPECT_TRUE(gas->IsPressed()) << "the pedal is touched, as a finger would";
    EXPECT_TRUE(Input::GetKey(KeyCode::W)) << "the flying stick pushed forward holds W";
    EXPECT_TRUE(p.Mapper().TakeOverlayToggle("help")) << "F1 reaches the help overlay";
    // RunDue goes by the time it is handed: the world has moved on by only one frame, yet the two
    // lines at 1 s are due.
    ASSERT_EQ(p.RunDue(w.world, 1), "");
    w.Step();
    EXPECT_FALSE(gas->IsPressed());
    EXPECT_FALSE(Input::GetKey(KeyCode::W));

    gas->gameObject->SetActive(false);
    // Pressing a hidden pedal is no fault, but it must not leave a touch behind that shows once
    // the pedal is visible again.
    ScriptPlayer hidden = Player(R"({"at": 0, "press": "Gas"})");
    EXPECT_EQ(hidden.RunDue(w.world, 0), "");
    gas->gameObject->SetActive(true);
    EXPECT_FALSE(gas->IsPressed()) << "a hidden pedal takes no touch";
}
}  // namespace

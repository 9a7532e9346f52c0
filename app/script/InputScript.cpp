/*
 * Reads input scripts, one JSON object a line, into events sorted by time, and turns device events
 * back into such lines. ReadInputScript opens the file, ParseInputScript splits and numbers the
 * lines, and ParseLine checks one line, handing device lines on to ParseDevice. The line parsers
 * return an error text that is empty on success. The first bad line drops the events read so far,
 * so a script carries either its events or an error.
 */
#include "app/script/InputScript.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

#include "platform/services/JsonText.h"

using nlohmann::json;

namespace {
// A script line is a short object; anything much longer is a broken or hostile file.
constexpr size_t kMaxLineLength = 4096;
constexpr int kMaxNesting = 4;
// Holds for control, scene and call names alike; a call's target and operation share the one
// limit.
constexpr size_t kMaxNameLength = 80;

// What a message quotes of a text: at most a short prefix.
std::string Short(const std::string& text) {
    constexpr size_t kShown = 40;
    return text.size() <= kShown ? text : text.substr(0, kShown) + "...";
}

struct ActionKey {
    const char* key;
    ScriptAction action;
};
// The seven device keys share one action, so code that must tell them apart needs the key as well.
constexpr ActionKey kActions[] = {{"press", ScriptAction::Press}, {"release", ScriptAction::Release},
                                  {"axis", ScriptAction::Axis},   {"key", ScriptAction::Key},
                                  {"click", ScriptAction::Click}, {"call", ScriptAction::Call},
                                  {"load", ScriptAction::Load},   {"mouse", ScriptAction::Device},
                                  {"look", ScriptAction::Device}, {"scroll", ScriptAction::Device},
                                  {"touch", ScriptAction::Device}, {"pad", ScriptAction::Device},
                                  {"padaxis", ScriptAction::Device}, {"releaseall", ScriptAction::Device}};

// The order must follow the values of FingerPhase: reading casts an index of this table to the
// enum, and writing uses the enum as the index.
constexpr const char* kPhases[] = {"down", "move", "up"};

// The members each action may carry besides "at" and its own.
const std::set<std::string>& ExtraMembers(ScriptAction a, const std::string& key) {
    // Static, because the function returns references to these sets.
    static const std::set<std::string> none, axis{"value"}, down{"down"}, call{"arg"}, mouse{"button", "down"},
        touch{"phase", "pos"};
    if (a == ScriptAction::Device) {
        if (key == "mouse") return mouse;
        if (key == "touch") return touch;
        if (key == "pad") return down;
        if (key == "padaxis") return axis;
        return none;
    }
    switch (a) {
        case ScriptAction::Axis:
            return axis;
        case ScriptAction::Key:
            return down;
        case ScriptAction::Call:
            return call;
        default:
            return none;
    }
}

// Two finite numbers [x, y], or false.
bool ReadPair(const json& v, Vector2& out) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    double x = v[0].get<double>(), y = v[1].get<double>();
    // Tested as doubles, before the cast: a number such as 1e300 does not fit a float.
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > 1e6 || std::abs(y) > 1e6) return false;
    out = Vector2(static_cast<float>(x), static_cast<float>(y));
    return true;
}

// Fills `e.device` from a line ParseLine has already checked. `key` must be present, since
// operator[] on a const json does not add a missing member, and members foreign to the key have
// been refused by then.
std::string ParseDevice(const json& j, const std::string& key, ScriptEvent& e) {
    DeviceEvent& d = e.device;
    const json& v = j[key];
    auto needDown = [&](const char* what) -> std::string {
        auto down = j.find("down");
        if (down == j.end() || !down->is_boolean()) return std::string("\"") + what + "\" needs \"down\": true or false";
        d.down = down->get<bool>();
        return "";
    };
    if (key == "mouse") {
        if (!ReadPair(v, d.position)) return "\"mouse\" must be [x, y]";
        d.kind = DeviceKind::MouseMove;
        // The button decides the kind: with it the line is a press or release at that position and
        // needs "down", without it a plain move.
        if (auto b = j.find("button"); b != j.end()) {
            if (!b->is_number_integer() || b->get<int64_t>() < 0 || b->get<int64_t>() > 2)
                return "\"button\" must be 0, 1 or 2";
            d.kind = DeviceKind::MouseButton;
            d.button = static_cast<int>(b->get<int64_t>());
            return needDown("mouse");
        }
        // ExtraMembers lets "down" through for each mouse line, so a "down" that has no button to
        // act on is caught here.
        if (j.contains("down")) return "\"down\" of \"mouse\" needs a \"button\"";
        return "";
    }
    if (key == "look" || key == "scroll") {
        if (!ReadPair(v, d.delta)) return "\"" + key + "\" must be [x, y]";
        d.kind = key == "look" ? DeviceKind::Look : DeviceKind::Scroll;
        return "";
    }
    if (key == "touch") {
        // A number past the signed 64-bit range turns negative in the conversion and fails the
        // first test; the upper test keeps the cast to int from changing the value.
        if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > std::numeric_limits<int>::max())
            return "\"touch\" must be a finger number, 0 or more";
        d.kind = DeviceKind::Touch;
        d.finger = static_cast<int>(v.get<int64_t>());
        auto phase = j.find("phase");
        if (phase == j.end() || !phase->is_string()) return "\"touch\" needs \"phase\": down, move or up";
        int found = -1;
        for (int i = 0; i < 3; ++i)
            if (phase->get<std::string>() == kPhases[i]) found = i;
        if (found < 0) return "\"phase\" must be down, move or up";
        d.phase = static_cast<FingerPhase>(found);
        auto pos = j.find("pos");
        if (pos == j.end() || !ReadPair(*pos, d.position)) return "\"touch\" needs \"pos\": [x, y]";
        return "";
    }
    if (key == "releaseall") {
        // Refuses 1 as well as false, since json holds a number and a boolean to be unequal.
        if (v != true) return "\"releaseall\" must be true";
        d.kind = DeviceKind::ReleaseAll;
        return "";
    }
    // A game controller's button or stick by its name.
    if (!v.is_string() || v.get<std::string>().empty() || v.get<std::string>().size() > kMaxNameLength)
        return "\"" + key + "\" must be a name";
    d.name = v.get<std::string>();
    if (key == "pad") {
        d.kind = DeviceKind::PadButton;
        return needDown("pad");
    }
    d.kind = DeviceKind::PadAxis;
    auto value = j.find("value");
    if (value == j.end() || !value->is_number() || !std::isfinite(value->get<double>()))
        return "\"padaxis\" needs a number \"value\"";
    // A stick value outside the range is pulled in, not refused: 1.5 becomes 1.
    d.value = static_cast<float>(std::clamp(value->get<double>(), -1.0, 1.0));
    return "";
}

// One line of `in` without its newline, holding at most `cap` + 1 characters
// (a longer line's rest is read past, never stored); false at the end.
bool ReadLine(std::istream& in, std::string& text, size_t cap) {
    text.clear();
    bool any = false;
    // Kept as an int, so that the end marker stays distinct from every byte a file can hold.
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
        any = true;
        if (c == '\n') return true;
        // The one character beyond the cap tells the caller that the line was too long: with a cap
        // of 4096, a text of 4097 means "longer", whatever the real length was.
        if (text.size() <= cap) text.push_back(static_cast<char>(c));
    }
    // A last line without a newline still counts: "a\nb" gives "a", then "b", then false.
    return any;
}

// Checks run from the outside in: nesting, JSON, time, action, members, then the action's own
// value. Later steps lean on earlier ones, and `e` may be partly filled when an error comes back.
std::string ParseLine(const std::string& text, ScriptEvent& e) {
    // Measured on the raw text, so a deeply nested line is turned away before the parser builds
    // anything from it.
    if (jsontext::NestingDepth(text, kMaxNesting) > kMaxNesting)
        return "nested deeper than " + std::to_string(kMaxNesting) + " levels";
    // With exceptions off, broken JSON comes back as a discarded value instead of a throw.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) return "not valid JSON";
    if (!j.is_object()) return "expected a JSON object like {\"at\": 1, \"press\": \"Jump\"}";
    auto at = j.find("at");
    if (at == j.end()) return "missing \"at\" (seconds)";
    if (!at->is_number() || !std::isfinite(at->get<double>()) || at->get<double>() < 0)
        return "\"at\" must be a number of seconds, 0 or more";
    e.at = at->get<double>();

    const ActionKey* found = nullptr;
    // The loop goes on after a match, as that is how a second action on the same line is noticed.
    for (const auto& a : kActions) {
        if (!j.contains(a.key)) continue;
        if (found) return std::string("one action a line: both \"") + found->key + "\" and \"" + a.key + "\"";
        found = &a;
    }
    if (!found)
        return "no action: expected one of press, release, axis, key, click, call, load, or a device line "
               "(mouse, look, scroll, touch, pad, padaxis, releaseall)";
    e.action = found->action;
    // A misspelt or misplaced member stops the script instead of being ignored: "value" is
    // accepted with "axis" but not with "press".
    for (auto& [member, value] : j.items())
        if (member != "at" && member != found->key && !ExtraMembers(e.action, found->key).count(member))
            return "unknown member \"" + Short(member) + "\" for " + found->key;
    if (e.action == ScriptAction::Device) {
        // For a device line this is the key, such as "pad"; the name of the button or stick goes
        // into `e.device.name`.
        e.name = found->key;
        return ParseDevice(j, found->key, e);
    }

    const json& v = j[found->key];
    // Placed before the split by action, so scene names are covered too. A value that is not a
    // string passes here and is judged below.
    if (v.is_string() && v.get<std::string>().size() > kMaxNameLength)
        return std::string("\"") + found->key + "\" names at most " + std::to_string(kMaxNameLength) +
               " characters, got \"" + Short(v.get<std::string>()) + "\"";
    if (e.action == ScriptAction::Load) {
        if (v.is_number_integer()) {
            // Read wide: an index past the int range must not wrap onto a real scene.
            bool negative = v.is_number_integer() && !v.is_number_unsigned() && v.get<int64_t>() < 0;
            // Negatives are sorted out first because as unsigned numbers they would turn huge. The
            // limit matters for a value like 4294967296, which a 32-bit int would hold as 0, the
            // start scene.
            if (negative || v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max()))
                return "\"load\" index " + v.dump() + " is beyond the scenes";
            e.sceneIndex = static_cast<int>(v.get<int64_t>());
        } else if (v.is_string() && !v.get<std::string>().empty()) {
            e.name = v.get<std::string>();
        } else {
            return "\"load\" must be a build index or a scene name";
        }
        return "";
    }
    if (!v.is_string() || v.get<std::string>().empty())
        return std::string("\"") + found->key + "\" must be a name";
    e.name = v.get<std::string>();

    switch (e.action) {
        case ScriptAction::Axis: {
            auto value = j.find("value");
            if (value == j.end() || !value->is_number()) return "\"axis\" needs a number \"value\"";
            double held = value->get<double>();
            if (!std::isfinite(held)) return "\"value\" of \"axis\" must be a finite number";
            // An axis reads -1..1, as a stick does.
            e.value = static_cast<float>(std::clamp(held, -1.0, 1.0));
            break;
        }
        case ScriptAction::Key: {
            auto down = j.find("down");
            if (down == j.end() || !down->is_boolean()) return "\"key\" needs \"down\": true or false";
            e.down = down->get<bool>();
            break;
        }
        case ScriptAction::Call: {
            // Splits at the last dot, so a target may contain dots itself: "A.B.Run" gives the
            // target "A.B" and the operation "Run". ".Run" and "A." are refused, as one side would
            // be empty.
            auto dot = e.name.rfind('.');
            if (dot == std::string::npos || dot == 0 || dot + 1 == e.name.size())
                return "\"call\" must be \"Target.Operation\", got \"" + Short(e.name) + "\"";
            e.target = e.name.substr(0, dot);
            e.operation = e.name.substr(dot + 1);
            if (auto arg = j.find("arg"); arg != j.end()) {
                if (!(arg->is_number() || arg->is_boolean() || arg->is_string()))
                    return "\"arg\" must be a number, true or false, or a string";
                // Every number an operation takes is a 32-bit int or a float.
                if (arg->is_number_integer() && (arg->get<double>() < std::numeric_limits<int>::min() ||
                                                 arg->get<double>() > std::numeric_limits<int>::max()))
                    return "\"arg\" " + arg->dump() + " is beyond the 32-bit range";
                // A double can pass the finite test and still be too big: 1e39 is refused, 1e38 is
                // accepted.
                if (arg->is_number_float() && !(std::abs(arg->get<double>()) <= std::numeric_limits<float>::max()))
                    return "\"arg\" " + Short(arg->dump()) + " is beyond the range of a float";
                e.hasArg = true;
                // Kept as JSON, so a number, a boolean and a string stay distinct.
                e.arg = *arg;
            }
            break;
        }
        // Press, release and click need nothing beyond the name set above.
        default:
            break;
    }
    return "";
}
}  // namespace

// The writing side of the format; members and their names must stay in step with what ParseLine
// and ParseDevice accept.
json DeviceScriptLine(double at, const DeviceEvent& d, Vector2 screen) {
    // Positions become fractions of the screen: (960, 270) on 1920 by 1080 gives [0.5, 0.25]. A
    // screen side of zero gives 0 instead of a division by zero. ParseDevice stores the fractions
    // as read, without scaling them back.
    auto unit = [&](Vector2 p) {
        return json::array({screen.x > 0 ? p.x / screen.x : 0.0f, screen.y > 0 ? p.y / screen.y : 0.0f});
    };
    json line = {{"at", at}};
    switch (d.kind) {
        case DeviceKind::Key:
            // Read back as ScriptAction::Key, not as a Device line, so a replayed key does not
            // pass through ParseDevice.
            line["key"] = KeyName(d.key);
            line["down"] = d.down;
            break;
        case DeviceKind::MouseMove:
            line["mouse"] = unit(d.position);
            break;
        case DeviceKind::MouseButton:
            line["mouse"] = unit(d.position);
            line["button"] = d.button;
            line["down"] = d.down;
            break;
        case DeviceKind::Look:
            // Movements are written unscaled, unlike positions.
            line["look"] = {d.delta.x, d.delta.y};
            break;
        case DeviceKind::Scroll:
            line["scroll"] = {d.delta.x, d.delta.y};
            break;
        case DeviceKind::Touch:
            line["touch"] = d.finger;
            line["phase"] = kPhases[static_cast<int>(d.phase)];
            line["pos"] = unit(d.position);
            break;
        case DeviceKind::PadButton:
            line["pad"] = d.name;
            line["down"] = d.down;
            break;
        case DeviceKind::PadAxis:
            line["padaxis"] = d.name;
            line["value"] = d.value;
            break;
        case DeviceKind::ReleaseAll:
            line["releaseall"] = true;
            break;
    }
    return line;
}

const char* ScriptActionName(ScriptAction action) {
    // Returns the first match in the table, so each Device event is called "mouse" here, whichever
    // key its line had.
    for (const auto& a : kActions)
        if (a.action == action) return a.key;
    return "?";
}

std::string InputScript::Where(const ScriptEvent& e, const std::string& message) const {
    return file + " line " + std::to_string(e.line) + ": " + message;
}

InputScript ParseInputScript(std::istream& in, const std::string& fileName) {
    InputScript script;
    script.file = fileName;
    std::string text;
    int line = 0;
    while (ReadLine(in, text, kMaxLineLength)) {
        // Counted before blank lines are skipped, so the number in a message matches the line in
        // the file.
        ++line;
        if (text.size() > kMaxLineLength) {
            ScriptEvent e;
            e.line = line;
            script.error = script.Where(e, "longer than " + std::to_string(kMaxLineLength) + " characters: \"" +
                                               Short(text) + "\"");
            script.events.clear();
            return script;
        }
        // Files with Windows line ends leave a carriage return here, and a line holding nothing
        // else must count as blank.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.find_first_not_of(" \t") == std::string::npos) continue;
        ScriptEvent e;
        e.line = line;
        std::string error = ParseLine(text, e);
        if (!error.empty()) {
            script.error = script.Where(e, error);
            script.events.clear();
            return script;
        }
        script.events.push_back(std::move(e));
    }
    // Lines may stand in any order in the file. The sort is stable because events at the same time
    // must keep their file order, such as a button's down and up both at 2.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.at < b.at; });
    return script;
}

InputScript ReadInputScript(const std::string& path) {
    std::error_code ec;
    std::ifstream in;
    // A directory or a FIFO is never opened, and opening a FIFO could block. The error code
    // overload reports a missing path as false instead of throwing.
    if (std::filesystem::is_regular_file(path, ec)) in.open(path);
    if (!in.is_open()) {
        InputScript script;
        script.file = path;
        script.error = "--input: cannot read " + path;
        return script;
    }
    return ParseInputScript(in, path);
}
